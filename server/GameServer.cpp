// Starting and stopping a game server.
#include "server/GameServer.h"

#include <cstdio>
#include <fstream>

#include "server/Crypto.h"
#include "server/Database.h"
#include "server/DatabaseError.h"
#include "server/GameService.h"
#include "server/GameStore.h"
#include "server/HttpServer.h"
#include "server/Log.h"
#include "server/Metrics.h"
#include "server/PackageCatalog.h"
#include "server/RateLimiter.h"

namespace Orvelle::Server {

namespace {

Log::Level LevelOf(const std::string& name) {
    if (name == "debug") {
        return Log::Level::Debug;
    }
    if (name == "warn") {
        return Log::Level::Warn;
    }
    if (name == "error") {
        return Log::Level::Error;
    }
    return Log::Level::Info;
}

// The database URL as it may be logged: a PostgreSQL password is cut out.
std::string Redacted(const std::string& url) {
    const auto scheme = url.find("://");
    const auto at = url.find('@');
    if (scheme == std::string::npos || at == std::string::npos) {
        return url;
    }
    const auto colon = url.find(':', scheme + 3);
    if (colon == std::string::npos || colon > at) {
        return url;
    }
    return url.substr(0, colon) + ":***" + url.substr(at);
}

} // namespace

GameServer::GameServer(ServerConfig config) : _config(std::move(config)), _metrics(std::make_unique<Metrics>()) {}

GameServer::~GameServer() { Stop(); }

std::string GameServer::Url() const {
    const std::string host = _config.host == "0.0.0.0" ? "127.0.0.1" : _config.host;
    return "http://" + host + ":" + std::to_string(_port);
}

bool GameServer::Start(std::string* error) {
    const auto fail = [&](const std::string& why) {
        if (error) {
            *error = why;
        }
        _store.reset();
        _database.reset();
        return false;
    };
    Log::SetMinimum(LevelOf(_config.logLevel));
    if (_config.storeKey.empty()) {
        if (!_config.dev) {
            return fail("no store key: set --store-key, --store-key-file, ORVELLE_STORE_KEY or \"store-key\" in the "
                        "config file (or start with --dev)");
        }
        _config.storeKey = Crypto::RandomHex(32);
        Log::Warn("no store key (development): receipts are checked with a random key of this run only, so "
                  "purchases cannot be verified across restarts");
    }
    _packs = std::make_unique<PackageCatalog>();
    std::string why;
    if (!_packs->Load(_config.defsPath, &why)) {
        return fail("cannot read the diamond packs: " + why);
    }
    try {
        _database = Database::Open(_config.database, _config.dbConnections);
        _store = std::make_unique<GameStore>(*_database);
        _store->Migrate();
    } catch (const DatabaseError& e) {
        return fail(std::string("database: ") + e.what());
    }
    _playerLimiter = std::make_unique<RateLimiter>(_config.playerRate, _config.playerBurst);
    GameService::Options options;
    options.dayRule = _config.dayRule;
    options.limits.maxBytes = _config.maxBody;
    options.limits.maxDepth = _config.maxDepth;
    options.storeKey = _config.storeKey;
    _service = std::make_unique<GameService>(*_store, _clock, *_packs, options, _playerLimiter.get(), _metrics.get());
    _http = std::make_unique<HttpServer>(*_service, *_metrics, *_database, _config);
    _port = _http->Bind(_config.host, _config.port);
    if (_port < 0) {
        _http.reset();
        _service.reset();
        return fail("cannot listen on " + _config.host + ":" + std::to_string(_config.port));
    }
    if (!_config.portFile.empty()) {
        const std::string temporary = _config.portFile + ".tmp";
        {
            std::ofstream out(temporary, std::ios::trunc);
            out << _port << "\n";
        }
        std::rename(temporary.c_str(), _config.portFile.c_str());
    }
    _running = true;
    _listener = std::thread([this] { _http->Run(); });
    _http->WaitUntilRunning();
    Log::Info("listening", {{"url", Url()},
                            {"database", Redacted(_config.database)},
                            {"schema", GameStore::SchemaVersion()},
                            {"packs", _packs->Size()},
                            {"dayRule", _config.dayRule.Describe()}});
    return true;
}

void GameServer::Wait() {
    if (_listener.joinable()) {
        _listener.join();
    }
}

void GameServer::Stop() {
    if (!_running.exchange(false)) {
        return;
    }
    _http->Stop();
    Wait();
    _http.reset();
    _service.reset();
    _store.reset();
    _database.reset();
    Log::Info("stopped");
}

} // namespace Orvelle::Server
