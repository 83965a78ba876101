/*
 * Turns each analytics or social call into one JSON object and appends it as a line to a single
 * file shared by three clients, told apart by the "client" field. The public methods only build
 * their fields; Write adds the common ones, opens the file on first use, rotates it when needed
 * and writes the bytes. Open and Write share the descriptor and a running byte count, so the size
 * is asked of the system only when the file is opened.
 */
#include "engine/services/DesktopAnalytics.h"

#include "engine/system/Log.h"
#include "engine/system/System.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Orvelle::Engine
{

namespace
{
nlohmann::json ToJson(const AnalyticsProperties& properties)
{
    nlohmann::json out = nlohmann::json::object();
    // The visitor is generic, so each alternative of the property value is stored as its own JSON
    // type rather than as text.
    for (const auto& property : properties)
        std::visit([&](const auto& v) { out[property.first] = v; }, property.second);
    return out;
}
} // namespace

// A limit of 0 selects the default instead of rotating before nearly every line.
DesktopAnalytics::DesktopAnalytics(std::filesystem::path file, uint64_t maxBytes)
    : _file(std::move(file)), _maxBytes(maxBytes > 0 ? maxBytes : DefaultMaxBytes)
{
}

DesktopAnalytics::~DesktopAnalytics()
{
    if (_fd >= 0)
        ::close(_fd);
}

// Does nothing when the file is already open. After a failure _fd stays negative, so the next
// Write tries again.
bool DesktopAnalytics::Open()
{
    if (_fd >= 0)
        return true;
    _fd = ::open(_file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (_fd < 0)
    {
        Log::Once("analytics/open",
                  "Analytics file cannot be opened: " + _file.string() + ": " + std::strerror(errno));
        return false;
    }
    struct stat st
    {
    };
    // Lines are appended to what earlier runs left, so counting starts at the existing length. If
    // fstat fails, it starts at 0 and rotation comes later.
    _size = ::fstat(_fd, &st) == 0 ? static_cast<uint64_t>(st.st_size) : 0;
    return true;
}

void DesktopAnalytics::Write(const char* client, const char* kind, nlohmann::json fields)
{
    nlohmann::json line = nlohmann::json::object();
    line["time"] = System::UnixTime();
    line["client"] = client;
    line["kind"] = kind;
    // Copied last, so a field named "time", "client" or "kind" would replace the common one.
    for (auto& [key, value] : fields.items())
        line[key] = value;
    // Indent -1 keeps the object on one line, and line breaks inside strings are escaped. Invalid
    // UTF-8 is replaced, where the default handler would throw.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (!Open())
        return;
    // With a limit of 100 and 90 bytes written, a 10-byte line still fits and an 11-byte line
    // rotates first. An empty file is never rotated, so a line longer than the limit is still
    // written whole.
    if (_size > 0 && _size + text.size() > _maxBytes)
    {
        ::close(_fd);
        // The old descriptor would follow the renamed file, so it is dropped and Open creates a
        // new one. If the rename fails, Open returns to the same file and appending goes on.
        _fd = -1;
        std::error_code ec;
        std::filesystem::rename(_file, std::filesystem::path(_file.string() + ".1"), ec);
        if (ec)
            Log::Once("analytics/rotate", "Analytics file cannot be rotated: " + ec.message());
        if (!Open())
            return;
    }
    const char* data = text.data();
    size_t left = text.size();
    // write may accept only part of the data, so the loop advances by what was taken; a call
    // interrupted by a signal is simply repeated.
    while (left > 0)
    {
        ssize_t n = ::write(_fd, data, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
        {
            Log::Once("analytics/write",
                      "Analytics file cannot be written: " + std::string(std::strerror(errno)));
            return;
        }
        data += n;
        left -= static_cast<size_t>(n);
        _size += static_cast<uint64_t>(n);
    }
}

void DesktopAnalytics::Initialize(const std::string& apiKey)
{
    _analyticsInitialized = true;
    _hasApiKey = !apiKey.empty();
    Write("events", "initialize", {{"keyGiven", _hasApiKey}});
}

void DesktopAnalytics::LogEvent(const std::string& name, const AnalyticsProperties& properties)
{
    Write("events", "event", {{"name", name}, {"properties", ToJson(properties)}});
}

void DesktopAnalytics::LogRevenue(const RevenueRecord& r)
{
    Write("events", "revenue",
          {{"productId", r.productId},
           {"quantity", r.quantity},
           {"price", r.price},
           {"receipt", r.receipt},
           {"signature", r.signature},
           {"revenueType", r.revenueType},
           {"properties", ToJson(r.properties)}});
}

void DesktopAnalytics::SetUserProperty(const std::string& name, const std::string& value)
{
    Write("events", "userProperty", {{"name", name}, {"value", value}});
}

void DesktopAnalytics::SetUserId(const std::string& userId)
{
    Write("audience", "userId", {{"value", userId}});
}

void DesktopAnalytics::SetAppVersion(const std::string& version)
{
    Write("audience", "appVersion", {{"value", version}});
}

void DesktopAnalytics::Initialize(const std::string& appId, const std::string& appSecret)
{
    // The secret stays in memory only: the line says whether one was given.
    Write("audience", "initialize", {{"appId", appId}, {"secretGiven", !appSecret.empty()}});
}

void DesktopAnalytics::Initialize()
{
    _socialInitialized = true;
    Write("social", "initialize", nlohmann::json::object());
}

void DesktopAnalytics::ActivateApp()
{
    Write("social", "activate", nlohmann::json::object());
}

} // namespace Orvelle::Engine
