// Starting the in-process server for the game.
#include "server/EmbeddedServer.h"

#include <filesystem>
#include <system_error>

#include "server/GameServer.h"

namespace Orvelle::Server {

EmbeddedServer::EmbeddedServer() = default;
EmbeddedServer::~EmbeddedServer() { Stop(); }

bool EmbeddedServer::Start(const Options& options, std::string* error) {
    Stop();
    if (options.dataDir.empty() || options.storeKey.empty() || options.defsPath.empty()) {
        if (error) {
            *error = "the embedded server needs a data folder, a store key and the definitions file";
        }
        return false;
    }
    std::error_code failure;
    std::filesystem::create_directories(options.dataDir, failure);
    if (failure) {
        if (error) {
            *error = "cannot create " + options.dataDir + ": " + failure.message();
        }
        return false;
    }
    std::filesystem::permissions(options.dataDir, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace, failure);
    ServerConfig config;
    config.host = options.host;
    config.port = options.port;
    config.database = "sqlite:" + (std::filesystem::path(options.dataDir) / "server.sqlite").string();
    config.storeKey = options.storeKey;
    config.defsPath = options.defsPath;
    config.threads = 8;
    config.logLevel = "warn";
    auto server = std::make_unique<GameServer>(config);
    if (options.clock) {
        server->Clock().Follow(options.clock);
    }
    if (!server->Start(error)) {
        return false;
    }
    _server = std::move(server);
    return true;
}

std::string EmbeddedServer::Url() const { return _server ? _server->Url() : std::string(); }

void EmbeddedServer::Stop() {
    if (_server) {
        _server->Stop();
        _server.reset();
    }
}

} // namespace Orvelle::Server
