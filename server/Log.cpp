// Formatting and writing JSON log lines.
#include "server/Log.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace Orvelle::Server
{

namespace
{

std::atomic<int> minimum{static_cast<int>(Log::Level::Info)};
std::mutex writeMutex;

const char* Name(Log::Level level)
{
    switch (level)
    {
    case Log::Level::Debug:
        return "debug";
    case Log::Level::Info:
        return "info";
    case Log::Level::Warn:
        return "warn";
    case Log::Level::Error:
        return "error";
    }
    return "info";
}

std::string Timestamp()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return buffer;
}

} // namespace

void Log::SetMinimum(Level level)
{
    minimum.store(static_cast<int>(level));
}

void Log::Write(Level level, const std::string& message, const std::string& requestId,
                const nlohmann::json& fields)
{
    if (static_cast<int>(level) < minimum.load())
    {
        return;
    }
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["time"] = Timestamp();
    line["level"] = Name(level);
    line["msg"] = message;
    if (!requestId.empty())
    {
        line["request"] = requestId;
    }
    if (fields.is_object())
    {
        for (const auto& [key, value] : fields.items())
        {
            line[key] = value;
        }
    }
    const std::string text =
        line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    std::lock_guard lock(writeMutex);
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

} // namespace Orvelle::Server
