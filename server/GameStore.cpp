// Schema migrations and the transactions behind every game operation.
#include "server/GameStore.h"

#include <algorithm>
#include <ctime>
#include <vector>

#include "server/Crypto.h"
#include "server/DatabaseError.h"

namespace Orvelle::Server {

namespace {

// Random bytes in a player id and in a hash (written as twice as many hex digits).
constexpr std::size_t kTokenBytes = 16;

// One schema version, with its statements for each dialect. They run in list order, so a table
// must come before those that refer to it and before its indexes. Both lists must lead to the same
// columns, because the queries below are shared by the two databases.
struct Migration {
    int version;
    std::vector<const char*> sqlite;
    std::vector<const char*> postgres;
};

// Append new versions at the end; never edit one that has shipped.
const std::vector<Migration>& Migrations() {
    // Built on first use and kept for the life of the process. Versions must stand in ascending
    // order, since Migrate applies them as listed and SchemaVersion reads the last.
    static const std::vector<Migration> migrations = {
        {1,
         {"CREATE TABLE players ("
          " id TEXT PRIMARY KEY, hash_digest TEXT NOT NULL UNIQUE, counter INTEGER NOT NULL DEFAULT 0,"
          " created_at INTEGER NOT NULL, daily INTEGER NOT NULL DEFAULT 1, day_number INTEGER NOT NULL DEFAULT 1,"
          " next_day_at INTEGER NOT NULL, session TEXT, saved_at INTEGER)",
          "CREATE TABLE newbie_rewards ("
          " player_id TEXT NOT NULL REFERENCES players(id), day_number INTEGER NOT NULL,"
          " taken_at INTEGER NOT NULL, PRIMARY KEY (player_id, day_number))",
          "CREATE TABLE purchases ("
          " seq INTEGER PRIMARY KEY AUTOINCREMENT, transaction_id TEXT NOT NULL UNIQUE,"
          " player_id TEXT NOT NULL REFERENCES players(id), pack_id INTEGER NOT NULL, diamonds INTEGER NOT NULL,"
          " purchase_time INTEGER NOT NULL, confirmed_at INTEGER NOT NULL, credited_at INTEGER)",
          "CREATE INDEX purchases_waiting ON purchases (player_id, credited_at, seq)"},
         {"CREATE TABLE players ("
          " id TEXT PRIMARY KEY, hash_digest TEXT NOT NULL UNIQUE, counter BIGINT NOT NULL DEFAULT 0,"
          " created_at BIGINT NOT NULL, daily BIGINT NOT NULL DEFAULT 1, day_number BIGINT NOT NULL DEFAULT 1,"
          " next_day_at BIGINT NOT NULL, session TEXT, saved_at BIGINT)",
          "CREATE TABLE newbie_rewards ("
          " player_id TEXT NOT NULL REFERENCES players(id), day_number BIGINT NOT NULL,"
          " taken_at BIGINT NOT NULL, PRIMARY KEY (player_id, day_number))",
          "CREATE TABLE purchases ("
          " seq BIGSERIAL PRIMARY KEY, transaction_id TEXT NOT NULL UNIQUE,"
          " player_id TEXT NOT NULL REFERENCES players(id), pack_id BIGINT NOT NULL, diamonds BIGINT NOT NULL,"
          " purchase_time BIGINT NOT NULL, confirmed_at BIGINT NOT NULL, credited_at BIGINT)",
          "CREATE INDEX purchases_waiting ON purchases (player_id, credited_at, seq)"}},
    };
    return migrations;
}

} // namespace

// The version this program expects, not the one recorded in the database. It needs at least one
// migration in the list.
int GameStore::SchemaVersion() { return Migrations().back().version; }

// Row lock suffix for a SELECT, with its own leading space because callers append it straight to
// the SQL. SQLite has no such clause, so it gets an empty string.
const char* GameStore::ForUpdate() const { return _db.Kind() == Database::Dialect::Postgres ? " FOR UPDATE" : ""; }

// Gives each version its own transaction, so if a later one fails the earlier ones stay applied
// and recorded, and the next start resumes at the one that failed.
void GameStore::Migrate() {
    const bool postgres = _db.Kind() == Database::Dialect::Postgres;
    for (const auto& migration : Migrations()) {
        _db.Transact([&](DbConnection& db) {
            // The lock is taken before even the version table is created, because simultaneous
            // CREATE TABLE IF NOT EXISTS statements can collide in PostgreSQL. It belongs to the
            // transaction and is released when that ends.
            if (postgres) {
                // Processes starting together take turns; the loser then sees the version recorded.
                db.Query("SELECT pg_advisory_xact_lock(7231001)", {});
            }
            db.Execute("CREATE TABLE IF NOT EXISTS schema_migrations (version BIGINT PRIMARY KEY,"
                       " applied_at BIGINT NOT NULL)",
                       {});
            auto rows = db.Query("SELECT 1 FROM schema_migrations WHERE version = $1",
                                 {static_cast<std::int64_t>(migration.version)});
            // Leaves only this version's transaction; the loop goes on to the next version.
            if (!rows.empty()) {
                return;
            }
            for (const char* sql : postgres ? migration.postgres : migration.sqlite) {
                db.Execute(sql, {});
            }
            // Recorded in the same transaction as the statements, so a version is never marked
            // applied without its tables or the reverse. The time is the system's, not the
            // ServerClock's.
            db.Execute("INSERT INTO schema_migrations (version, applied_at) VALUES ($1, $2)",
                       {static_cast<std::int64_t>(migration.version),
                        static_cast<std::int64_t>(std::time(nullptr))});
        });
    }
}

// Makes a random id and hash and inserts the row. Only the digest of the hash is stored, so the
// returned value is the one chance to pass the hash on; it cannot be read back later.
GameStore::NewPlayer GameStore::CreatePlayer(std::int64_t now, const DayRule& rule) {
    for (int attempt = 0;; ++attempt) {
        // Drawn afresh on each attempt, so a retry after a clash does not repeat the same values.
        NewPlayer player{Crypto::RandomHex(kTokenBytes), Crypto::RandomHex(kTokenBytes)};
        try {
            _db.Transact([&](DbConnection& db) {
                // The counter starts at 0 and BeginPlay raises it before returning it, so the
                // first play has counter 1. Both daily and day_number start at 1.
                db.Execute("INSERT INTO players (id, hash_digest, counter, created_at, daily, day_number, next_day_at)"
                           " VALUES ($1, $2, 0, $3, 1, 1, $4)",
                           {player.id, Crypto::Sha256Hex(player.hash), now, rule.FirstBoundary(now)});
            });
            return player;
        } catch (const DatabaseError&) {
            // 128 random bits do not collide in practice; a failing database fails again and surfaces.
            if (attempt >= 2) {
                throw;
            }
        }
    }
}

// Takes the hash, not the id, and searches by its digest, the only form the table holds.
bool GameStore::PlayerExists(const std::string& hash) {
    bool found = false;
    _db.Transact([&](DbConnection& db) {
        found = !db.Query("SELECT 1 FROM players WHERE hash_digest = $1", {Crypto::Sha256Hex(hash)}).empty();
    });
    return found;
}

// Lets a caller that has only a hash find the id used as the limiter's key. Empty when no player
// has that hash.
std::optional<std::string> GameStore::PlayerIdOf(const std::string& hash) {
    std::optional<std::string> id;
    _db.Transact([&](DbConnection& db) {
        // Cleared inside the body, so that running it again would not keep an id from an earlier
        // run. The other operations reset their results in the same way.
        id.reset();
        auto rows = db.Query("SELECT id FROM players WHERE hash_digest = $1", {Crypto::Sha256Hex(hash)});
        if (!rows.empty()) {
            id = AsText(rows.front()[0]);
        }
    });
    return id;
}

// Accepts exactly what RandomHex(kTokenBytes) is expected to give: 16 bytes as 32 lowercase hex
// digits. Uppercase digits fail, as does any other length, including empty text. It tests the
// shape only and does not ask the database.
bool GameStore::IsPlayerToken(std::string_view text) {
    const auto isHexDigit = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    return text.size() == 2 * kTokenBytes && std::all_of(text.begin(), text.end(), isHexDigit);
}

// Raises the counter and reads the row in a single UPDATE ... RETURNING, which yields the new
// values. Two loads at once therefore get different counters, say 5 and 6, and only the play
// holding 6 can save afterwards.
std::optional<GameStore::Play> GameStore::BeginPlay(const std::string& hash) {
    std::optional<Play> play;
    _db.Transact([&](DbConnection& db) {
        play.reset();
        auto rows = db.Query("UPDATE players SET counter = counter + 1 WHERE hash_digest = $1"
                             " RETURNING id, counter, daily, next_day_at, session, saved_at",
                             {Crypto::Sha256Hex(hash)});
        if (rows.empty()) {
            return;
        }
        const auto& row = rows.front();
        Play p;
        p.id = AsText(row[0]);
        p.counter = AsInt(row[1]);
        p.daily = AsInt(row[2]);
        p.nextDayAt = AsInt(row[3]);
        // NULL means that nothing was ever saved. The optional stays empty, so LoadData can tell
        // this from a stored text.
        if (!IsNull(row[4])) {
            p.session = AsText(row[4]);
        }
        if (!IsNull(row[5])) {
            p.savedAt = AsInt(row[5]);
        }
        // The table's key is player and day, so the count is of distinct days rewarded, not of
        // calls made.
        auto count = db.Query("SELECT COUNT(*) FROM newbie_rewards WHERE player_id = $1", {p.id});
        p.newbieRewards = AsInt(count.front()[0]);
        play = std::move(p);
    });
    return play;
}

// Checks a caller inside the transaction of the operation it guards. Id and digest must match the
// same row, and a wrong id and a wrong hash give the same verdict. With 5 stored, counter 4 is
// stale (an earlier play), 5 is Ok and 6 is wrong, as it was never given out.
GameStore::Check GameStore::Authenticate(DbConnection& db, const std::string& id, const std::string& digest,
                                         std::int64_t counter, bool lock) {
    auto rows = db.Query(std::string("SELECT counter FROM players WHERE id = $1 AND hash_digest = $2") +
                             (lock ? ForUpdate() : ""),
                         {id, digest});
    if (rows.empty()) {
        return Check::UnknownPlayer;
    }
    const std::int64_t current = AsInt(rows.front()[0]);
    if (counter < current) {
        return Check::StaleCounter;
    }
    return counter == current ? Check::Ok : Check::WrongCounter;
}

// Writes the session only if id, digest and counter all match, then reports whether a purchase is
// waiting. A refused save changes nothing in the row.
GameStore::SaveResult GameStore::Save(const std::string& id, const std::string& hash, std::int64_t counter,
                                      std::string session, std::int64_t now) {
    SaveResult result;
    const std::string digest = Crypto::Sha256Hex(hash);
    // Built once, outside the transaction body: the session text is moved, not copied, and the SQLite writer
    // thread (which runs the body) does no copying of its own.
    std::vector<DbValue> params;
    // The values below must be added in the order of $1 to $5 in the UPDATE. They are passed to it
    // without being moved from, so the session text is still whole if the body runs again.
    params.reserve(5);
    params.emplace_back(std::move(session));
    params.emplace_back(now);
    params.emplace_back(id);
    params.emplace_back(digest);
    params.emplace_back(counter);
    const std::vector<DbValue> byPlayer{id};
    _db.Transact([&](DbConnection& db) {
        // Check and write in one statement: the counter cannot move between them.
        const auto changed = db.Execute("UPDATE players SET session = $1, saved_at = $2"
                                        " WHERE id = $3 AND hash_digest = $4 AND counter = $5",
                                        params);
        // No row changed can mean an unknown player, a stale counter or a wrong one. Only this
        // failing path pays for the second query that tells them apart.
        if (changed == 0) {
            result.check = Authenticate(db, id, digest, counter, false);
            if (result.check == Check::Ok) {
                result.check = Check::WrongCounter; // moved between the two statements; refuse rather than guess
            }
            return;
        }
        result.check = Check::Ok;
        // Only existence matters, so one row is enough. The purchases_waiting index starts with
        // these two columns.
        auto waiting = db.Query("SELECT 1 FROM purchases WHERE player_id = $1 AND credited_at IS NULL LIMIT 1", byPlayer);
        result.donateWaiting = !waiting.empty();
    });
    return result;
}

// Reads the row, decides and then writes, so on PostgreSQL the SELECT locks the row. Otherwise two
// calls at once could both see the old boundary and both advance the day.
GameStore::DayResult GameStore::NewDay(const std::string& id, const std::string& hash, std::int64_t counter,
                                       std::int64_t now, const DayRule& rule) {
    DayResult result;
    const std::string digest = Crypto::Sha256Hex(hash);
    _db.Transact([&](DbConnection& db) {
        result = DayResult{};
        auto rows = db.Query(std::string("SELECT counter, daily, next_day_at, created_at FROM players"
                                         " WHERE id = $1 AND hash_digest = $2") +
                                 ForUpdate(),
                             {id, digest});
        if (rows.empty()) {
            return;
        }
        const auto& row = rows.front();
        const std::int64_t current = AsInt(row[0]);
        result.check = counter < current ? Check::StaleCounter : counter == current ? Check::Ok : Check::WrongCounter;
        result.daily = AsInt(row[1]);
        result.nextDayAt = AsInt(row[2]);
        // The tolerance lets a claim come slightly early. With a tolerance of 60 and a boundary at
        // 1000, a call at 930 gives 990 and is refused, while one at 940 gives 1000 and passes.
        // The refused result still carries the current daily and boundary.
        if (result.check != Check::Ok || now + rule.tolerance < result.nextDayAt) {
            return;
        }
        const std::int64_t createdAt = AsInt(row[3]);
        // Cycles through 1 to 7: 3 becomes 4, and 7 becomes 7 % 7 + 1 = 1.
        result.daily = result.daily % 7 + 1;
        // The new boundary lies beyond the tolerance from now, so the day just claimed cannot be claimed twice.
        result.nextDayAt = rule.NextAfter(std::max(now + rule.tolerance, result.nextDayAt), createdAt);
        result.advanced = true;
        // Unlike daily, day_number keeps rising. It moves one step per claim, not per calendar
        // day: a call at 5000 for the boundary at 1000 looks for the next boundary from 5060, so
        // the days missed are not claimed one by one.
        db.Execute("UPDATE players SET daily = $1, day_number = day_number + 1, next_day_at = $2 WHERE id = $3",
                   {result.daily, result.nextDayAt, id});
    });
    return result;
}

// Records the reward for the player's current day_number, which the server holds, so the caller
// cannot choose the day. The result says whether the player exists, not whether a row was added.
bool GameStore::TakeNewbieReward(const std::string& hash, std::int64_t now) {
    bool found = false;
    _db.Transact([&](DbConnection& db) {
        auto rows = db.Query("SELECT id, day_number FROM players WHERE hash_digest = $1", {Crypto::Sha256Hex(hash)});
        found = !rows.empty();
        if (!found) {
            return;
        }
        // A second call on the same day meets the existing key and changes nothing, keeping the
        // first taken_at. The count that ends the Newbie mark therefore rises by at most one per
        // day.
        db.Execute("INSERT INTO newbie_rewards (player_id, day_number, taken_at) VALUES ($1, $2, $3)"
                   " ON CONFLICT (player_id, day_number) DO NOTHING",
                   {rows.front()[0], rows.front()[1], now});
    });
    return found;
}

// Records a paid receipt once, whoever sends it. The row is left with credited_at NULL, which
// makes it a waiting donation; the diamonds are handed over later by TakeDonation.
GameStore::PurchaseResult GameStore::RecordPurchase(const std::string& id, const std::string& hash,
                                                    std::int64_t counter, const std::string& transactionId,
                                                    int packId, int diamonds, std::int64_t purchaseTime,
                                                    std::int64_t now) {
    PurchaseResult result;
    const std::string digest = Crypto::Sha256Hex(hash);
    _db.Transact([&](DbConnection& db) {
        result = PurchaseResult{};
        // The counter is checked before the receipt is looked up, so even a replay needs the
        // current one.
        result.check = Authenticate(db, id, digest, counter, false);
        if (result.check != Check::Ok) {
            return;
        }
        // The unique transaction_id decides, with no lookup beforehand, so of two simultaneous
        // sends only one gets a seq back. The diamonds are copied into the row, so a later change
        // to the catalogue does not alter what was bought.
        auto inserted = db.Query("INSERT INTO purchases (transaction_id, player_id, pack_id, diamonds, purchase_time,"
                                 " confirmed_at) VALUES ($1, $2, $3, $4, $5, $6)"
                                 " ON CONFLICT (transaction_id) DO NOTHING RETURNING seq",
                                 {transactionId, id, static_cast<std::int64_t>(packId),
                                  static_cast<std::int64_t>(diamonds), purchaseTime, now});
        if (!inserted.empty()) {
            result.outcome = PurchaseOutcome::Accepted;
            return;
        }
        // Reached only when the transaction was already recorded. The owner tells a harmless
        // resend from a receipt used by somebody else; if no row is found, it counts as another
        // player's.
        auto owner = db.Query("SELECT player_id FROM purchases WHERE transaction_id = $1", {transactionId});
        result.outcome = !owner.empty() && AsText(owner.front()[0]) == id ? PurchaseOutcome::Replayed
                                                                           : PurchaseOutcome::OtherPlayer;
    });
    return result;
}

// Marks the oldest waiting purchase as credited and returns it from the same statement, so no
// other call can take the row between the reading and the marking.
GameStore::DonationResult GameStore::TakeDonation(const std::string& id, const std::string& hash,
                                                  std::int64_t counter, std::int64_t now) {
    DonationResult result;
    const std::string digest = Crypto::Sha256Hex(hash);
    const bool postgres = _db.Kind() == Database::Dialect::Postgres;
    _db.Transact([&](DbConnection& db) {
        result = DonationResult{};
        // A failed check returns before the UPDATE, so an outdated play cannot use up a purchase.
        result.check = Authenticate(db, id, digest, counter, false);
        if (result.check != Check::Ok) {
            return;
        }
        // The outer "credited_at IS NULL" makes a row that a concurrent call just credited match nothing.
        auto rows = db.Query(std::string("UPDATE purchases SET credited_at = $1 WHERE seq = (SELECT seq FROM purchases"
                                         " WHERE player_id = $2 AND credited_at IS NULL ORDER BY seq LIMIT 1") +
                                 (postgres ? " FOR UPDATE SKIP LOCKED" : "") +
                                 ") AND credited_at IS NULL RETURNING pack_id, diamonds",
                             {now, id});
        // With nothing waiting, the check stays Ok and the pack and diamonds keep their defaults,
        // so an empty answer is not a refusal.
        if (!rows.empty()) {
            // The narrowing loses nothing, because RecordPurchase wrote both columns from int
            // values.
            result.packId = static_cast<int>(AsInt(rows.front()[0]));
            result.diamonds = static_cast<int>(AsInt(rows.front()[1]));
        }
    });
    return result;
}

} // namespace Orvelle::Server
