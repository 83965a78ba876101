// The database of the game's own server in the player's data folder (server.sqlite), checked before each
// start: a damaged one is set aside (server.sqlite.damaged, .damaged.1, ..., never deleted) and the newest
// good backup takes its place; a backup (server.sqlite.backup) is written after each good start and when the
// server stops, only ever from a sound database.
#pragma once

#include <string>

namespace Orvelle::Server
{

struct PlayerDatabase
{
    // What a check before a start repaired: nothing (empty note), or where the damaged file went and whether
    // a backup took its place.
    struct Repair
    {
        std::string note;
        bool restored = false;
    };

    // dataDir/server.sqlite, with dataDir created (0700) when missing; empty with *error when it cannot be.
    static std::string Prepare(const std::string& dataDir, std::string* error);
    // Whether SQLite finds the database file whole (false for a file that is not a database).
    static bool Sound(const std::string& path);
    static Repair RepairIfDamaged(const std::string& database);
    static void Backup(const std::string& database);
};

} // namespace Orvelle::Server
