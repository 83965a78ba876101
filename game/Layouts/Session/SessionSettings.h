// Settings of the session object: where the game server is ("embedded" runs one in this process with SQLite
// in the data folder, called directly or over 127.0.0.1; otherwise a base address), the analytics and
// advertising identifiers, the check-user values and the local save file's library name. Read from the
// platform configuration (/session/..., /ads/..., /analytics/...), then ORVELLE_SERVER, then the command
// line.
#pragma once

#include "game/Components/Session/Network/EmbeddedServerStarter.h"

#include <string>

namespace Orvelle::Engine
{
class PlatformConfig;
} // namespace Orvelle::Engine

namespace Orvelle::Layouts::Session
{

struct SessionSettings
{
    static constexpr const char* Embedded = "embedded";

    std::string server = Embedded;
    // Tools and tests only, never read from the configuration: no game server and no server client at all;
    // the caller starts the game with SessionStartComponent::StartOffline and saves go nowhere.
    bool offline = false;
    // Runs the "embedded" server; the program hands it in (the game itself does not carry the server).
    Components::Session::Network::EmbeddedServerStarter embeddedServer;
    // The "embedded" server listens on 127.0.0.1 and is reached over HTTP instead of being called in this
    // process (/session/embeddedLoopback, ORVELLE_EMBEDDED_LOOPBACK=1).
    bool embeddedLoopback = false;
    std::string dataDir;         // embedded server's folder; empty: the player's data folder
    std::string storeKey;        // the store's receipt key, shared with the embedded server
    std::string defsPath;        // definitions with the diamond packs; empty: the shipped ones
    std::string analyticsApiKey; // 32 lowercase hexadecimal characters
    bool auth = false;
    std::string pushToken;
    std::string fixedPushToken = "0000000000";
    float tickDelay = 1.0f;
    std::string saveLibrary; // the library the local save file names; empty: the game's own
    // The advertising holder's identifiers.
    std::string adsGameId;
    bool adsTestMode = true;
    std::string rewardedPlacement = "Rewarded_Android";
    std::string interstitialPlacement = "Interstitial_Android";
    // The second analytics client's identifier and secret (the secret only ever from the configuration).
    std::string audienceAppId;
    std::string audienceAppSecret;

    // From the configuration; a non-empty serverOverride (the command line) wins over everything.
    static SessionSettings FromConfig(const Engine::PlatformConfig& config,
                                      const std::string& serverOverride = {});
    // The same from the shipped configuration folder.
    static SessionSettings Load(const std::string& serverOverride = {});
};

} // namespace Orvelle::Layouts::Session
