#include "engine/net/HttpSettings.h"

#include "engine/system/Log.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <string>

namespace Orvelle::Engine
{

namespace
{
// Seconds from a JSON number or an environment text; false when unusable.
bool Seconds(const nlohmann::json& value, double& out)
{
    if (!value.is_number())
        return false;
    out = value.get<double>();
    // Zero and a full day are both refused, and NaN fails either comparison. The upper bound keeps
    // the milliseconds below 86,400,000, which fits a 32-bit long.
    return out > 0.0 && out < 86400.0;
}

void Read(const nlohmann::json& section, const char* key, const char* env, long& targetMs)
{
    double seconds = 0.0;
    if (section.is_object() && section.contains(key))
    {
        if (Seconds(section[key], seconds))
            targetMs = static_cast<long>(seconds * 1000.0);
        else
            Log::Once(std::string("http/config/") + key,
                      std::string("Unusable http setting ") + key + "; default kept");
    }
    if (const char* text = std::getenv(env); text && *text)
    {
        char* end = nullptr;
        double v = std::strtod(text, &end);
        if (end && *end == '\0' && Seconds(nlohmann::json(v), seconds))
            targetMs = static_cast<long>(seconds * 1000.0);
        else
            Log::Once(std::string("http/env/") + env, std::string("Unusable ") + env + "; ignored");
    }
}
} // namespace

HttpSettings HttpSettings::From(const nlohmann::json& section)
{
    HttpSettings s;
    Read(section, "connectTimeoutSeconds", "ORVELLE_HTTP_CONNECT_TIMEOUT", s.connectTimeoutMs);
    Read(section, "totalTimeoutSeconds", "ORVELLE_HTTP_TIMEOUT", s.totalTimeoutMs);
    if (section.is_object() && section.contains("maxResponseBytes"))
    {
        const auto& v = section["maxResponseBytes"];
        // Zero, negative and fractional numbers are refused.
        if (v.is_number_unsigned() && v.get<uint64_t>() > 0)
            s.maxResponseBytes = static_cast<size_t>(v.get<uint64_t>());
        else
            Log::Once("http/config/maxResponseBytes", "Unusable http setting maxResponseBytes; default kept");
    }
    return s;
}

} // namespace Orvelle::Engine
