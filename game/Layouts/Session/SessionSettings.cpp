/*
 * Fills the session settings from layered sources, each later one replacing the earlier. The
 * struct's defaults come first, then the platform configuration, then the environment, and last,
 * for the server address alone, the caller's override. Load finds the configuration folder and
 * leaves the layering to FromConfig.
 */
#include "game/Layouts/Session/SessionSettings.h"

#include "engine/services/PlatformConfig.h"
#include "game/Utils/AssetPaths.h"

#include <cstdlib>

namespace Orvelle::Layouts::Session
{

SessionSettings SessionSettings::FromConfig(const Engine::PlatformConfig& config,
                                            const std::string& serverOverride)
{
    SessionSettings settings;
    settings.server = config.GetString("/session/server", settings.server);
    // A variable that is set but empty counts as not set, because the second test looks at its
    // first character.
    if (const char* server = std::getenv("ORVELLE_SERVER"); server && *server)
        settings.server = server;
    if (!serverOverride.empty())
        settings.server = serverOverride;
    settings.embeddedLoopback = config.GetBool("/session/embeddedLoopback", settings.embeddedLoopback);
    // Any non-empty text except exactly "0" turns loopback on, so "false" does too.
    if (const char* loopback = std::getenv("ORVELLE_EMBEDDED_LOOPBACK"); loopback && *loopback)
        settings.embeddedLoopback = std::string(loopback) != "0";
    settings.storeKey = config.GetString("/store/key", "");
    settings.analyticsApiKey = config.GetString("/analytics/apiKey", "");
    settings.auth = config.GetBool("/session/auth", settings.auth);
    settings.pushToken = config.GetString("/session/pushToken", settings.pushToken);
    settings.fixedPushToken = config.GetString("/session/fixedPushToken", settings.fixedPushToken);
    settings.saveLibrary = config.GetString("/session/saveLibrary", settings.saveLibrary);
    settings.adsGameId = config.GetString("/ads/gameId", settings.adsGameId);
    settings.adsTestMode = config.GetBool("/ads/testMode", settings.adsTestMode);
    settings.rewardedPlacement = config.GetString("/ads/rewardedPlacement", settings.rewardedPlacement);
    settings.interstitialPlacement =
        config.GetString("/ads/interstitialPlacement", settings.interstitialPlacement);
    settings.audienceAppId = config.GetString("/analytics/audienceAppId", settings.audienceAppId);
    settings.audienceAppSecret = config.GetString("/analytics/audienceAppSecret", settings.audienceAppSecret);
    // offline, embeddedServer, dataDir, defsPath and tickDelay are not read above and leave with
    // their defaults; a caller that needs other values sets them on the result.
    return settings;
}

SessionSettings SessionSettings::Load(const std::string& serverOverride)
{
    return FromConfig(Engine::PlatformConfig::Load(Utils::AssetPaths::DataDir() / "config"), serverOverride);
}

} // namespace Orvelle::Layouts::Session
