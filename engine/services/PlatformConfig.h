// The settings of the platform services (HTTP limits, advertising and analytics identifiers, placements, the
// store's products and key). Read from <data>/config/engine.json, then dev.json beside it, then the user's
// $XDG_CONFIG_HOME/orvelle/config.json (each overriding the one before), then environment variables:
//   ORVELLE_STORE_KEY -> /store/key, ORVELLE_ADS_GAME_ID -> /ads/gameId, ORVELLE_ADS_FILL -> /ads/fill,
//   ORVELLE_STORE_AUTO_CONFIRM -> /store/autoConfirm ("1"/"true"), ORVELLE_AUDIENCE_APP_SECRET ->
//   /analytics/audienceAppSecret. Damaged files are logged once and skipped. Values never reach the log.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Orvelle::Engine
{

class PlatformConfig
{
public:
    // Reads the files above; configFolder is <data>/config.
    static PlatformConfig Load(const std::filesystem::path& configFolder);
    // From JSON text already at hand (tests), with the environment applied.
    static PlatformConfig FromJson(nlohmann::json root);

    const nlohmann::json& Root() const { return _root; }
    // The value at a JSON pointer ("/ads/gameId"), or def when missing or of another kind.
    std::string GetString(const std::string& pointer, const std::string& def = "") const;
    double GetNumber(const std::string& pointer, double def) const;
    bool GetBool(const std::string& pointer, bool def) const;
    const nlohmann::json& Section(const std::string& name) const;

private:
    void ApplyEnvironment();
    nlohmann::json _root = nlohmann::json::object();
};

} // namespace Orvelle::Engine
