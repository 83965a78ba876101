// Malformed and oversized requests and rate limits, over HTTP: each gets a clear answer and the server goes
// on.
#include <string>
#include <vector>

#include "TestServer.h"
#include "server/Crypto.h"
#include "server/RateLimiter.h"

namespace Orvelle::Server::Testing
{
namespace
{

using Json = nlohmann::ordered_json;

std::string Nested(int depth)
{
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST_P(ServerTest, MalformedBodiesGetAClearErrorNeverACrash)
{
    struct Case
    {
        const char* endpoint;
        std::string body;
        const char* message; // part of the answer's message
    };
    const std::vector<Case> cases = {
        {"checkUser", "{", "invalid JSON"},
        {"checkUser", "", "invalid JSON"},
        {"checkUser", "[1,2]", "expected an object"},
        {"checkUser", R"({"data":7})", "\"data\" must be a string"},
        {"checkUser", R"({"auth":"yes"})", "\"auth\" must be true or false"},
        {"loadDataKelso", "null", "expected an object"},
        {"loadDataKelso", R"({"hash":["a"]})", "\"hash\" must be a string"},
        {"newDay", R"({"id":"a","hash":"b","counter":"1"})", "\"counter\" must be an integer"},
        {"newDay", R"({"id":"a","hash":"b","counter":1.5})", "\"counter\" must be an integer"},
        {"getDonate", R"({"id":"a","hash":"b","counter":99999999999})",
         "\"counter\" must be an integer of 32 bits"},
        {"callbackPayKelso", R"({"id":"a","hash":"b","counter":0,"receipt":{},"packId":1})",
         "\"receipt\" must be a string"},
        {"takenNewbieReward", "{\"hash\":\"\xff\xfe\"}", "invalid JSON"},
        {"checkUser", "{\"data\":" + Nested(100) + "}", "nested deeper than 64"},
        {"autoSaveKelso", "{\"User\":", "invalid JSON"},
        {"autoSaveKelso", "[]", "must be a JSON object"},
        {"autoSaveKelso", "42", "must be a JSON object"},
        {"autoSaveKelso", R"({"User":{"Id":1,"Hash":"h","Counter":0}})", "\"User.Id\" must be a string"},
        {"autoSaveKelso", R"({"User":{"Id":"i","Hash":"h","Counter":"0"}})",
         "\"User.Counter\" must be an integer"},
        {"autoSaveKelso", R"({"User":{"Id":"i","Hash":"h","Counter":4294967296}})", "\"User.Counter\""},
        {"autoSaveKelso", "{\"SheepFarm\":" + Nested(80) + "}", "nested deeper than 64"},
    };
    for (const auto& c : cases)
    {
        auto answer = S().Post(c.endpoint, c.body);
        EXPECT_EQ(answer.status, 400) << c.endpoint << " " << c.body.substr(0, 60);
        EXPECT_EQ(answer.json.value("error", false), true) << c.endpoint;
        EXPECT_NE(answer.json.value("message", "").find(c.message), std::string::npos)
            << c.endpoint << " " << c.body.substr(0, 60) << " -> " << answer.text;
    }
    // Extra members are ignored, missing ones take their defaults: an empty play id makes a new player.
    auto lax = S().Post("checkUser", R"({"platform":"android","unknown":{"a":[1,2]},"data":null})");
    EXPECT_EQ(lax.status, 200);
    EXPECT_EQ(lax.json["status"], "new");
    // A save without a user, or with one that names nobody, is refused (not malformed).
    EXPECT_EQ(S().Post("autoSaveKelso", R"({"ActiveFarm":0})").json, Json({{"error", true}}));
    EXPECT_EQ(S().Post("unknownPostfix", "{}").status, 404);
    EXPECT_EQ(S().Get("/readyz").status, 200);
}

TEST_P(ServerTest, BodiesAboveTheCapGet413)
{
    auto player = S().NewPlayer();
    auto session = TestServer::Session(player, 1);
    session["SheepFarm"]["Padding"] = std::string(200 * 1024, 'x');
    EXPECT_EQ(S().Post("autoSaveKelso", session).json["error"], false); // 200 KiB: under the 256 KiB cap
    session["SheepFarm"]["Padding"] = std::string(300 * 1024, 'x');
    EXPECT_EQ(S().Post("autoSaveKelso", session).status, 413);
    EXPECT_EQ(S().Post("loadDataKelso", Json{{"hash", player.hash}})
                  .json["Session"]["SheepFarm"]["Padding"]
                  .get<std::string>()
                  .size(),
              200u * 1024);
}

TEST_P(ServerTest, RateLimitsAnswer429WithRetryAfter)
{
    StartWith(
        [](ServerConfig& config)
        {
            config.playerRate = 0.5;
            config.playerBurst = 3;
        });
    // One bucket per player, whichever endpoint names it: loadDataKelso (by hash) took the first token.
    auto player = S().NewPlayer();
    EXPECT_EQ(S().Post("takenNewbieReward", Json{{"hash", player.hash}}).status, 200);
    EXPECT_EQ(S().Post("autoSaveKelso", TestServer::Session(player, 1)).status, 200);
    auto limited = S().Post("autoSaveKelso", TestServer::Session(player, 9));
    EXPECT_EQ(limited.status, 429);
    EXPECT_EQ(limited.retryAfter, "2");
    // Another player is not held back by the first one.
    EXPECT_EQ(S().Post("autoSaveKelso", TestServer::Session(S().NewPlayer(), 1)).status, 200);

    StartWith(
        [](ServerConfig& config)
        {
            config.ipRate = 1;
            config.ipBurst = 2;
        });
    // Probes never take from the address's bucket: a flood of them leaves the game's two requests.
    for (int i = 0; i < 10; ++i)
    {
        EXPECT_EQ(S().Get(i % 2 ? "/healthz" : "/readyz").status, 200);
    }
    EXPECT_EQ(S().Post("checkUser", "{}").status, 200);
    EXPECT_EQ(S().Post("checkUser", "{}").status, 200);
    auto address = S().Post("checkUser", "{}");
    EXPECT_EQ(address.status, 429);
    EXPECT_EQ(address.retryAfter, "1");
    EXPECT_EQ(S().Server().GetMetrics().Count("rate_limited", "address"), 1u);
}

TEST_P(ServerTest, MadeUpIdentitiesTakeNoRateLimitBuckets)
{
    StartWith([](ServerConfig& config) { config.playerRate = 5; });
    auto player = S().NewPlayer();
    ASSERT_EQ(S().Post("autoSaveKelso", TestServer::Session(player, 1)).json["error"], false);
    ASSERT_EQ(S().Server().PlayerLimiter().Size(), 1u); // the hash (load) and the id (save) share one bucket

    for (int i = 0; i < 300; ++i)
    {
        const std::string n = std::to_string(i);
        const std::string unknown = Crypto::Sha256Hex(n).substr(0, 32); // shaped like ours, names nobody
        Player bogus{std::string(1000, 'x') + n, std::string(2000, 'y') + n, 0};
        EXPECT_EQ(S().Post("autoSaveKelso", TestServer::Session(bogus, 1)).json["error"], true);
        bogus.id = unknown;
        EXPECT_EQ(S().Post("newDay", TestServer::Basic(bogus)).json["error"], true);
        bogus = Player{"ID" + unknown.substr(2), unknown, 0}; // upper case is not ours either
        EXPECT_EQ(S().Post("getDonate", TestServer::Basic(bogus)).json["error"], true);
        EXPECT_EQ(S().Post("loadDataKelso", Json{{"hash", unknown}}).status, 404);
        EXPECT_EQ(S().Post("takenNewbieReward", Json{{"hash", n + unknown}}).json["error"], true);
    }
    EXPECT_EQ(S().Server().PlayerLimiter().Size(), 1u);
    // The player is still served.
    EXPECT_EQ(S().Post("autoSaveKelso", TestServer::Session(player, 2)).json["error"], false);
}

} // namespace
} // namespace Orvelle::Server::Testing
