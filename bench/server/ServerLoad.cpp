// Load program for the game server: starts orvelle-server, makes 64 players and has 64 keep-alive clients
// autosave a realistic session (three farms, 50 animals, about 20 KB) as fast as answers come, then prints
// saves per second, per CPU second (the server's, and the database's processes too for a local PostgreSQL),
// p50/p99/max latency, and the raw rate of the same durable upsert done directly on the same database by one
// connection (SQLite) or 64 connections (PostgreSQL). Every save's body differs from the last, as a real
// autosave's does (a database may skip rewriting an unchanged row, and then it syncs nothing), every raw
// statement's result is checked, and the syncs are counted: those of the raw SQLite upserts exactly, those of
// PostgreSQL as it counts its WAL syncs (pg_stat_wal), and the flushes the disk completed during the server's
// run (the whole disk's, so other programs count).
// PostgreSQL also gets a second raw rate: the rows a save writes (the session and its history slot) in one
// statement, the database's own cost of a save with nothing of the server around it.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include "LoadSession.h"
#include "server/Crypto.h"
#include "server/Database.h"
#include "server/DbConnection.h"
#include "server/PostgresDatabase.h"

// Sets the rate of saves over HTTP against the rate the database reaches with the server taken
// away. main starts the server, makes the players through it, runs the client threads for a timed
// window and stops the server; after that RawSqliteRate or RawPostgresRate writes to the same
// players' rows directly. StampedSession makes the differing bodies for both parts. SyncCounter
// counts SQLite's syncs from inside its file layer, while PostgresProbe reads PostgreSQL's own
// counters and its processes' CPU time. Those counters are running totals, so each figure is a
// difference of two readings, and the second waits until the other backends have exited.
extern char** environ;

