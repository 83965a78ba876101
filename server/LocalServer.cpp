// Starting the in-process server and answering its requests.
#include "server/LocalServer.h"

#include "server/Crypto.h"
#include "server/DatabaseError.h"
#include "server/GameService.h"
#include "server/GameStore.h"
#include "server/InlineSqliteDatabase.h"
#include "server/Log.h"
#include "server/Metrics.h"
#include "server/PackageCatalog.h"
#include "server/PlayerDatabase.h"
#include "server/RateLimiter.h"

namespace Orvelle::Server
{

namespace
{
// The one client of this server, as its address appears in the limits and the log.
constexpr const char* kRemote = "in-process";
} // namespace

LocalServer::LocalServer() = default;

LocalServer::~LocalServer()
{
    Stop();
}

bool LocalServer::Start(const Options& options, std::string* error)
{
    Stop();
    const auto fail = [&](const std::string& why)
    {
        if (error)
        {
            *error = why;
        }
        _service.reset();
        _store.reset();
        _database.reset();
        return false;
    };
    if (options.dataDir.empty() || options.storeKey.empty() || options.defsPath.empty())
    {
        return fail("the embedded server needs a data folder, a store key and the definitions file");
    }
    std::string why;
    const std::string database = PlayerDatabase::Prepare(options.dataDir, &why);
    if (database.empty())
    {
        return fail(why);
    }
    const PlayerDatabase::Repair repair = PlayerDatabase::RepairIfDamaged(database);
    _repairNote = repair.note;
    _repairRestored = repair.restored;

    _config = ServerConfig{};
    _config.database = "sqlite:" + database;
    _config.storeKey = options.storeKey;
    _config.defsPath = options.defsPath;
    Log::SetMinimum(Log::Level::Warn);
    if (options.clock)
    {
        _clock.Follow(options.clock);
    }
    _metrics = std::make_unique<Metrics>();
    _packs = std::make_unique<PackageCatalog>();
    if (!_packs->Load(_config.defsPath, &why))
    {
        return fail("cannot read the diamond packs: " + why);
    }
    try
    {
        auto sqlite = std::make_unique<InlineSqliteDatabase>(database);
        InlineSqliteDatabase& opened = *sqlite;
        _database = std::move(sqlite);
        // Bringing the schema up to date is redone by the next start if a crash loses it: it waits for no
        // disk. Everything a player does is on the disk before it is answered.
        opened.SetDurable(false);
        _store = std::make_unique<GameStore>(*_database);
        _store->Migrate();
        opened.SetDurable(true);
    }
    catch (const DatabaseError& e)
    {
        return fail(std::string("database: ") + e.what());
    }
    _addressLimiter = std::make_unique<RateLimiter>(_config.ipRate, _config.ipBurst);
    _playerLimiter = std::make_unique<RateLimiter>(_config.playerRate, _config.playerBurst);
    GameService::Options service;
    service.dayRule = _config.dayRule;
    service.limits.maxBytes = _config.maxBody;
    service.limits.maxDepth = _config.maxDepth;
    service.storeKey = _config.storeKey;
    service.history = _config.historySaves;
    if (!service.saveRules.Load(_config.defsPath, &why))
    {
        return fail("cannot read the definitions for the save checks: " + why);
    }
    service.saveRules.SetDiamondBound(_config.diamondAllowance, _config.diamondsPerHour);
    _service = std::make_unique<GameService>(*_store, _clock, *_packs, service, _playerLimiter.get(),
                                             _metrics.get());
    _databasePath = database;
    _tag = Crypto::RandomHex(4);
    _idleFrames = 0;
    _backedUp = false;
    return true;
}

OperationAnswer LocalServer::Post(std::string_view path, const std::string& body)
{
    _idleFrames = 0;
    OperationAnswer answer;
    if (!_service)
    {
        answer.status = 503;
        answer.retryAfter = 1;
        return answer;
    }
    const std::string requestId = _tag + "-" + std::to_string(++_requests);
    const auto endpoint = Metrics::EndpointOf(path.substr(0, path.find('?')));
    // Only the game's operations are served here: the probes and the metrics belong to a server with a port.
    if (endpoint >= Metrics::Endpoint::Healthz)
    {
        answer.status = 404;
    }
    else if (body.size() > _config.maxBody)
    {
        Log::Write(Log::Level::Warn, "body too large", {},
                   {{"offset", body.size()}, {"limit", _config.maxBody}, {"remote", kRemote}});
        answer.status = 413;
    }
    else if (int retryAfter = 0; !_addressLimiter->Allow(kRemote, &retryAfter))
    {
        _metrics->RateLimited("address");
        answer.status = 429;
        answer.retryAfter = retryAfter;
    }
    else
    {
        answer = OperationAnswer::Of(*_service, *_metrics, endpoint, body, requestId, kRemote);
    }
    _metrics->Observe(endpoint, answer.status, 0.0);
    return answer;
}

void LocalServer::Idle()
{
    if (_service && !_backedUp && ++_idleFrames >= IdleFramesBeforeBackup)
    {
        _backedUp = true;
        PlayerDatabase::Backup(_databasePath);
    }
}

void LocalServer::Stop()
{
    if (!_service)
    {
        return;
    }
    _service.reset();
    _store.reset();
    _database.reset();
    PlayerDatabase::Backup(_databasePath);
}

} // namespace Orvelle::Server
