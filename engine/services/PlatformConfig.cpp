/*
 * Builds one JSON tree by laying the configuration files over each other and writing the
 * environment variables on top. Load() gathers the files and passes the tree to FromJson(), which
 * applies the environment, so both ways of making a configuration end with the same overrides. The
 * getters then look values up by JSON pointer and fall back to the caller's default instead of
 * throwing.
 */
#include "engine/services/PlatformConfig.h"

#include "engine/system/Log.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace Orvelle::Engine
{

namespace
{
void MergeFile(nlohmann::json& root, const std::filesystem::path& path)
{
    std::ifstream in(path);
    // A file that cannot be opened is passed over without a log line, since each layer is
    // optional.
    if (!in)
        return;
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions switched off, a syntax error gives a discarded value, which the next check
    // catches.
    nlohmann::json patch = nlohmann::json::parse(text.str(), nullptr, false);
    if (patch.is_discarded() || !patch.is_object())
    {
        Log::Once("config/damaged/" + path.string(),
                  "Configuration file is not a JSON object, skipped: " + path.string());
        return;
    }
    // Objects merge member by member, arrays are replaced whole and null removes a member. For
    // example {"ads":{"a":1,"b":2}} patched with {"ads":{"b":null}} leaves {"ads":{"a":1}}.
    root.merge_patch(patch);
}

const nlohmann::json* At(const nlohmann::json& root, const std::string& pointer)
{
    // A malformed pointer, such as one without its leading slash, makes json_pointer throw;
    // callers see that as a missing value.
    try
    {
        nlohmann::json::json_pointer p(pointer);
        return root.contains(p) ? &root.at(p) : nullptr;
    }
    catch (const nlohmann::json::exception&)
    {
        return nullptr;
    }
}
} // namespace

PlatformConfig PlatformConfig::Load(const std::filesystem::path& configFolder)
{
    nlohmann::json root = nlohmann::json::object();
    MergeFile(root, configFolder / "engine.json");
    MergeFile(root, configFolder / "dev.json");
    std::filesystem::path user;
    // An empty variable counts as unset. With neither variable usable, the user's layer is left
    // out.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        user = std::filesystem::path(xdg) / "orvelle" / "config.json";
    else if (const char* home = std::getenv("HOME"); home && *home)
        user = std::filesystem::path(home) / ".config" / "orvelle" / "config.json";
    if (!user.empty())
        MergeFile(root, user);
    return FromJson(std::move(root));
}

PlatformConfig PlatformConfig::FromJson(nlohmann::json root)
{
    PlatformConfig config;
    // Anything but an object is dropped and _root stays the empty object it starts as.
    if (root.is_object())
        config._root = std::move(root);
    config.ApplyEnvironment();
    return config;
}

void PlatformConfig::ApplyEnvironment()
{
    struct Override
    {
        const char* variable;
        const char* pointer;
        bool boolean;
    };
    static const Override overrides[] = {
        {"ORVELLE_STORE_KEY", "/store/key", false},
        {"ORVELLE_ADS_GAME_ID", "/ads/gameId", false},
        {"ORVELLE_ADS_FILL", "/ads/fill", false},
        {"ORVELLE_STORE_AUTO_CONFIRM", "/store/autoConfirm", true},
        {"ORVELLE_AUDIENCE_APP_SECRET", "/analytics/audienceAppSecret", false},
    };
    for (const auto& o : overrides)
    {
        const char* value = std::getenv(o.variable);
        // Only an unset variable is passed over; one set to empty text still overrides the files.
        if (!value)
            continue;
        nlohmann::json::json_pointer p(o.pointer);
        // Any text other than "1" or "true" stores false, even over a true from a file. The other
        // variables stay strings, so GetNumber gives its default for them even when the text looks
        // like a number.
        if (o.boolean)
            _root[p] = std::string(value) == "1" || std::string(value) == "true";
        else
            _root[p] = std::string(value);
    }
}

std::string PlatformConfig::GetString(const std::string& pointer, const std::string& def) const
{
    const nlohmann::json* v = At(_root, pointer);
    return v && v->is_string() ? v->get<std::string>() : def;
}

double PlatformConfig::GetNumber(const std::string& pointer, double def) const
{
    const nlohmann::json* v = At(_root, pointer);
    return v && v->is_number() ? v->get<double>() : def;
}

bool PlatformConfig::GetBool(const std::string& pointer, bool def) const
{
    const nlohmann::json* v = At(_root, pointer);
    return v && v->is_boolean() ? v->get<bool>() : def;
}

const nlohmann::json& PlatformConfig::Section(const std::string& name) const
{
    // Static because the method returns a reference, which has to outlive the call when the
    // section is missing or not an object.
    static const nlohmann::json empty = nlohmann::json::object();
    auto it = _root.find(name);
    return it != _root.end() && it->is_object() ? *it : empty;
}

} // namespace Orvelle::Engine
