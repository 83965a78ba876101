// Starting and stopping a game server.
#include "server/GameServer.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include "server/Crypto.h"
#include "server/Database.h"
#include "server/DatabaseError.h"
#include "server/GameService.h"
#include "server/GameStore.h"
#include "server/HttpServer.h"
#include "server/Log.h"
#include "server/LogRedaction.h"
#include "server/Metrics.h"
#include "server/PackageCatalog.h"
#include "server/RateLimiter.h"

namespace Orvelle::Server
{

namespace
{

// Assembles a server from its configuration and takes it apart again. Start builds the parts in
// the order they depend on each other: store key, packs, database and store, limiter, service,
// HTTP server. It binds the address on the caller's thread and serves on the listener thread. The
// _running flag decides whether Stop has anything to do, and teardown goes from the HTTP server
// down to the database, since each part refers to those below it. Here, a log level name that is
// not recognised counts as info.
Log::Level LevelOf(const std::string& name)
{
    if (name == "debug")
    {
        return Log::Level::Debug;
    }
    if (name == "warn")
    {
        return Log::Level::Warn;
    }
    if (name == "error")
    {
        return Log::Level::Error;
    }
    return Log::Level::Info;
}

// Writes path whole or not at all: a temporary file beside it, flushed to disk, then renamed over it.
bool WriteFileAtomically(const std::string& path, const std::string& text, std::string* error)
{
    // In the same folder as the target, because a rename replaces a file in one step only within
    // one file system.
    const std::string temporary = path + ".tmp";
    // The message is built before unlink, which may overwrite errno.
    const auto fail = [&](const char* step)
    {
        *error = std::string("cannot ") + step + " the port file " + path + ": " + std::strerror(errno);
        ::unlink(temporary.c_str());
        return false;
    };
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
    {
        *error = "cannot create the port file " + path + " (as " + temporary + "): " + std::strerror(errno);
        return false;
    }
    // write may take fewer bytes than asked, so each round continues at written; an interrupted
    // call took none and is simply repeated.
    for (std::size_t written = 0; written < text.size();)
    {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
        {
            continue;
        }
        if (n <= 0)
        {
            ::close(fd);
            return fail("write");
        }
        written += static_cast<std::size_t>(n);
    }
    // Without this flush a crash after the rename could leave the final name on a file whose
    // contents never reached the disk.
    if (::fsync(fd) != 0)
    {
        ::close(fd);
        return fail("flush");
    }
    // Some file systems report a failed write only on close, so this is checked while the old file
    // is still in place.
    if (::close(fd) != 0)
    {
        return fail("close");
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0)
    {
        return fail("rename the temporary file onto");
    }
    // The rename itself reaches the disk with the folder (some file systems cannot flush a folder: ignored).
    const auto slash = path.rfind('/');
    // "/run/port" gives "/run", "/port" gives "/", and a bare "port" gives ".".
    const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0)
    {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

} // namespace

GameServer::GameServer(ServerConfig config)
    : _config(std::move(config)), _metrics(std::make_unique<Metrics>())
{
}

GameServer::~GameServer()
{
    Stop();
}

std::string GameServer::Url() const
{
    const std::string host = _config.host == "0.0.0.0" ? "127.0.0.1" : _config.host;
    return "http://" + host + ":" + std::to_string(_port);
}

bool GameServer::Start(std::string* error)
{
    const auto fail = [&](const std::string& why)
    {
        if (error)
        {
            *error = why;
        }
        // The store was built on a reference to the database, so it goes first.
        _store.reset();
        _database.reset();
        return false;
    };
    Log::SetMinimum(LevelOf(_config.logLevel));
    if (_config.storeKey.empty())
    {
        if (!_config.dev)
        {
            return fail(
                "no store key: set --store-key, --store-key-file, ORVELLE_STORE_KEY or \"store-key\" in the "
                "config file (or start with --dev)");
        }
        // 32 random bytes, 64 hex characters, written into _config so that the service options
        // below pick the key up like a configured one.
        _config.storeKey = Crypto::RandomHex(32);
        Log::Warn("no store key (development): receipts are checked with a random key of this run only, so "
                  "purchases cannot be verified across restarts");
    }
    _packs = std::make_unique<PackageCatalog>();
    std::string why;
    if (!_packs->Load(_config.defsPath, &why))
    {
        return fail("cannot read the diamond packs: " + why);
    }
    try
    {
        // The schema is brought up to date before the HTTP server exists, so no request can meet
        // old tables. Only a DatabaseError becomes a false result here; other exceptions leave
        // Start.
        _database = Database::Open(_config.database, _config.dbConnections);
        _store = std::make_unique<GameStore>(*_database);
        _store->Migrate();
        _metrics->SetBuild(ORVELLE_SERVER_VERSION, GameStore::SchemaVersion());
    }
    catch (const DatabaseError& e)
    {
        return fail(std::string("database: ") + e.what());
    }
    _playerLimiter = std::make_unique<RateLimiter>(_config.playerRate, _config.playerBurst);
    GameService::Options options;
    options.dayRule = _config.dayRule;
    options.limits.maxBytes = _config.maxBody;
    options.limits.maxDepth = _config.maxDepth;
    options.storeKey = _config.storeKey;
    options.history = _config.historySaves;
    if (!options.saveRules.Load(_config.defsPath, &why))
    {
        return fail("cannot read the definitions for the save checks: " + why);
    }
    options.saveRules.SetDiamondBound(_config.diamondAllowance, _config.diamondsPerHour);
    // The service receives its own copy of the options, so they must be complete by now. The
    // store, clock, packs, limiter and metrics are only referred to and have to outlive it.
    _service = std::make_unique<GameService>(*_store, _clock, *_packs, options, _playerLimiter.get(),
                                             _metrics.get());
    _http = std::make_unique<HttpServer>(*_service, *_metrics, *_database, _config);
    // Binding apart from Run lets a taken address fail here, on the caller's thread, and gives the
    // port number before serving begins.
    _port = _http->Bind(_config.host, _config.port);
    if (_port < 0)
    {
        // The HTTP server refers to the service, and the service to the store that fail drops
        // next.
        _http.reset();
        _service.reset();
        return fail("cannot listen on " + _config.host + ":" + std::to_string(_config.port));
    }
    _running = true;
    _listener = std::thread([this] { _http->Run(); });
    _http->WaitUntilRunning();
    // Written once the server answers, so whoever reads the port can connect at once.
    if (!_config.portFile.empty() &&
        !WriteFileAtomically(_config.portFile, std::to_string(_port) + "\n", &why))
    {
        // Stop's sequence by hand, so that fail can finish it. With the flag cleared, the
        // destructor's Stop does nothing later.
        _running = false;
        _http->Stop();
        Wait();
        _http.reset();
        _service.reset();
        return fail(why);
    }
    Log::Info("listening", {{"url", Url()},
                            {"database", LogRedaction::DatabaseUrl(_config.database)},
                            {"schema", GameStore::SchemaVersion()},
                            {"packs", _packs->Size()},
                            {"dayRule", _config.dayRule.Describe()}});
    return true;
}

void GameServer::Wait()
{
    // Not joinable when no listener was started or it has already been joined; then this returns
    // at once.
    if (_listener.joinable())
    {
        _listener.join();
    }
}

void GameServer::BeginDrain()
{
    if (_running && _http)
    {
        _http->BeginDrain();
    }
}

void GameServer::Drain()
{
    if (!_running)
    {
        return;
    }
    // Readiness changes first while requests are still served: with a drainDelay of 10, the server
    // keeps answering for ten seconds before Stop begins.
    BeginDrain();
    Log::Info("draining", {{"delay", _config.drainDelay}, {"timeout", _config.drainTimeout}});
    std::this_thread::sleep_for(std::chrono::seconds(_config.drainDelay));
    Stop();
}

void GameServer::Stop()
{
    // The exchange lets just one caller through, so a second Stop, or the destructor after one,
    // returns here; so does a Stop after a failed Start.
    if (!_running.exchange(false))
    {
        return;
    }
    // Stop makes Run return and Wait joins its thread; only then may the objects that thread uses
    // be destroyed.
    _http->Stop();
    Wait();
    _http.reset();
    _service.reset();
    _store.reset();
    _database.reset();
    Log::Info("stopped");
}

} // namespace Orvelle::Server
