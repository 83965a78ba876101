// A game server for tests: in-process on 127.0.0.1 with a free port, on SQLite in a temporary folder or on
// the PostgreSQL that ./test starts (ORVELLE_TEST_PG_URL), with a cpp-httplib client and small helpers for
// players.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "server/GameServer.h"
#include "server/Metrics.h"
#include "server/ServerConfig.h"

namespace Orvelle::Server::Testing
{

// Lets a test talk over HTTP to a real GameServer running in the test's own process. ServerTest
// takes the backend from its test parameter, has DefaultConfig build the settings around a
// temporary folder, and starts the server. Only after that is the port known and the client made,
// so Post, Get and NewPlayer need a successful Start first. Replies come back as an Answer, from
// which NewPlayer collects the identity that Session and Basic put into later request bodies.
inline const char* kStoreKey = "test-store-key";

inline std::string FixturePath(const std::string& name)
{
    return std::string(ORVELLE_TEST_FIXTURES) + "/" + name;
}

// The PostgreSQL URL of this run, or nothing (the caller skips, or fails under CI=true).
inline std::optional<std::string> PostgresUrl()
{
    const char* url = std::getenv("ORVELLE_TEST_PG_URL");
    if (url && *url)
    {
        return std::string(url);
    }
    return std::nullopt;
}

inline bool InCi()
{
    const char* ci = std::getenv("CI");
    return ci && std::string(ci) == "true";
}

// A fresh temporary folder, removed with the object.
class TempDir
{
public:
    TempDir()
    {
        std::random_device random;
        _path = std::filesystem::temp_directory_path() /
                ("orvelle-server-test-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(_path);
    }
    ~TempDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

struct Answer
{
    int status = 0;
    nlohmann::ordered_json json;
    std::string text;
    std::string retryAfter;
};

struct Player
{
    std::string id;
    std::string hash;
    int counter = 0;
};

class TestServer
{
public:
    // backend: "sqlite" or "postgres". Rate limits are off unless the config asks for them.
    static ServerConfig DefaultConfig(const std::string& backend, const TempDir& dir)
    {
        ServerConfig config;
        config.port = 0;
        config.storeKey = kStoreKey;
        config.defsPath = FixturePath("DefsFacade.json");
        config.database = backend == "postgres" ? PostgresUrl().value_or("")
                                                : "sqlite:" + (dir.Path() / "server.sqlite").string();
        config.ipRate = 0;
        config.playerRate = 0;
        config.threads = 32;
        // Several loops whatever the machine: connections spread over them, limits counted across them.
        config.httpLoops = 3;
        config.dbConnections = 8;
        config.logLevel = "error";
        return config;
    }

    explicit TestServer(const ServerConfig& config) : _server(std::make_unique<GameServer>(config)) {}

    bool Start(std::string* error)
    {
        if (!_server->Start(error))
        {
            return false;
        }
        _client = std::make_unique<httplib::Client>("127.0.0.1", _server->Port());
        _client->set_read_timeout(30, 0);
        return true;
    }

    GameServer& Server() { return *_server; }

    Answer Post(const std::string& endpoint, const std::string& body)
    {
        Answer answer;
        auto result = _client->Post(("/" + endpoint).c_str(), body, "application/json; charset=UTF-8");
        if (!result)
        {
            return answer;
        }
        answer.status = result->status;
        answer.text = result->body;
        answer.retryAfter = result->get_header_value("Retry-After");
        answer.json = nlohmann::ordered_json::parse(result->body, nullptr, false);
        return answer;
    }
    Answer Post(const std::string& endpoint, const char* body) { return Post(endpoint, std::string(body)); }
    Answer Post(const std::string& endpoint, const nlohmann::ordered_json& body)
    {
        return Post(endpoint, body.dump());
    }

    Answer Get(const std::string& path)
    {
        Answer answer;
        auto result = _client->Get(path.c_str());
        if (result)
        {
            answer.status = result->status;
            answer.text = result->body;
        }
        return answer;
    }

    // checkUser with an empty play id, then loadDataKelso: a player in its first play session.
    Player NewPlayer()
    {
        auto check =
            Post("checkUser",
                 R"({"platform":"android","data":"","auth":false,"pushToken":"0123456789","login":""})");
        Player player;
        player.hash = check.json.value("hash", "");
        auto load = Post("loadDataKelso", nlohmann::ordered_json{{"hash", player.hash}});
        player.id = load.json["Session"]["User"].value("Id", "");
        player.counter = load.json["Session"]["User"].value("Counter", 0);
        return player;
    }

    static nlohmann::ordered_json Session(const Player& player, int mark)
    {
        return {{"ActiveFarm", 0},
                {"SheepFarm", {{"Money", 100}, {"Mark", mark}}},
                {"ChickenFarm", nlohmann::ordered_json::object()},
                {"CowFarm", nlohmann::ordered_json::object()},
                {"SaveTime", 0},
                {"User",
                 {{"Id", player.id}, {"Hash", player.hash}, {"Diamonds", 5}, {"Counter", player.counter}}}};
    }

    static nlohmann::ordered_json Basic(const Player& player)
    {
        return {{"id", player.id}, {"hash", player.hash}, {"counter", player.counter}};
    }

private:
    std::unique_ptr<GameServer> _server;
    std::unique_ptr<httplib::Client> _client;
};

// Parameterised fixture: every test runs on SQLite and on PostgreSQL.
class ServerTest : public ::testing::TestWithParam<std::string>
{
protected:
    void SetUp() override
    {
        StartWith([](ServerConfig&) {});
    }

    template <class Adjust> void StartWith(Adjust adjust)
    {
        if (GetParam() == "postgres" && !PostgresUrl())
        {
            if (InCi())
            {
                FAIL() << "ORVELLE_TEST_PG_URL is not set (CI=true: PostgreSQL tests may not skip)";
            }
            GTEST_SKIP() << "ORVELLE_TEST_PG_URL is not set: no PostgreSQL for this run";
        }
        auto config = TestServer::DefaultConfig(GetParam(), _dir);
        adjust(config);
        _server = std::make_unique<TestServer>(config);
        std::string error;
        ASSERT_TRUE(_server->Start(&error)) << error;
        // Seconds pass only when a test moves the clock.
        _server->Server().Clock().Set(1'700'000'000);
    }

    TestServer& S() { return *_server; }

    // Declared before _server and so destroyed after it: the folder outlives the server that works
    // in it.
    TempDir _dir;
    std::unique_ptr<TestServer> _server;
};

} // namespace Orvelle::Server::Testing
