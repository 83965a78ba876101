// Starting the in-process server for the game.
#include "server/EmbeddedServer.h"

#include "server/GameServer.h"
#include "server/PlayerDatabase.h"

namespace Orvelle::Server
{

// Runs a GameServer over a SQLite file in the game's data folder. Start prepares the file, repairs
// it if damaged, and only then lets a server open it; a backup follows once that server is up, and
// another after Stop has shut it down.
bool EmbeddedServer::Sound(const std::string& path)
{
    return PlayerDatabase::Sound(path);
}

EmbeddedServer::EmbeddedServer() = default;
EmbeddedServer::~EmbeddedServer()
{
    Stop();
}

bool EmbeddedServer::Start(const Options& options, std::string* error)
{
    // A server still running from an earlier Start must let go of its database before the file is
    // checked or replaced.
    Stop();
    if (options.dataDir.empty() || options.storeKey.empty() || options.defsPath.empty())
    {
        if (error)
        {
            *error = "the embedded server needs a data folder, a store key and the definitions file";
        }
        return false;
    }
    const std::string database = PlayerDatabase::Prepare(options.dataDir, error);
    if (database.empty())
    {
        return false;
    }
    const PlayerDatabase::Repair repair = PlayerDatabase::RepairIfDamaged(database);
    _repairNote = repair.note;
    _repairRestored = repair.restored;
    ServerConfig config;
    config.host = options.host;
    config.port = options.port;
    config.database = "sqlite:" + database;
    config.storeKey = options.storeKey;
    config.defsPath = options.defsPath;
    config.threads = 8;
    config.logLevel = "warn";
    auto server = std::make_unique<GameServer>(config);
    if (options.clock)
    {
        // Hooked up before the server starts, so the first request already reads this clock.
        server->Clock().Follow(options.clock);
    }
    if (!server->Start(error))
    {
        return false;
    }
    // Kept only after a successful start; until then Url gives an empty string and Clock gives
    // nullptr.
    _server = std::move(server);
    _database = database;
    PlayerDatabase::Backup(database);
    return true;
}

std::string EmbeddedServer::Url() const
{
    return _server ? _server->Url() : std::string();
}

ServerClock* EmbeddedServer::Clock()
{
    return _server ? &_server->Clock() : nullptr;
}

void EmbeddedServer::Stop()
{
    if (_server)
    {
        _server->Stop();
        _server.reset();
        PlayerDatabase::Backup(_database);
    }
}

} // namespace Orvelle::Server
