// Schema migrations and the transactions behind every game operation.
#include "server/GameStore.h"

#include "server/SaveRules.h"

#include <algorithm>
#include <ctime>
#include <vector>

#include "server/Crypto.h"
#include "server/DatabaseError.h"

namespace Orvelle::Server
{

namespace
{

// Random bytes in a player id and in a hash (written as twice as many hex digits).
constexpr std::size_t kTokenBytes = 16;

struct Migration
{
    int version;
    std::vector<const char*> sqlite;
    std::vector<const char*> postgres;
};

// Append new versions at the end; never edit one that has shipped.
// A player's history is a ring of `history` slots (0 up) holding the newest saves, and seven day slots (-1 to
// -7, by the day of the save) each holding the first save of its day: every slot is overwritten in place, so
// the history never grows and a save writes one more row, never deletes.
constexpr const char* kHistoryUpsert =
    "INSERT INTO save_history (player_id, slot, save_no, saved_at, session, note) VALUES ($1, $2, $3, $4, "
    "$5, $6)"
    " ON CONFLICT (player_id, slot) DO UPDATE SET save_no = excluded.save_no, saved_at = excluded.saved_at,"
    " session = excluded.session, note = excluded.note";
// The day slot takes a save only when it holds one of an earlier day (or of the same weekday a week ago).
constexpr const char* kDayUpsert =
    "INSERT INTO save_history (player_id, slot, save_no, saved_at, session, note) VALUES ($1, $2, $3, $4, "
    "$5, '')"
    " ON CONFLICT (player_id, slot) DO UPDATE SET save_no = excluded.save_no, saved_at = excluded.saved_at,"
    " session = excluded.session, note = excluded.note WHERE save_history.saved_at / 86400 < "
    "excluded.saved_at / 86400";

// A save on PostgreSQL in one statement: the session ($1) goes into its ring slot ($8 ring slots; into the
// player's row only when there is no history) and the day slot $9 when $10 is 1, as above, ring slots beyond
// a lowered --history trimmed every 64th save (kTrimEvery), and whether a purchase waits. Nothing is written
// when the counter ($5) has moved since the save was checked.
#define ORVELLE_SAVE_WRITE(CONDITION)                                                                        \
    "WITH saved AS (UPDATE players SET session = CASE WHEN $8::bigint > 0 THEN NULL ELSE $1 END,"            \
    " saved_at = $2::bigint, diamonds = $6::bigint,"                                                         \
    " ledger_seq = COALESCE($7::bigint, ledger_seq), saves = saves + 1"                                      \
    " WHERE id = $3 AND hash_digest = $4 AND counter = $5::bigint" CONDITION " RETURNING saves),"            \
    " ring AS (INSERT INTO save_history (player_id, slot, save_no, saved_at, session, note)"                 \
    " SELECT $3, saves % $8::bigint, saves, $2, $1, '' FROM saved WHERE $8::bigint > 0"                      \
    " ON CONFLICT (player_id, slot) DO UPDATE SET save_no = excluded.save_no, saved_at = excluded.saved_at," \
    " session = excluded.session, note = excluded.note),"                                                    \
    " day AS (INSERT INTO save_history (player_id, slot, save_no, saved_at, session, note)"                  \
    " SELECT $3, $9::bigint, saves, $2, $1, '' FROM saved WHERE $8::bigint > 0 AND $10::bigint = 1"          \
    " ON CONFLICT (player_id, slot) DO UPDATE SET save_no = excluded.save_no, saved_at = excluded.saved_at," \
    " session = excluded.session, note = excluded.note WHERE save_history.saved_at / 86400 < "               \
    "excluded.saved_at / 86400),"                                                                            \
    " trimmed AS (DELETE FROM save_history WHERE player_id = $3 AND slot >= $8::bigint AND $8::bigint > 0"   \
    " AND EXISTS (SELECT 1 FROM saved WHERE saves % 64 = 0))"                                                \
    " SELECT saves, EXISTS (SELECT 1 FROM purchases WHERE player_id = $3 AND credited_at IS NULL) FROM "     \
    "saved"
constexpr const char* kSaveWrite = ORVELLE_SAVE_WRITE("");
// The same, checked against what this process last stored ($11 day number, $12 ledger row, $13 diamonds, $14
// save time) instead of a read: it writes nothing unless the row still holds those and no credit came since.
constexpr const char* kSaveWriteIfUnchanged =
    ORVELLE_SAVE_WRITE(" AND day_number = $11::bigint AND ledger_seq = $12::bigint"
                       " AND diamonds IS NOT DISTINCT FROM $13::bigint AND saved_at = $14::bigint"
                       " AND NOT EXISTS (SELECT 1 FROM diamond_ledger l WHERE l.player_id = $3"
                       " AND l.seq > $12::bigint)");
#undef ORVELLE_SAVE_WRITE
// Statements of saves running at once on PostgreSQL (see SaveBatch). Under 64 clients saving as fast as they
// are answered, 4 gave the most saves a second and the shortest tail: with 2 the statements queue, with 8 or
// more each holds fewer saves and the commits share fewer flushes.
constexpr int kSaveLanes = 4;
// A save on SQLite: the player's row (with the session when there is no history), then its history slots.
constexpr const char* kRowWrite = "UPDATE players SET session = $1, saved_at = $2, diamonds = $6,"
                                  " ledger_seq = COALESCE($7, ledger_seq), saves = saves + 1"
                                  " WHERE id = $3 AND hash_digest = $4 AND counter = $5 RETURNING saves";
constexpr const char* kRowWriteKeptInHistory =
    "UPDATE players SET session = NULL, saved_at = $2, diamonds = $6,"
    " ledger_seq = COALESCE($7, ledger_seq), saves = saves + 1"
    " WHERE id = $3 AND hash_digest = $4 AND counter = $5 RETURNING saves";
// Players remembered at most; past that the memory starts again (each forgotten player's next save reads).
constexpr std::size_t kMemoLimit = 100000;
// Every this many saves a player's ring slots beyond a lowered --history are removed.
constexpr std::int64_t kTrimEvery = 64;

std::int64_t DaySlot(std::int64_t savedAt)
{
    return -1 - (savedAt / 86400) % 7;
}

const std::vector<Migration>& Migrations()
{
    static const std::vector<Migration> migrations = {
        {1,
         {"CREATE TABLE players ("
          " id TEXT PRIMARY KEY, hash_digest TEXT NOT NULL UNIQUE, counter INTEGER NOT NULL DEFAULT 0,"
          " created_at INTEGER NOT NULL, daily INTEGER NOT NULL DEFAULT 1, day_number INTEGER NOT NULL "
          "DEFAULT 1,"
          " next_day_at INTEGER NOT NULL, session TEXT, saved_at INTEGER)",
          "CREATE TABLE newbie_rewards ("
          " player_id TEXT NOT NULL REFERENCES players(id), day_number INTEGER NOT NULL,"
          " taken_at INTEGER NOT NULL, PRIMARY KEY (player_id, day_number))",
          "CREATE TABLE purchases ("
          " seq INTEGER PRIMARY KEY AUTOINCREMENT, transaction_id TEXT NOT NULL UNIQUE,"
          " player_id TEXT NOT NULL REFERENCES players(id), pack_id INTEGER NOT NULL, diamonds INTEGER NOT "
          "NULL,"
          " purchase_time INTEGER NOT NULL, confirmed_at INTEGER NOT NULL, credited_at INTEGER)",
          "CREATE INDEX purchases_waiting ON purchases (player_id, credited_at, seq)"},
         {"CREATE TABLE players ("
          " id TEXT PRIMARY KEY, hash_digest TEXT NOT NULL UNIQUE, counter BIGINT NOT NULL DEFAULT 0,"
          " created_at BIGINT NOT NULL, daily BIGINT NOT NULL DEFAULT 1, day_number BIGINT NOT NULL DEFAULT "
          "1,"
          " next_day_at BIGINT NOT NULL, session TEXT, saved_at BIGINT)",
          "CREATE TABLE newbie_rewards ("
          " player_id TEXT NOT NULL REFERENCES players(id), day_number BIGINT NOT NULL,"
          " taken_at BIGINT NOT NULL, PRIMARY KEY (player_id, day_number))",
          "CREATE TABLE purchases ("
          " seq BIGSERIAL PRIMARY KEY, transaction_id TEXT NOT NULL UNIQUE,"
          " player_id TEXT NOT NULL REFERENCES players(id), pack_id BIGINT NOT NULL, diamonds BIGINT NOT "
          "NULL,"
          " purchase_time BIGINT NOT NULL, confirmed_at BIGINT NOT NULL, credited_at BIGINT)",
          "CREATE INDEX purchases_waiting ON purchases (player_id, credited_at, seq)"}},
        // The diamonds of the last save, the ledger of diamonds the server credited, the players' history.
        {2,
         {"ALTER TABLE players ADD COLUMN diamonds INTEGER",
          "ALTER TABLE players ADD COLUMN ledger_seq INTEGER NOT NULL DEFAULT 0",
          "ALTER TABLE players ADD COLUMN saves INTEGER NOT NULL DEFAULT 0",
          "CREATE TABLE diamond_ledger ("
          " seq INTEGER PRIMARY KEY AUTOINCREMENT, player_id TEXT NOT NULL REFERENCES players(id),"
          " at INTEGER NOT NULL, diamonds INTEGER NOT NULL, source TEXT NOT NULL)",
          "CREATE INDEX diamond_ledger_player ON diamond_ledger (player_id, at)",
          "CREATE TABLE save_history ("
          " player_id TEXT NOT NULL REFERENCES players(id), slot INTEGER NOT NULL, save_no INTEGER NOT NULL,"
          " saved_at INTEGER NOT NULL, session TEXT NOT NULL, note TEXT NOT NULL DEFAULT '',"
          " PRIMARY KEY (player_id, slot))",
          // The session each player had before the upgrade goes into the day slot of its save.
          "INSERT INTO save_history (player_id, slot, save_no, saved_at, session, note)"
          " SELECT id, -1 - (saved_at / 86400) % 7, 0, saved_at, session, 'upgrade' FROM players"
          " WHERE session IS NOT NULL AND saved_at IS NOT NULL"},
         {"ALTER TABLE players ADD COLUMN diamonds BIGINT",
          "ALTER TABLE players ADD COLUMN ledger_seq BIGINT NOT NULL DEFAULT 0",
          "ALTER TABLE players ADD COLUMN saves BIGINT NOT NULL DEFAULT 0",
          "CREATE TABLE diamond_ledger ("
          " seq BIGSERIAL PRIMARY KEY, player_id TEXT NOT NULL REFERENCES players(id),"
          " at BIGINT NOT NULL, diamonds BIGINT NOT NULL, source TEXT NOT NULL)",
          "CREATE INDEX diamond_ledger_player ON diamond_ledger (player_id, at)",
          "CREATE TABLE save_history ("
          " player_id TEXT NOT NULL REFERENCES players(id), slot BIGINT NOT NULL, save_no BIGINT NOT NULL,"
          " saved_at BIGINT NOT NULL, session TEXT NOT NULL, note TEXT NOT NULL DEFAULT '',"
          " PRIMARY KEY (player_id, slot))",
          // The session each player had before the upgrade goes into the day slot of its save.
          "INSERT INTO save_history (player_id, slot, save_no, saved_at, session, note)"
          " SELECT id, -1 - (saved_at / 86400) % 7, 0, saved_at, session, 'upgrade' FROM players"
          " WHERE session IS NOT NULL AND saved_at IS NOT NULL"}},
        // A save's session is stored once: with a history it lives in its ring slot only and the player's
        // row keeps the save's number (the row's session is NULL); the copy each row held besides its newest
        // slot is dropped.
        {3,
         {"UPDATE players SET session = NULL WHERE session IS NOT NULL AND saves > 0 AND EXISTS (SELECT 1"
          " FROM save_history h WHERE h.player_id = players.id AND h.slot >= 0 AND h.save_no = players.saves"
          " AND h.session = players.session)"},
         {"UPDATE players SET session = NULL WHERE session IS NOT NULL AND saves > 0 AND EXISTS (SELECT 1"
          " FROM save_history h WHERE h.player_id = players.id AND h.slot >= 0 AND h.save_no = players.saves"
          " AND h.session = players.session)"}},
    };
    return migrations;
}

} // namespace

GameStore::GameStore(Database& database)
    : _db(database), _batch(database.Kind() == Database::Dialect::Postgres
                                ? std::make_unique<SaveBatch>(database, kSaveLanes)
                                : nullptr)
{
}

GameStore::~GameStore() = default;

int GameStore::SchemaVersion()
{
    return Migrations().back().version;
}

const char* GameStore::ForUpdate() const
{
    return _db.Kind() == Database::Dialect::Postgres ? " FOR UPDATE" : "";
}

void GameStore::Migrate()
{
    MigrateTo(SchemaVersion());
}

void GameStore::MigrateTo(int version)
{
    const bool postgres = _db.Kind() == Database::Dialect::Postgres;
    for (const auto& migration : Migrations())
    {
        if (migration.version > version)
        {
            break;
        }
        _db.Transact(
            [&](DbConnection& db)
            {
                if (postgres)
                {
                    // Processes starting together take turns; the loser then sees the version recorded.
                    db.Query("SELECT pg_advisory_xact_lock(7231001)", {});
                }
                db.Execute("CREATE TABLE IF NOT EXISTS schema_migrations (version BIGINT PRIMARY KEY,"
                           " applied_at BIGINT NOT NULL)",
                           {});
                auto rows = db.Query("SELECT 1 FROM schema_migrations WHERE version = $1",
                                     {static_cast<std::int64_t>(migration.version)});
                if (!rows.empty())
                {
                    return;
                }
                for (const char* sql : postgres ? migration.postgres : migration.sqlite)
                {
                    db.Execute(sql, {});
                }
                db.Execute("INSERT INTO schema_migrations (version, applied_at) VALUES ($1, $2)",
                           {static_cast<std::int64_t>(migration.version),
                            static_cast<std::int64_t>(std::time(nullptr))});
            });
    }
}

GameStore::NewPlayer GameStore::CreatePlayer(std::int64_t now, const DayRule& rule)
{
    for (int attempt = 0;; ++attempt)
    {
        NewPlayer player{Crypto::RandomHex(kTokenBytes), Crypto::RandomHex(kTokenBytes)};
        try
        {
            _db.Transact(
                [&](DbConnection& db)
                {
                    db.Execute("INSERT INTO players (id, hash_digest, counter, created_at, daily, "
                               "day_number, next_day_at)"
                               " VALUES ($1, $2, 0, $3, 1, 1, $4)",
                               {player.id, Crypto::Sha256Hex(player.hash), now, rule.FirstBoundary(now)});
                });
            return player;
        }
        catch (const DatabaseError&)
        {
            // 128 random bits do not collide in practice; a failing database fails again and surfaces.
            if (attempt >= 2)
            {
                throw;
            }
        }
    }
}

bool GameStore::PlayerExists(const std::string& hash)
{
    bool found = false;
    _db.Transact(
        [&](DbConnection& db) {
            found =
                !db.Query("SELECT 1 FROM players WHERE hash_digest = $1", {Crypto::Sha256Hex(hash)}).empty();
        });
    return found;
}

std::optional<std::string> GameStore::PlayerIdOf(const std::string& hash)
{
    std::optional<std::string> id;
    _db.Transact(
        [&](DbConnection& db)
        {
            id.reset();
            auto rows = db.Query("SELECT id FROM players WHERE hash_digest = $1", {Crypto::Sha256Hex(hash)});
            if (!rows.empty())
            {
                id = AsText(rows.front()[0]);
            }
        });
    return id;
}

std::optional<std::string> GameStore::NewestSession(DbConnection& db, const std::string& id,
                                                    std::int64_t saves)
{
    // The newest save sits in its ring slot, and in its day's slot when it was the day's first.
    auto rows = db.Query("SELECT session FROM save_history WHERE player_id = $1 AND save_no = $2 LIMIT 1",
                         {id, saves});
    if (rows.empty())
    {
        return std::nullopt;
    }
    return AsText(rows.front()[0]);
}

bool GameStore::IsPlayerToken(std::string_view text)
{
    const auto isHexDigit = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    return text.size() == 2 * kTokenBytes && std::all_of(text.begin(), text.end(), isHexDigit);
}

std::optional<GameStore::Play> GameStore::BeginPlay(const std::string& hash)
{
    std::optional<Play> play;
    _db.Transact(
        [&](DbConnection& db)
        {
            play.reset();
            auto rows = db.Query("UPDATE players SET counter = counter + 1 WHERE hash_digest = $1"
                                 " RETURNING id, counter, daily, next_day_at, session, saved_at, saves",
                                 {Crypto::Sha256Hex(hash)});
            if (rows.empty())
            {
                return;
            }
            const auto& row = rows.front();
            Play p;
            p.id = AsText(row[0]);
            p.counter = AsInt(row[1]);
            p.daily = AsInt(row[2]);
            p.nextDayAt = AsInt(row[3]);
            if (!IsNull(row[4]))
            {
                p.session = AsText(row[4]);
            }
            else if (AsInt(row[6]) > 0)
            {
                p.session = NewestSession(db, p.id, AsInt(row[6]));
            }
            if (!IsNull(row[5]))
            {
                p.savedAt = AsInt(row[5]);
            }
            auto count = db.Query("SELECT COUNT(*) FROM newbie_rewards WHERE player_id = $1", {p.id});
            p.newbieRewards = AsInt(count.front()[0]);
            play = std::move(p);
        });
    return play;
}

GameStore::Check GameStore::Authenticate(DbConnection& db, const std::string& id, const std::string& digest,
                                         std::int64_t counter, bool lock)
{
    auto rows = db.Query(std::string("SELECT counter FROM players WHERE id = $1 AND hash_digest = $2") +
                             (lock ? ForUpdate() : ""),
                         {id, digest});
    if (rows.empty())
    {
        return Check::UnknownPlayer;
    }
    const std::int64_t current = AsInt(rows.front()[0]);
    if (counter < current)
    {
        return Check::StaleCounter;
    }
    return counter == current ? Check::Ok : Check::WrongCounter;
}

std::optional<GameStore::SaveMemo> GameStore::MemoOf(const std::string& id)
{
    std::lock_guard lock(_memoMutex);
    auto it = _memos.find(id);
    if (it == _memos.end())
    {
        return std::nullopt;
    }
    return it->second;
}

void GameStore::Remember(const std::string& id, const SaveMemo& memo)
{
    std::lock_guard lock(_memoMutex);
    if (_memos.size() >= kMemoLimit && _memos.find(id) == _memos.end())
    {
        _memos.clear();
    }
    _memos[id] = memo;
}

void GameStore::Forget(const std::string& id)
{
    std::lock_guard lock(_memoMutex);
    _memos.erase(id);
}

bool GameStore::SaveOnMemo(const std::string& id, std::int64_t counter, std::int64_t now,
                           const SaveOptions& options, std::vector<DbValue>& params, SaveResult& result)
{
    const auto memo = MemoOf(id);
    if (!memo || memo->counter != counter)
    {
        return false;
    }
    // The checks see what the last save stored; the write holds only if the row still does.
    SaveContext context;
    context.dayNumber = memo->dayNumber;
    context.lastDiamonds = memo->diamonds;
    context.savedAt = memo->savedAt;
    bool flagged = false;
    if (options.check && !options.check(context, flagged).empty())
    {
        // Refused on what this process remembers: the read decides.
        return false;
    }
    const std::int64_t today = now / 86400;
    // The memo knows today's history slot only when it was made today.
    const bool dayDue = memo->savedAt / 86400 != today || memo->slotDay < today;
    const std::int64_t history = std::get<std::int64_t>(params[7]);
    if (!dayDue && history > 0 && memo->saves >= 0 && (memo->saves + 1) % kTrimEvery != 0)
    {
        return SaveRingOnMemo(id, counter, now, options, *memo, flagged, params, result);
    }
    params[6] = nullptr;
    params[9] = static_cast<std::int64_t>(dayDue ? 1 : 0);
    params.emplace_back(memo->dayNumber);
    params.emplace_back(memo->ledgerSeq);
    params.emplace_back(memo->diamonds ? DbValue(*memo->diamonds) : DbValue(nullptr));
    params.emplace_back(memo->savedAt);
    std::vector<DbRow> rows;
    try
    {
        _db.Autocommit([&](DbConnection& db) { rows = db.Query(kSaveWriteIfUnchanged, params); });
    }
    catch (...)
    {
        params.resize(10);
        Forget(id);
        throw;
    }
    params.resize(10);
    if (rows.empty())
    {
        Forget(id);
        return false;
    }
    result = SaveResult{};
    result.check = Check::Ok;
    result.diamondsFlagged = flagged;
    result.donateWaiting = AsInt(rows.front()[1]) != 0;
    Remember(id, SaveMemo{counter, memo->dayNumber, options.diamonds, now, memo->ledgerSeq,
                          dayDue ? today : memo->slotDay, AsInt(rows.front()[0])});
    return true;
}

bool GameStore::SaveRingOnMemo(const std::string& id, std::int64_t counter, std::int64_t now,
                               const SaveOptions& options, const SaveMemo& memo, bool flagged,
                               std::vector<DbValue>& params, SaveResult& result)
{
    // The session is lent to this statement's parameters and given back for a save that reads after all.
    std::vector<DbValue> ring;
    ring.reserve(12);
    ring.emplace_back(std::move(params[0]));
    for (const std::size_t i :
         {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{4}, std::size_t{5}, std::size_t{7}})
    {
        ring.push_back(params[i]);
    }
    ring.emplace_back(memo.saves);
    ring.emplace_back(memo.dayNumber);
    ring.emplace_back(memo.ledgerSeq);
    ring.emplace_back(memo.diamonds ? DbValue(*memo.diamonds) : DbValue(nullptr));
    ring.emplace_back(memo.savedAt);
    std::optional<SaveBatch::Written> written;
    try
    {
        written = _batch->Write(id, ring);
    }
    catch (...)
    {
        params[0] = std::move(ring[0]);
        Forget(id);
        throw;
    }
    if (!written)
    {
        params[0] = std::move(ring[0]);
        Forget(id);
        return false;
    }
    result = SaveResult{};
    result.check = Check::Ok;
    result.diamondsFlagged = flagged;
    result.donateWaiting = written->donateWaiting;
    Remember(id, SaveMemo{counter, memo.dayNumber, options.diamonds, now, memo.ledgerSeq, memo.slotDay,
                          written->saveNo});
    return true;
}

GameStore::SaveResult GameStore::Save(const std::string& id, const std::string& hash, std::int64_t counter,
                                      std::string session, std::int64_t now, const SaveOptions& options)
{
    SaveResult result;
    const std::string digest = Crypto::Sha256Hex(hash);
    // Built once, outside the transaction body: the session text is moved, not copied, and the SQLite writer
    // thread (which runs the body) does no copying of its own.
    std::vector<DbValue> params;
    const bool postgres = _db.Kind() == Database::Dialect::Postgres;
    params.reserve(10);
    params.emplace_back(std::move(session));
    params.emplace_back(now);
    params.emplace_back(id);
    params.emplace_back(digest);
    params.emplace_back(counter);
    if (options.diamonds)
    {
        params.emplace_back(*options.diamonds);
    }
    else
    {
        params.emplace_back(nullptr);
    }
    params.emplace_back(nullptr); // the ledger row the check counted up to, filled in once it is read
    if (postgres)
    {
        params.emplace_back(static_cast<std::int64_t>(std::max(options.history, 0)));
        params.emplace_back(DaySlot(now));
        params.emplace_back(nullptr); // 1 when the day slot takes this save, filled in once it is read
    }
    bool dayDue = false;
    SaveMemo memo; // what the save stores, for the player's next one
    const std::vector<DbValue> byPlayer{id};
    // Reads the player and the credits since the last save, then runs the checks; false when the save stops
    // there (result tells why).
    const auto checked = [&](DbConnection& db)
    {
        result = SaveResult{};
        auto rows = db.Query(
            "SELECT p.counter, p.day_number, p.diamonds, p.saved_at,"
            " (SELECT COALESCE(SUM(l.diamonds), 0) FROM diamond_ledger l WHERE l.player_id = p.id"
            " AND l.seq > p.ledger_seq),"
            " (SELECT COALESCE(MAX(l.seq), p.ledger_seq) FROM diamond_ledger l WHERE l.player_id = p.id"
            " AND l.seq > p.ledger_seq),"
            " (SELECT h.saved_at FROM save_history h WHERE h.player_id = p.id AND h.slot = $3), p.ledger_seq"
            " FROM players p WHERE p.id = $1 AND p.hash_digest = $2",
            {id, digest, DaySlot(now)});
        if (rows.empty())
        {
            result.check = Check::UnknownPlayer;
            return false;
        }
        const auto& row = rows.front();
        const std::int64_t current = AsInt(row[0]);
        if (counter != current)
        {
            result.check = counter < current ? Check::StaleCounter : Check::WrongCounter;
            return false;
        }
        // The day's slot is written by the day's first save only; the others leave that row alone (the
        // upsert checks again, for two first saves at once).
        dayDue = IsNull(row[6]) || AsInt(row[6]) / 86400 < now / 86400;
        memo = SaveMemo{counter, AsInt(row[1]), options.diamonds,
                        now,     AsInt(row[7]), dayDue ? now / 86400 : AsInt(row[6]) / 86400};
        if (postgres)
        {
            params[9] = static_cast<std::int64_t>(dayDue ? 1 : 0);
        }
        if (!options.check)
        {
            return true;
        }
        SaveContext context;
        context.dayNumber = AsInt(row[1]);
        if (!IsNull(row[2]))
        {
            context.lastDiamonds = AsInt(row[2]);
        }
        if (!IsNull(row[3]))
        {
            context.savedAt = AsInt(row[3]);
        }
        context.credited = AsInt(row[4]);
        params[6] = AsInt(row[5]);
        memo.ledgerSeq = AsInt(row[5]);
        result.invalid = options.check(context, result.diamondsFlagged);
        if (!result.invalid.empty())
        {
            result.check = Check::Invalid;
            return false;
        }
        return true;
    };
    if (postgres && SaveOnMemo(id, counter, now, options, params, result))
    {
        return result;
    }
    if (postgres)
    {
        // Two round trips: the read above, then one statement that writes the session, its history slots
        // and answers whether a purchase waits, all committed together. The counter is checked again in the
        // write, so a play session begun in between still refuses the save.
        _db.Autocommit(
            [&](DbConnection& db)
            {
                if (!checked(db))
                {
                    return;
                }
                auto rows = db.Query(kSaveWrite, params);
                if (rows.empty())
                {
                    result.check = Check::WrongCounter;
                    return;
                }
                result.check = Check::Ok;
                result.donateWaiting = AsInt(rows.front()[1]) != 0;
                memo.saves = AsInt(rows.front()[0]);
                Remember(id, memo);
            });
        return result;
    }
    _db.Transact(
        [&](DbConnection& db)
        {
            if (!checked(db))
            {
                return;
            }
            // The counter is checked again in the write itself: it cannot move between the two statements.
            // With a history the session goes into its ring slot only; the row keeps the save's number.
            auto changed = db.Query(options.history > 0 ? kRowWriteKeptInHistory : kRowWrite, params);
            if (changed.empty())
            {
                result.check = Check::WrongCounter;
                return;
            }
            result.check = Check::Ok;
            if (options.history > 0)
            {
                const std::int64_t saveNo = AsInt(changed.front()[0]);
                db.Execute(kHistoryUpsert,
                           {params[2], saveNo % options.history, saveNo, params[1], params[0], ""});
                if (dayDue)
                {
                    db.Execute(kDayUpsert, {params[2], DaySlot(now), saveNo, params[1], params[0]});
                }
                if (saveNo % kTrimEvery == 0)
                {
                    // Ring slots beyond a lowered --history.
                    db.Execute("DELETE FROM save_history WHERE player_id = $1 AND slot >= $2",
                               {params[2], static_cast<std::int64_t>(options.history)});
                }
            }
            auto waiting = db.Query(
                "SELECT 1 FROM purchases WHERE player_id = $1 AND credited_at IS NULL LIMIT 1", byPlayer);
            result.donateWaiting = !waiting.empty();
        });
    return result;
}

GameStore::SaveResult GameStore::Save(const std::string& id, const std::string& hash, std::int64_t counter,
                                      std::string session, std::int64_t now)
{
    return Save(id, hash, counter, std::move(session), now, SaveOptions{});
}

std::vector<GameStore::HistoryEntry> GameStore::History(const std::string& playerId)
{
    std::vector<HistoryEntry> entries;
    _db.Transact(
        [&](DbConnection& db)
        {
            entries.clear();
            auto rows = db.Query(
                "SELECT save_no, saved_at, LENGTH(session), note FROM save_history WHERE player_id = $1"
                " ORDER BY saved_at DESC, save_no DESC, slot DESC",
                {playerId});
            for (const auto& row : rows)
            {
                // A save may sit in the ring and in its day's slot: listed once.
                const std::int64_t saveNo = AsInt(row[0]);
                if (entries.empty() || entries.back().id != saveNo || entries.back().savedAt != AsInt(row[1]))
                {
                    entries.push_back({saveNo, AsInt(row[1]), AsInt(row[2]), AsText(row[3])});
                }
            }
        });
    return entries;
}

std::optional<std::string> GameStore::HistorySession(const std::string& playerId, std::int64_t saveId)
{
    std::optional<std::string> session;
    _db.Transact(
        [&](DbConnection& db)
        {
            session.reset();
            auto rows =
                db.Query("SELECT session FROM save_history WHERE player_id = $1 AND save_no = $2 LIMIT 1",
                         {playerId, saveId});
            if (!rows.empty())
            {
                session = AsText(rows.front()[0]);
            }
        });
    return session;
}

bool GameStore::Restore(const std::string& playerId, std::int64_t saveId, std::int64_t now, int history)
{
    bool restored = false;
    _db.Transact(
        [&](DbConnection& db)
        {
            auto rows =
                db.Query("SELECT session FROM save_history WHERE player_id = $1 AND save_no = $2 LIMIT 1",
                         {playerId, saveId});
            restored = !rows.empty();
            if (!restored)
            {
                return;
            }
            // Without a history the row holds the session as well, as a save would.
            auto saves =
                db.Query("UPDATE players SET session = $1, saved_at = $2, diamonds = NULL, saves = saves + 1"
                         " WHERE id = $3 RETURNING saves",
                         {history > 0 ? DbValue(nullptr) : rows.front()[0], now, playerId});
            // The restore is itself a save of the history, so it can be undone the same way.
            const std::int64_t saveNo = AsInt(saves.front()[0]);
            db.Execute(kHistoryUpsert, {playerId, saveNo % std::max(history, 1), saveNo, now, rows.front()[0],
                                        "restored from " + std::to_string(saveId)});
        });
    return restored;
}

std::int64_t GameStore::StoredSchemaVersion()
{
    std::int64_t version = 0;
    _db.Transact(
        [&](DbConnection& db)
        {
            auto exists = db.Query(
                _db.Kind() == Database::Dialect::Postgres
                    ? "SELECT 1 FROM information_schema.tables WHERE table_name = 'schema_migrations'"
                    : "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'schema_migrations'",
                {});
            if (exists.empty())
            {
                version = 0;
                return;
            }
            auto rows = db.Query("SELECT COALESCE(MAX(version), 0) FROM schema_migrations", {});
            version = AsInt(rows.front()[0]);
        });
    return version;
}

GameStore::DayResult GameStore::NewDay(const std::string& id, const std::string& hash, std::int64_t counter,
                                       std::int64_t now, const DayRule& rule)
{
    DayResult result;
    const std::string digest = Crypto::Sha256Hex(hash);
    _db.Transact(
        [&](DbConnection& db)
        {
            result = DayResult{};
            auto rows = db.Query(std::string("SELECT counter, daily, next_day_at, created_at FROM players"
                                             " WHERE id = $1 AND hash_digest = $2") +
                                     ForUpdate(),
                                 {id, digest});
            if (rows.empty())
            {
                return;
            }
            const auto& row = rows.front();
            const std::int64_t current = AsInt(row[0]);
            result.check = counter < current    ? Check::StaleCounter
                           : counter == current ? Check::Ok
                                                : Check::WrongCounter;
            result.daily = AsInt(row[1]);
            result.nextDayAt = AsInt(row[2]);
            if (result.check != Check::Ok || now + rule.tolerance < result.nextDayAt)
            {
                return;
            }
            const std::int64_t createdAt = AsInt(row[3]);
            result.daily = result.daily % 7 + 1;
            // The new boundary lies beyond the tolerance from now, so the day just claimed cannot be claimed
            // twice.
            result.nextDayAt = rule.NextAfter(std::max(now + rule.tolerance, result.nextDayAt), createdAt);
            result.advanced = true;
            db.Execute(
                "UPDATE players SET daily = $1, day_number = day_number + 1, next_day_at = $2 WHERE id = $3",
                {result.daily, result.nextDayAt, id});
        });
    return result;
}

bool GameStore::TakeNewbieReward(const std::string& hash, std::int64_t now)
{
    bool found = false;
    _db.Transact(
        [&](DbConnection& db)
        {
            auto rows = db.Query("SELECT id, day_number, daily FROM players WHERE hash_digest = $1",
                                 {Crypto::Sha256Hex(hash)});
            found = !rows.empty();
            if (!found)
            {
                return;
            }
            const auto taken =
                db.Execute("INSERT INTO newbie_rewards (player_id, day_number, taken_at) VALUES ($1, $2, $3)"
                           " ON CONFLICT (player_id, day_number) DO NOTHING",
                           {rows.front()[0], rows.front()[1], now});
            const std::int64_t daily = std::clamp<std::int64_t>(AsInt(rows.front()[2]), 1, 7);
            const int diamonds = SaveRules::kNewcomerDiamonds[static_cast<std::size_t>(daily - 1)];
            if (taken > 0 && diamonds > 0)
            {
                db.Execute("INSERT INTO diamond_ledger (player_id, at, diamonds, source) VALUES ($1, $2, $3, "
                           "'newcomer')",
                           {rows.front()[0], now, static_cast<std::int64_t>(diamonds)});
            }
        });
    return found;
}

GameStore::PurchaseResult GameStore::RecordPurchase(const std::string& id, const std::string& hash,
                                                    std::int64_t counter, const std::string& transactionId,
                                                    int packId, int diamonds, std::int64_t purchaseTime,
                                                    std::int64_t now)
{
    PurchaseResult result;
    const std::string digest = Crypto::Sha256Hex(hash);
    _db.Transact(
        [&](DbConnection& db)
        {
            result = PurchaseResult{};
            result.check = Authenticate(db, id, digest, counter, false);
            if (result.check != Check::Ok)
            {
                return;
            }
            auto inserted =
                db.Query("INSERT INTO purchases (transaction_id, player_id, pack_id, diamonds, purchase_time,"
                         " confirmed_at) VALUES ($1, $2, $3, $4, $5, $6)"
                         " ON CONFLICT (transaction_id) DO NOTHING RETURNING seq",
                         {transactionId, id, static_cast<std::int64_t>(packId),
                          static_cast<std::int64_t>(diamonds), purchaseTime, now});
            if (!inserted.empty())
            {
                result.outcome = PurchaseOutcome::Accepted;
                return;
            }
            auto owner =
                db.Query("SELECT player_id FROM purchases WHERE transaction_id = $1", {transactionId});
            result.outcome = !owner.empty() && AsText(owner.front()[0]) == id ? PurchaseOutcome::Replayed
                                                                              : PurchaseOutcome::OtherPlayer;
        });
    return result;
}

GameStore::DonationResult GameStore::TakeDonation(const std::string& id, const std::string& hash,
                                                  std::int64_t counter, std::int64_t now)
{
    DonationResult result;
    const std::string digest = Crypto::Sha256Hex(hash);
    const bool postgres = _db.Kind() == Database::Dialect::Postgres;
    _db.Transact(
        [&](DbConnection& db)
        {
            result = DonationResult{};
            result.check = Authenticate(db, id, digest, counter, false);
            if (result.check != Check::Ok)
            {
                return;
            }
            // The outer "credited_at IS NULL" makes a row that a concurrent call just credited match nothing.
            auto rows = db.Query(
                std::string("UPDATE purchases SET credited_at = $1 WHERE seq = (SELECT seq FROM purchases"
                            " WHERE player_id = $2 AND credited_at IS NULL ORDER BY seq LIMIT 1") +
                    (postgres ? " FOR UPDATE SKIP LOCKED" : "") +
                    ") AND credited_at IS NULL RETURNING pack_id, diamonds",
                {now, id});
            if (!rows.empty())
            {
                result.packId = static_cast<int>(AsInt(rows.front()[0]));
                result.diamonds = static_cast<int>(AsInt(rows.front()[1]));
                db.Execute(
                    "INSERT INTO diamond_ledger (player_id, at, diamonds, source) VALUES ($1, $2, $3, $4)",
                    {id, now, static_cast<std::int64_t>(result.diamonds),
                     "pack " + std::to_string(result.packId)});
            }
        });
    return result;
}

} // namespace Orvelle::Server
