// The debug log: plain lines, to stderr and (once a data folder is set) to orvelle.log there.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Orvelle::Engine
{

class Log
{
public:
    static void Line(std::string_view text);
    // Logs text only the first time this key is seen (bad data reported once, not every frame).
    static void Once(const std::string& key, std::string_view text);
    // Tests capture lines; an empty function restores the default sink.
    static void SetSink(std::function<void(std::string_view)> sink);
    static void SetFile(const std::string& path);
    static void Quiet(bool quiet);
};

} // namespace Orvelle::Engine
