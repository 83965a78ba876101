// JSON log lines on standard error: {"time":...,"level":...,"msg":...,"request":...} plus extra members.
// Callers never pass a player's hash or the store key. Lines are written whole under a lock.
#pragma once

#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

namespace Orvelle::Server
{

class Log
{
public:
    enum class Level
    {
        Debug,
        Info,
        Warn,
        Error
    };

    static void SetMinimum(Level level);
    // Writes one line; `fields` (an object, may be null) is merged after the standard members.
    static void Write(Level level, const std::string& message, const std::string& requestId = {},
                      const nlohmann::json& fields = nullptr);
    static void Info(const std::string& message, const nlohmann::json& fields = nullptr)
    {
        Write(Level::Info, message, {}, fields);
    }
    static void Warn(const std::string& message, const nlohmann::json& fields = nullptr)
    {
        Write(Level::Warn, message, {}, fields);
    }
    static void Error(const std::string& message, const nlohmann::json& fields = nullptr)
    {
        Write(Level::Error, message, {}, fields);
    }
};

} // namespace Orvelle::Server
