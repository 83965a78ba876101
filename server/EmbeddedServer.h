// The game server inside the game's own process: SQLite in the player's data folder, listening on
// 127.0.0.1 only, for playing without a server of one's own.
// The database is checked before each start: a damaged one is set aside (server.sqlite.damaged, .damaged.1,
// ..., never deleted) and the newest good backup takes its place; after each good start an online backup
// is written to server.sqlite.backup, and again when the server stops (only ever from a sound database).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "server/LocalServer.h"

namespace Orvelle::Server
{

class GameServer;
class ServerClock;

class EmbeddedServer
{
public:
    // The in-process server's options, and where to listen.
    struct Options : LocalServer::Options
    {
        std::string host = "127.0.0.1";
        int port = 0; // 0 picks a free port
    };

    EmbeddedServer();
    ~EmbeddedServer();
    EmbeddedServer(const EmbeddedServer&) = delete;
    EmbeddedServer& operator=(const EmbeddedServer&) = delete;

    bool Start(const Options& options, std::string* error);
    // What the last Start repaired: empty when the database was sound; otherwise where the damaged file went
    // and whether a backup took its place.
    const std::string& RepairNote() const { return _repairNote; }
    bool RepairRestored() const { return _repairRestored; }
    // Whether SQLite finds the database file whole (false for a file that is not a database).
    static bool Sound(const std::string& path);
    // The base address the game's client uses ("http://127.0.0.1:PORT", no trailing "/").
    std::string Url() const;
    // The clock the server's rules read; nullptr until started. Tests and scripts move it on.
    ServerClock* Clock();
    void Stop();

private:
    std::unique_ptr<GameServer> _server;
    std::string _database;
    std::string _repairNote;
    bool _repairRestored = false;
};

} // namespace Orvelle::Server