namespace
{

using Json = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;
// Sets the number of players, of HTTP client threads and of raw PostgreSQL connections together,
// so that each thread has a player's row to itself. The printed texts spell out "64 connections",
// so they have to change with it.
constexpr int kClients = 64;

using Player = Orvelle::Bench::LoadPlayer;

// /proc/PID/stat, or nothing when the process is gone (a backend may exit while it is read).
std::string ProcStat(pid_t pid)
{
    std::string text;
    // A process can end between being listed and being opened; the failed open then gives an empty
    // text, which the callers take as "gone".
    const int fd = ::open(("/proc/" + std::to_string(pid) + "/stat").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
    {
        return text;
    }
    char buffer[4096];
    // Reads until the end of the file or an error, as one read need not return the whole line.
    for (ssize_t n = 0; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
    {
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
}

// CPU seconds, user and system, that one process has used so far, or 0 when it is gone. main takes
// the difference of two calls while the server is still running, since its /proc entry goes away
// with it.
double CpuSeconds(pid_t pid)
{
    const std::string text = ProcStat(pid);
    // The last ')' ends the command name, which may contain spaces and parentheses of its own; two
    // characters on, the state field begins.
    auto close = text.rfind(')');
    if (close == std::string::npos || close + 2 > text.size())
    {
        return 0;
    }
    std::vector<std::string> fields;
    std::string field;
    for (char c : text.substr(close + 2))
    {
        if (c == ' ')
        {
            fields.push_back(field);
            field.clear();
        }
        else
        {
            field += c;
        }
    }
    // utime and stime are fields 14 and 15 of the line, 12 and 13 after the command name.
    return (std::stod(fields[11]) + std::stod(fields[12])) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Picks the element at p times the size after sorting: of 200 values 0.99 takes index 198, the
// second largest. The sort changes the caller's list, and main depends on that when it takes the
// last element as the slowest save.
double Percentile(std::vector<double>& values, double p)
{
    if (values.empty())
    {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1,
                           static_cast<std::size_t>(p * static_cast<double>(values.size())))];
}

// Fields of /proc/PID/stat after the command name (0-based: state is 0, the parent 1, utime 11, stime 12,
// the waited-for children's times 13 and 14); empty when the process is gone.
std::vector<std::string> StatFields(pid_t pid)
{
    const std::string text = ProcStat(pid);
    const auto close = text.rfind(')');
    std::vector<std::string> fields;
    if (close == std::string::npos || close + 2 > text.size())
    {
        return fields;
    }
    // For "4242 (postgres: a b) S 4200 ..." the list starts with "S" and "4200", so the parent is
    // at index 1 whatever the name contains.
    std::istringstream rest(text.substr(close + 2));
    for (std::string field; rest >> field;)
    {
        fields.push_back(field);
    }
    return fields;
}

// CPU seconds of one PostgreSQL cluster: its postmaster (with the backends that have exited, which it waited
// for) and every process it started. Other clusters on the machine (other test runs) do not count.
double ClusterCpuSeconds(pid_t postmaster)
{
    const double tick = static_cast<double>(sysconf(_SC_CLK_TCK));
    auto own = StatFields(postmaster);
    // The highest index read below is 14, so 15 fields are needed; a postmaster that is gone or
    // unknown gives 0.
    if (own.size() < 15)
    {
        return 0;
    }
    // The children's times, 13 and 14, hold the CPU of backends that have exited and been waited
    // for. Without them a backend's work would vanish from the total when its connection closes,
    // and a difference of two readings could come out too small.
    double total = (std::stod(own[11]) + std::stod(own[12]) + std::stod(own[13]) + std::stod(own[14])) / tick;
    DIR* proc = opendir("/proc");
    if (!proc)
    {
        return total;
    }
    while (dirent* entry = readdir(proc))
    {
        const pid_t pid = static_cast<pid_t>(std::atoi(entry->d_name));
        // Drops entries of /proc that are not numbers, for which atoi gives 0, and the postmaster,
        // which is in the total already.
        if (pid <= 0 || pid == postmaster)
        {
            continue;
        }
        auto fields = StatFields(pid);
        // PostgreSQL's backends and helpers are direct children of the postmaster, so comparing
        // the parent is enough to keep other clusters out.
        if (fields.size() > 12 && std::atoi(fields[1].c_str()) == postmaster)
        {
            total += (std::stod(fields[11]) + std::stod(fields[12])) / tick;
        }
    }
    closedir(proc);
    return total;
}

// What a PostgreSQL cluster on this machine tells about itself: its postmaster (the parent of the backend
// that answers) and its WAL counters.
struct PostgresProbe
{
    // Opens a pool of one connection, asks the backend for its process id and looks up that
    // process's parent in /proc. Where no such process is found postmaster becomes 0 and Cpu
    // answers 0.
    explicit PostgresProbe(const std::string& url) : db(Orvelle::Server::Database::Open(url, 1))
    {
        db->Autocommit(
            [&](Orvelle::Server::DbConnection& c)
            {
                const auto backend =
                    static_cast<pid_t>(Orvelle::Server::AsInt(c.Query("SELECT pg_backend_pid()", {})[0][0]));
                auto fields = StatFields(backend);
                postmaster = fields.size() > 1 ? static_cast<pid_t>(std::atoi(fields[1].c_str())) : 0;
            });
    }
    // Holds running totals when it comes from Read and differences elsewhere. Read,
    // RawPostgresRate and main fill it by position, so the order of the fields must match those
    // lists.
    struct Wal
    {
        long syncs = 0;
        long bytes = 0;
        long pageImages = 0;
        long bufferWrites = 0; // data pages the backends had to write out themselves
    };
    Wal Read()
    {
        Wal wal;
        db->Autocommit(
            [&](Orvelle::Server::DbConnection& c)
            {
                // Both views have a single row, so joining them without a condition gives one row
                // with all four counters. wal_bytes is a numeric in PostgreSQL and is cast so that
                // it arrives as an integer.
                auto row = c.Query("SELECT w.wal_sync, w.wal_bytes::bigint, w.wal_fpi, b.buffers_backend"
                                   " FROM pg_stat_wal w, pg_stat_bgwriter b",
                                   {})[0];
                wal = {static_cast<long>(Orvelle::Server::AsInt(row[0])),
                       static_cast<long>(Orvelle::Server::AsInt(row[1])),
                       static_cast<long>(Orvelle::Server::AsInt(row[2])),
                       static_cast<long>(Orvelle::Server::AsInt(row[3]))};
            });
        return wal;
    }
    // Running total for the cluster, to be read twice and subtracted.
    double Cpu() const { return postmaster > 0 ? ClusterCpuSeconds(postmaster) : 0.0; }
    // Waits (5 s at most) until every other client's backend has exited: a backend hands over its counts as
    // it ends, a little after its client has gone.
    void AwaitOthersGone()
    {
        // 500 tries 10 ms apart. When the time is up it returns just the same, and the reading
        // that follows then lacks what the remaining backends had not yet handed over. Another
        // program connected to the same cluster makes it wait the full time.
        for (int i = 0; i < 500; ++i)
        {
            long others = 0;
            db->Autocommit(
                [&](Orvelle::Server::DbConnection& c)
                {
                    // The probe's own backend stays connected for the whole run and is left out by
                    // its pid; otherwise the count could not reach 0. Helpers have another
                    // backend_type and are not waited for.
                    others = static_cast<long>(Orvelle::Server::AsInt(
                        c.Query("SELECT count(*) FROM pg_stat_activity WHERE backend_type = 'client backend'"
                                " AND pid <> pg_backend_pid()",
                                {})[0][0]));
                });
            if (others == 0)
            {
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    // A single connection kept open for the life of the probe.
    std::unique_ptr<Orvelle::Server::Database> db;
    // 0 when the backend's parent could not be found. The initializer runs before the
    // constructor's body, so it does not undo the value set there.
    pid_t postmaster = 0;
};

// Flush requests completed by the disk that holds path (from /proc/diskstats); -1 when it cannot be told.
long DiskFlushes(const std::filesystem::path& path)
{
    struct stat info
    {
    };
    // st_dev of the path names the device its file system is on, and the loop looks for the line
    // with the same major and minor number.
    if (stat(path.c_str(), &info) != 0)
    {
        return -1;
    }
    std::ifstream in("/proc/diskstats");
    unsigned major = 0, minor = 0;
    std::string name;
    while (in >> major >> minor >> name)
    {
        std::string rest;
        std::getline(in, rest);
        if (major != ::major(info.st_dev) || minor != ::minor(info.st_dev))
        {
            continue;
        }
        std::vector<long> fields;
        std::istringstream numbers(rest);
        for (long value = 0; numbers >> value;)
        {
            // The numbers after the device name, counted from 0: 4 for reads, 4 for writes, 3 for
            // the queue and 4 for discards make 15, so the completed flushes are at index 15. A
            // shorter line has no flush count and gives -1.
            fields.push_back(value);
        }
        // reads 4, writes 4, in flight, io ms, weighted ms, discards 4, then flushes completed.
        return fields.size() > 15 ? fields[15] : -1;
    }
    // Reached when no line matches, as for a folder on tmpfs. main leaves the flush line out when
    // either reading is -1.
    return -1;
}

// The session with its save time set to stamp: no two saves send the same body.
class StampedSession
{
public:
    // Cuts the text once around the 0 of the save time, so that making a body in the timed loops
    // is a mere joining of three strings. It needs the text as LoadSession::Make dumps it, with no
    // space after the colon and a save time of 0, and ends the program when that is not found.
    explicit StampedSession(const std::string& session)
    {
        const std::string key = R"("SaveTime":0)";
        const auto at = session.find(key);
        if (at == std::string::npos)
        {
            std::fprintf(stderr, "the load session has no save time\n");
            std::exit(1);
        }
        // The head keeps the key and its colon and the tail starts behind the 0, so With(17)
        // yields "SaveTime":17 and leaves the rest as it was.
        _head = session.substr(0, at) + R"("SaveTime":)";
        _tail = session.substr(at + key.size());
    }
    // Changes nothing in the object, so the threads of RawPostgresRate can share one.
    std::string With(long stamp) const { return _head + std::to_string(stamp) + _tail; }

private:
    std::string _head, _tail;
};

// SQLite's default file system with every sync counted.
struct SyncCounter
{
    // Static, because SQLite calls plain functions that carry no object of ours. The count covers
    // all files opened through this file system, so readers take a difference.
    static inline std::atomic<long> syncs{0};
    // The default file system, to which the calls below are handed on. Register sets it, and Open
    // needs it.
    static inline sqlite3_vfs* base = nullptr;
    static inline sqlite3_vfs vfs{};
    static inline sqlite3_io_methods methods{};
    // SQLite allocates the memory and passes it around as sqlite3_file*, so header must stay the
    // first member for the casts to File* to hold.
    struct File
    {
        sqlite3_file header;
        sqlite3_file* real; // the base file system's file, right after this one
    };
    static int Close(sqlite3_file* f)
    {
        auto* file = reinterpret_cast<File*>(f);
        // The base file has methods when its open got far enough to need closing; with none there
        // is nothing to close.
        return file->real->pMethods ? file->real->pMethods->xClose(file->real) : SQLITE_OK;
    }
    // Like the other forwarding functions, it finds the real file behind the wrapper and calls
    // that file's own method with it. Passing f on instead would make the base read our File as
    // its own, larger structure.
    static int Read(sqlite3_file* f, void* b, int n, sqlite3_int64 o)
    {
        auto* r = reinterpret_cast<File*>(f)->real;
        return r->pMethods->xRead(r, b, n, o);
    }
    static int Write(sqlite3_file* f, const void* b, int n, sqlite3_int64 o)
    {
        auto* r = reinterpret_cast<File*>(f)->real;
        return r->pMethods->xWrite(r, b, n, o);
    }
    static int Truncate(sqlite3_file* f, sqlite3_int64 size)
    {
        auto* r = reinterpret_cast<File*>(f)->real;
        return r->pMethods->xTruncate(r, size);
    }
    static int Sync(sqlite3_file* f, int flags)
    {
        // Counted before the call, so a sync that fails is in the number as well.
        ++syncs;
        auto* r = reinterpret_cast<File*>(f)->real;
        return r->pMethods->xSync(r, flags);
    }
    static int FileSize(sqlite3_file* f, sqlite3_int64* size)
    {
        auto* r = reinterpret_cast<File*>(f)->real;
        return r->pMethods->xFileSize(r, size);
    }
    static int Lock(sqlite3_file* f, int l)
    {
        auto* r = reinterpret_cast<File*>(f)->real;
        return r->pMethods->xLock(r, l);
    }
    static int Unlock(sqlite3_file* f, int l)
    {
        auto* r = reinterpret_cast<File*>(f)->real;
        return r->pMethods->xUnlock(r, l);
    }
    static int CheckReservedLock(sqlite3_file* f, int* out)
    {
        auto* r = reinterpret_cast<File*>(f)->real;
        return r->pMethods->xCheckReservedLock(r, out);
    }
    static int FileControl(sqlite3_file* f, int op, void* arg)
    {
        auto* r = reinterpret_cast<File*>(f)->real;
        return r->pMethods->xFileControl(r, op, arg);
    }
    static int SectorSize(sqlite3_file* f)
    {
        auto* r = reinterpret_cast<File*>(f)->real;
        return r->pMethods->xSectorSize(r);
    }
    static int DeviceCharacteristics(sqlite3_file* f)
    {
        auto* r = reinterpret_cast<File*>(f)->real;
        return r->pMethods->xDeviceCharacteristics(r);
    }
    // The four Shm functions give SQLite the shared memory that its WAL mode works with across
    // connections; RawSqliteRate switches to that mode.
    static int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out)
    {
        auto* r = reinterpret_cast<File*>(f)->real;
        return r->pMethods->xShmMap(r, region, size, extend, out);
    }
    static int ShmLock(sqlite3_file* f, int offset, int n, int flags)
    {
        auto* r = reinterpret_cast<File*>(f)->real;
        return r->pMethods->xShmLock(r, offset, n, flags);
    }
    static void ShmBarrier(sqlite3_file* f)
    {
        auto* r = reinterpret_cast<File*>(f)->real;
        r->pMethods->xShmBarrier(r);
    }
    static int ShmUnmap(sqlite3_file* f, int deleteFlag)
    {
        auto* r = reinterpret_cast<File*>(f)->real;
        return r->pMethods->xShmUnmap(r, deleteFlag);
    }
    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags)
    {
        auto* file = reinterpret_cast<File*>(f);
        // The base's file lives in the same allocation, directly after ours. Register has asked
        // for enough room for both.
        file->real = reinterpret_cast<sqlite3_file*>(file + 1);
        // Cleared first, because the memory is not ours to trust: Close tests this pointer, and
        // the base may fail before it sets one.
        file->real->pMethods = nullptr;
        // The base gets its own sqlite3_vfs and not the copy, so it works with the structure it
        // was registered with.
        const int rc = base->xOpen(base, name, file->real, flags, outFlags);
        // Null methods tell SQLite that no file is open and that xClose is not to be called for
        // it.
        f->pMethods = rc == SQLITE_OK ? &methods : nullptr;
        return rc;
    }
    // Registers the counting file system under the name "counting".
    static void Register()
    {
        base = sqlite3_vfs_find(nullptr);
        // The copy keeps the base's functions for deleting, testing, sleeping and the like; what
        // differs is set below.
        vfs = *base;
        vfs.zName = "counting";
        // SQLite allocates szOsFile bytes per file: our File plus whatever the base needs. With
        // the base's size alone the real file would run past the end.
        vfs.szOsFile = static_cast<int>(sizeof(File)) + base->szOsFile;
        vfs.xOpen = Open;
        vfs.pNext = nullptr;
        // Version 2 stands for the basic methods plus shared memory. The two nulls at the end are
        // the memory-mapping methods of version 3, which SQLite does not call for version 2.
        methods = sqlite3_io_methods{2,
                                     Close,
                                     Read,
                                     Write,
                                     Truncate,
                                     Sync,
                                     FileSize,
                                     Lock,
                                     Unlock,
                                     CheckReservedLock,
                                     FileControl,
                                     SectorSize,
                                     DeviceCharacteristics,
                                     ShmMap,
                                     ShmLock,
                                     ShmBarrier,
                                     ShmUnmap,
                                     nullptr,
                                     nullptr};
        // The 0 keeps the present default in place, so connections use the counter when they ask
        // for "counting" by name.
        sqlite3_vfs_register(&vfs, 0);
    }
};

// What one raw run achieved. rate is successful writes per second, so failures lower it.
struct RawResult
{
    double rate = 0;
    long failures = 0; // statements that did not succeed or changed no row
    long syncs = -1;   // -1: not counted
    long upserts = 0;  // that succeeded
};

// An UPDATE, so the rows must be there already: main makes the players over HTTP first. A digest
// or counter that no longer matches changes no row, and the callers count that as a failure.
// SQLite and PostgreSQL share the text.
const char* kUpsert =
    "UPDATE players SET session = $1, saved_at = $2 WHERE id = $3 AND hash_digest = $4 AND counter = $5";

// The same durable write as a save, straight on the database: one transaction per upsert, each with a body
// of its own, every statement checked, every sync counted.
RawResult RawSqliteRate(const std::string& path, const std::vector<Player>& players,
                        const std::string& session, double seconds)
{
    RawResult result;
    // Has to come before the open, which asks for the file system by name.
    SyncCounter::Register();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, "counting") != SQLITE_OK)
    {
        // SQLite hands out a handle even when the open fails. It holds the message, so it is
        // closed after the printing.
        std::fprintf(stderr, "raw upsert: cannot open %s: %s\n", path.c_str(), sqlite3_errmsg(db));
        sqlite3_close(db);
        result.failures = 1;
        return result;
    }
    sqlite3_busy_timeout(db, 5000);
    // In WAL mode with synchronous=FULL SQLite syncs the log at every commit, which is what makes
    // the write durable and gives the sync count its meaning.
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", nullptr, nullptr, nullptr);
    std::string sql = kUpsert;
    // Turns $1 into ?1. For SQLite $1 is a name, while ?1 fixes the index that the bind calls
    // below use.
    std::replace(sql.begin(), sql.end(), '$', '?');
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
    {
        std::fprintf(stderr, "raw upsert: %s\n", sqlite3_errmsg(db));
        sqlite3_close(db);
        result.failures = 1;
        return result;
    }
    std::vector<std::string> digests;
    for (const auto& player : players)
    {
        // Digested ahead of time, so hashing takes nothing from the timed loop.
        digests.push_back(Orvelle::Server::Crypto::Sha256Hex(player.hash));
    }
    const StampedSession stamped(session);
    long count = 0;
    const long syncsBefore = SyncCounter::syncs;
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    const auto start = Clock::now();
    while (Clock::now() < end)
    {
        // Goes round the players in turn: with 64 of them, write 130 goes to index 2.
        const auto& player = players[count % players.size()];
        const std::string body = stamped.With(1000000000L + count);
        // Takes the write lock at the start, so waiting for another writer happens here and not in
        // the middle of the transaction.
        bool ok = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
        // SQLITE_STATIC makes SQLite keep the pointer without copying, so body, the ids and the
        // digests must live until the step is done; body does, to the end of this pass.
        sqlite3_bind_text(statement, 1, body.data(), static_cast<int>(body.size()), SQLITE_STATIC);
        sqlite3_bind_int64(statement, 2, std::time(nullptr));
        sqlite3_bind_text(statement, 3, player.id.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(statement, 4, digests[count % players.size()].c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_int64(statement, 5, player.counter);
        // ok stands on the right so that the step runs even after a failed BEGIN; the same order
        // below makes sure that COMMIT is tried. One failure anywhere leaves ok false.
        ok = sqlite3_step(statement) == SQLITE_DONE && ok;
        ok = sqlite3_changes(db) == 1 && ok;
        // A statement has to be reset before it can be bound again, and the next pass binds new
        // values.
        sqlite3_reset(statement);
        ok = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK && ok;
        if (!ok)
        {
            if (result.failures++ == 0)
            {
                std::fprintf(stderr, "raw upsert failed: %s\n", sqlite3_errmsg(db));
            }
            // Ends a transaction that a failed COMMIT may have left open; the next BEGIN would
            // fail inside it.
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        // Rises after failures too, so the stamps keep differing; the successes are count minus
        // failures.
        ++count;
    }
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    // Read before the connection is closed, because closing the last connection of a WAL database
    // can run a checkpoint with syncs of its own.
    result.syncs = SyncCounter::syncs - syncsBefore;
    sqlite3_finalize(statement);
    sqlite3_close(db);
    result.upserts = count - result.failures;
    result.rate = static_cast<double>(result.upserts) / elapsed;
    return result;
}

// The rows a save writes, straight on PostgreSQL in one statement: the player's row (which keeps no copy of
// the session when there is a history) and the session in its history ring slot.
const char* kUpsertWithHistory =
    "WITH saved AS (UPDATE players SET session = NULL, saved_at = $2 WHERE id = $3 AND hash_digest = $4"
    " AND counter = $5 RETURNING saves)"
    " INSERT INTO save_history (player_id, slot, save_no, saved_at, session, note)"
    " SELECT $3, $6::bigint, $7::bigint, $2, $1, '' FROM saved"
    " ON CONFLICT (player_id, slot) DO UPDATE SET save_no = excluded.save_no, saved_at = excluded.saved_at,"
    " session = excluded.session, note = excluded.note";

// PostgreSQL's figures over a stretch of work: its CPU and its WAL.
struct PostgresSpan
{
    double cpu = 0;
    // Differences between two readings, unlike what Read returns.
    PostgresProbe::Wal wal;
};

// How the raw PostgreSQL writes go: the upsert alone as one statement committed on its own, the same inside
// BEGIN and COMMIT (three round trips), or the session with its history slot as one statement.
enum class RawKind
{
    Statement,
    Transaction,
    WithHistory
};

// 64 connections each committing one write at a time, each with a body of its own; a statement that fails or
// changes no row counts as failed.
RawResult RawPostgresRate(const std::string& url, const std::vector<Player>& players,
                          const std::string& session, double seconds, RawKind kind, PostgresProbe& probe,
                          PostgresSpan& span)
{
    // As many connections as threads, so that no thread waits for another's to come free.
    auto db = Orvelle::Server::Database::Open(url, kClients);
    const StampedSession stamped(session);
    std::atomic<long> count{0};
    std::atomic<long> failures{0};
    std::atomic<bool> go{false};
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    // A plain variable: it is written before go is set and read after a thread has seen go, and
    // that order on the atomic makes the value visible to the threads.
    Clock::time_point end;
    for (int t = 0; t < kClients; ++t)
    {
        threads.emplace_back(
            [&, t]
            {
                // With as many players as threads each thread updates a row of its own, and row
                // locks do not hold the writes up.
                const auto& player = players[t % players.size()];
                const std::string digest = Orvelle::Server::Crypto::Sha256Hex(player.hash);
                // Every connection open before the clock starts.
                db->Autocommit([](Orvelle::Server::DbConnection& c) { c.Query("SELECT 1", {}); });
                // Raised after the first query, so when all are counted every connection is known
                // to work.
                ++ready;
                while (!go)
                {
                    std::this_thread::yield();
                }
                long n = 0;
                while (Clock::now() < end)
                {
                    // Gives each thread a range of 100 million stamps: thread 3 at n = 7 sends
                    // 1300000007. Thread 63 starts at 7300000000, which needs a 64-bit long.
                    const std::string body = stamped.With(1000000000L + t * 100000000L + n);
                    // The order is that of $1 to $5 in both statements; the two appended below are
                    // $6 and $7.
                    std::vector<Orvelle::Server::DbValue> params{
                        body, static_cast<std::int64_t>(std::time(nullptr)), player.id, digest,
                        static_cast<std::int64_t>(player.counter)};
                    const bool withHistory = kind == RawKind::WithHistory;
                    if (withHistory)
                    {
                        // The slot and the save number of a ring of 20: write 45 goes to slot 5
                        // and replaces write 25. Early writes insert rows, later ones overwrite
                        // them.
                        params.emplace_back(static_cast<std::int64_t>(n % 20));
                        params.emplace_back(static_cast<std::int64_t>(n));
                    }
                    ++n;
                    bool ok = false;
                    try
                    {
                        // Execute's count must be 1. In the statement with history it is the row
                        // written to save_history, which exists just when the UPDATE found its
                        // player.
                        const auto write = [&](Orvelle::Server::DbConnection& c)
                        { ok = c.Execute(withHistory ? kUpsertWithHistory : kUpsert, params) == 1; };
                        kind == RawKind::Transaction ? db->Transact(write) : db->Autocommit(write);
                    }
                    catch (const std::exception& e)
                    {
                        // Meant to print the first error alone; threads that fail at the same
                        // moment may each print theirs. A write that changes no row throws nothing
                        // and is counted without a message.
                        if (failures == 0)
                        {
                            std::fprintf(stderr, "raw upsert failed: %s\n", e.what());
                        }
                        // write may have set ok before the commit threw, so it is taken back here.
                        ok = false;
                    }
                    // Picks one of the two atomics and raises it, so each write is counted exactly
                    // once.
                    ++(ok ? count : failures);
                }
            });
    }
    while (ready < kClients)
    {
        std::this_thread::yield();
    }
    // Read after all connections are open and before any thread may write, so connecting is not
    // part of the figures.
    const auto walBefore = probe.Read();
    const double cpuBefore = probe.Cpu();
    const auto start = Clock::now();
    end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    go = true;
    for (auto& thread : threads)
    {
        thread.join();
    }
    // Taken after the joins, so it includes the writes that were begun before the end and finished
    // after it.
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    db.reset(); // its backends exit and hand PostgreSQL their counts
    probe.AwaitOthersGone();
    // By now the backends have exited, and their CPU time is in the postmaster's waited-for
    // children, where ClusterCpuSeconds finds it.
    span.cpu = probe.Cpu() - cpuBefore;
    const auto walAfter = probe.Read();
    span.wal = {walAfter.syncs - walBefore.syncs, walAfter.bytes - walBefore.bytes,
                walAfter.pageImages - walBefore.pageImages, walAfter.bufferWrites - walBefore.bufferWrites};
    RawResult result;
    result.upserts = count;
    result.rate = static_cast<double>(count) / elapsed;
    result.failures = failures;
    result.syncs = span.wal.syncs;
    return result;
}

// Prints WAL differences per write: 3200 syncs for 64000 saves are 0.050 per save. Values below 1
// arise when PostgreSQL commits several transactions with one sync.
void PrintWal(const PostgresProbe::Wal& wal, long writes, const char* unit = "save")
{
    // With no writes at all the divisor is 1, so the totals are printed in place of a division by
    // zero.
    const double n = writes > 0 ? static_cast<double>(writes) : 1.0;
    std::printf("  WAL: %ld syncs (%.3f per %s), %.1f KB per %s, %.2f full-page images per %s, %.2f data "
                "pages written by backends per %s\n",
                wal.syncs, static_cast<double>(wal.syncs) / n, unit,
                static_cast<double>(wal.bytes) / n / 1024.0, unit, static_cast<double>(wal.pageImages) / n,
                unit, static_cast<double>(wal.bufferWrites) / n, unit);
}

} // namespace

int main(int argc, char** argv)
{
    Orvelle::Server::PostgresDatabase::Register();
    double seconds = 5;
    std::string database;
    // These stay text, as they are handed to the server's command line unchanged.
    std::string threads = "128";
    std::string dbConnections = "64";
    std::string history = "20";
    std::string program = ORVELLE_SERVER_PROGRAM;
    for (int i = 1; i < argc; ++i)
    {
        const std::string flag = argv[i];
        // --help returns 0; another flag standing last, without its value, prints the same text
        // and returns 1.
        if (flag == "--help" || i + 1 >= argc)
        {
            std::printf(
                "server_load [--seconds N] [--database URL] [--threads N] [--db-connections N] "
                "[--history N] [--server PROGRAM]\n"
                "  --database   sqlite:PATH or a PostgreSQL URL (default: SQLite in a temporary folder)\n"
                "  the rest are handed to orvelle-server (defaults here: 128 workers, 64 database "
                "connections, 20 saves of history)\n"
                "  --server     another orvelle-server to measure (an older build, to compare)\n");
            return flag == "--help" ? 0 : 1;
        }
        const std::string value = argv[++i];
        if (flag == "--seconds")
        {
            seconds = std::stod(value);
        }
        else if (flag == "--database")
        {
            database = value;
        }
        else if (flag == "--threads")
        {
            threads = value;
        }
        else if (flag == "--db-connections")
        {
            dbConnections = value;
        }
        else if (flag == "--history")
        {
            history = value;
        }
        else if (flag == "--server")
        {
            program = value;
        }
        else
        {
            std::fprintf(stderr, "unknown flag %s (see --help)\n", flag.c_str());
            return 1;
        }
    }
    const auto dir = std::filesystem::temp_directory_path() / ("orvelle-load-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    // Decides the whole course below: with SQLite there is no probe and one raw run, otherwise a
    // probe and three.
    const bool sqlite = database.empty();
    if (sqlite)
    {
        // The prefix has seven characters, which substr(7) takes off again for the raw run.
        database = "sqlite:" + (dir / "server.sqlite").string();
    }
    const std::string portFile = (dir / "port").string();
    std::vector<std::string> args = {program,
                                     "--port",
                                     "0",
                                     "--port-file",
                                     portFile,
                                     "--database",
                                     database,
                                     "--store-key",
                                     "load-test-key",
                                     "--defs",
                                     std::string(ORVELLE_SOURCE_DATA_DIR) + "/DefsFacade.json",
                                     "--ip-rate",
                                     "0",
                                     "--player-rate",
                                     "0",
                                     "--log-level",
                                     "warn",
                                     "--threads",
                                     threads,
                                     "--db-connections",
                                     dbConnections,
                                     "--history",
                                     history};
    // The pointers go into args, which therefore must not change until the server has been
    // started.
    std::vector<char*> argvServer;
    for (auto& arg : args)
    {
        argvServer.push_back(arg.data());
    }
    argvServer.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argvServer.data(), environ) != 0)
    {
        std::fprintf(stderr, "cannot start %s\n", program.c_str());
        return 1;
    }
    int port = 0;
    // Up to 500 waits of 20 ms, 10 s in all. A failed read leaves port at 0, and the loop goes on.
    for (int i = 0; i < 500 && port == 0; ++i)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::ifstream in(portFile);
        in >> port;
    }
    if (port == 0)
    {
        std::fprintf(stderr, "the server did not start\n");
        kill(pid, SIGKILL);
        return 1;
    }

    std::vector<Player> players(kClients);
    {
        httplib::Client client("127.0.0.1", port);
        // One request brings the hash, the next the id and counter. The raw runs need them too,
        // since kUpsert matches a row by all three.
        for (auto& player : players)
        {
            auto check = client.Post("/checkUser", R"({"data":""})", "application/json");
            player.hash = Json::parse(check->body)["hash"];
            auto load = client.Post("/loadDataKelso", Json{{"hash", player.hash}}.dump(), "application/json");
            auto user = Json::parse(load->body)["Session"]["User"];
            player.id = user["Id"];
            player.counter = user["Counter"];
        }
    }
    // A fixed seed keeps types and volumes alike from run to run, so that two runs compare.
    std::mt19937 random(7);
    std::vector<std::string> sessions;
    for (const auto& player : players)
    {
        sessions.push_back(Orvelle::Bench::LoadSession::Make(player, random));
    }
    std::printf("session: %zu bytes (3 farms, 50 animals, 90 territories, 36 tasks); %d clients; %.0f s\n",
                sessions[0].size(), kClients, seconds);

    std::vector<StampedSession> stamped;
    for (const auto& session : sessions)
    {
        stamped.emplace_back(session);
    }
    // Shared by all clients, so no two saves get the same stamp. It starts at 1 because 0 is what
    // the unstamped session holds.
    std::atomic<long> nextStamp{1};
    std::atomic<bool> measuring{false};
    std::atomic<bool> counting{false}; // from the start of the measurement until the server stops
    // Divisor for the WAL figures. Those run until the server has stopped, so this count goes on
    // after the latency window has closed.
    std::atomic<long> counted{0};
    std::atomic<bool> done{false};
    std::atomic<long> failures{0};
    // A list for each client, so that the threads need no lock to append.
    std::vector<std::vector<double>> latencies(kClients);
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c)
    {
        clients.emplace_back(
            [&, c]
            {
                httplib::Client client("127.0.0.1", port);
                client.set_keep_alive(true);
                client.set_tcp_nodelay(true); // as the game's HTTP client does
                client.set_read_timeout(30, 0);
                while (!done)
                {
                    const auto start = Clock::now();
                    // Built after the clock has started, so the latency includes joining the body.
                    const std::string body = stamped[c].With(nextStamp++);
                    auto result = client.Post("/autoSaveKelso", body, "application/json; charset=UTF-8");
                    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                    // The answer must match to the letter; one with "donate":true is counted as
                    // failed too. Failures count from the first request on, the warm-up included.
                    if (!result || result->status != 200 ||
                        result->body != R"({"error":false,"donate":false})")
                    {
                        ++failures;
                        continue;
                    }
                    if (measuring)
                    {
                        latencies[c].push_back(ms);
                    }
                    if (counting)
                    {
                        ++counted;
                    }
                }
            });
    }
    std::unique_ptr<PostgresProbe> probe;
    if (!sqlite)
    {
        // Opened before the warm-up, so its own connecting falls outside the figures.
        probe = std::make_unique<PostgresProbe>(database);
    }
    std::this_thread::sleep_for(std::chrono::seconds(1)); // warm-up
    const double cpuBefore = CpuSeconds(pid);
    const double databaseCpuBefore = probe ? probe->Cpu() : 0.0;
    const auto walBefore = probe ? probe->Read() : PostgresProbe::Wal{};
    const long flushesBefore = DiskFlushes(dir);
    const auto start = Clock::now();
    counting = true;
    measuring = true;
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    measuring = false;
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    // Read right after the window and before the clients are stopped, so that the CPU time fits
    // the elapsed time.
    const double cpu = CpuSeconds(pid) - cpuBefore;
    const double databaseCpu = probe ? probe->Cpu() - databaseCpuBefore : 0.0;
    const long flushesAfter = DiskFlushes(dir);
    done = true;
    for (auto& client : clients)
    {
        client.join();
    }
    std::vector<double> all;
    for (auto& list : latencies)
    {
        all.insert(all.end(), list.begin(), list.end());
    }
    const double rate = static_cast<double>(all.size()) / elapsed;
    const double p50 = Percentile(all, 0.50);
    const double p99 = Percentile(all, 0.99);
    // The last element is the largest because Percentile has sorted the list; moving this line
    // above those calls would give an arbitrary save.
    const double slowest = all.empty() ? 0.0 : all.back();

    kill(pid, SIGTERM);
    int status = 0;
    // Returns once the server has exited. Its database connections are closed then, which the wait
    // below needs, and the raw runs have the database without it.
    waitpid(pid, &status, 0);
    // The server's backends have exited and handed PostgreSQL their counts: the WAL of every save since the
    // start of the measurement.
    PostgresProbe::Wal wal;
    if (probe)
    {
        probe->AwaitOthersGone();
        const auto after = probe->Read();
        wal = {after.syncs - walBefore.syncs, after.bytes - walBefore.bytes,
               after.pageImages - walBefore.pageImages, after.bufferWrites - walBefore.bufferWrites};
    }

    PostgresSpan rawSpan, transactionSpan, historySpan;
    // Runs for the same number of seconds on the rows the server left behind. The SQLite run takes
    // the bare path and the other the URL.
    const RawResult raw = sqlite ? RawSqliteRate(database.substr(7), players, sessions[0], seconds)
                                 : RawPostgresRate(database, players, sessions[0], seconds,
                                                   RawKind::Statement, *probe, rawSpan);
    RawResult rawTransaction, rawHistory;
    if (!sqlite)
    {
        rawTransaction = RawPostgresRate(database, players, sessions[0], seconds, RawKind::Transaction,
                                         *probe, transactionSpan);
        rawHistory = RawPostgresRate(database, players, sessions[0], seconds, RawKind::WithHistory, *probe,
                                     historySpan);
    }
    std::printf(
        "autosave over HTTP (every body differs): %.0f saves/s, p50 %.2f ms, p99 %.2f ms, max %.2f ms, "
        "%ld failed\n",
        rate, p50, p99, slowest, failures.load());
    // rate times elapsed is the number of saves in the window: 4000 saves/s over 5 s with 10 CPU
    // seconds are 2 cores and 2000 saves per CPU second.
    std::printf("server CPU: %.2f cores busy, %.0f saves per CPU second\n", cpu / elapsed,
                rate * elapsed / cpu);
    if (!sqlite)
    {
        std::printf("server and PostgreSQL CPU: %.2f cores busy, %.0f saves per CPU second\n",
                    (cpu + databaseCpu) / elapsed, rate * elapsed / (cpu + databaseCpu));
        // Uses counted and not the number of latencies, because the WAL covers the saves up to the
        // server's end.
        PrintWal(wal, counted);
    }
    if (flushesBefore >= 0 && flushesAfter >= 0)
    {
        std::printf("disk flushes during the HTTP run: %ld (%.2f per save; the whole disk's)\n",
                    flushesAfter - flushesBefore,
                    all.empty() ? 0.0
                                : static_cast<double>(flushesAfter - flushesBefore) /
                                      static_cast<double>(all.size()));
    }
    std::printf("raw durable upsert (%s, every body differs): %.0f upserts/s, %ld failed",
                sqlite ? "SQLite, one connection" : "PostgreSQL, 64 connections", raw.rate, raw.failures);
    if (raw.syncs >= 0)
    {
        std::printf(", %ld syncs (%.2f per upsert)", raw.syncs,
                    raw.upserts > 0 ? static_cast<double>(raw.syncs) / static_cast<double>(raw.upserts)
                                    : 0.0);
    }
    std::printf("\n");
    if (!sqlite)
    {
        // Prints the two lines that follow each of the three PostgreSQL runs, from the result and
        // span of the same run.
        const auto detail = [](const RawResult& result, const PostgresSpan& span)
        {
            std::printf("  %.0f writes per PostgreSQL CPU second\n",
                        span.cpu > 0 ? static_cast<double>(result.upserts) / span.cpu : 0.0);
            PrintWal(span.wal, result.upserts, "write");
        };
        detail(raw, rawSpan);
        std::printf("raw upsert in a transaction (BEGIN, UPDATE, COMMIT: three round trips): %.0f upserts/s, "
                    "%ld failed\n",
                    rawTransaction.rate, rawTransaction.failures);
        detail(rawTransaction, transactionSpan);
        std::printf(
            "raw session and history slot (PostgreSQL, 64 connections, one statement): %.0f writes/s, "
            "%ld failed\n",
            rawHistory.rate, rawHistory.failures);
        detail(rawHistory, historySpan);
    }
    // 3000 saves/s over HTTP against 10000 raw writes/s print as 30 %. A raw run without a success
    // gives 0 and no division by zero.
    const auto ratio = [&](const char* what, const RawResult& result)
    { std::printf("HTTP saves / %s: %.0f %%\n", what, result.rate > 0 ? 100.0 * rate / result.rate : 0.0); };
    ratio("raw upserts", raw);
    if (!sqlite)
    {
        ratio("raw upserts in a transaction", rawTransaction);
        ratio("raw session and history writes", rawHistory);
    }
    // Takes the error in place of an exception, so leftovers in the temporary folder do not change
    // the exit code.
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    return 0;
}
