// The orvelle-server program itself: a crash (kill -9) in the middle of a save burst loses no answered save,
// SIGTERM stops it cleanly, and two processes share one PostgreSQL database under concurrent saves.
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "ServerProcess.h"
#include "TestServer.h"
#include "server/Crypto.h"
#include "server/Receipt.h"

namespace Orvelle::Server::Testing
{
namespace
{

using Json = nlohmann::ordered_json;

// Port 0 leaves the choice of a free port to the system, so callers must ask the started process
// for its port. The store key is the one the purchase test signs its receipt with, which lets the
// server verify that receipt.
std::vector<std::string> Flags(const std::string& database)
{
    return {"--port",      "0",       "--database", database, "--defs",        FixturePath("DefsFacade.json"),
            "--store-key", kStoreKey, "--ip-rate",  "0",      "--player-rate", "0",
            "--log-level", "error"};
}

// Gets a usable player in two requests: the first yields the hash, the second loads by that hash
// and yields the id and the play session's counter. Saves must carry that counter, and a later
// load of the same player makes it stale.
Player NewPlayer(httplib::Client& client)
{
    auto check = client.Post("/checkUser", R"({"data":""})", "application/json");
    Player player;
    player.hash = Json::parse(check->body)["hash"];
    auto load = client.Post("/loadDataKelso", Json{{"hash", player.hash}}.dump(), "application/json");
    auto user = Json::parse(load->body)["Session"]["User"];
    player.id = user["Id"];
    player.counter = user["Counter"];
    return player;
}

// One thread per player saves rising marks until the process is killed; a second process on the
// same SQLite file must then show at least the last mark each thread saw answered.
TEST(ServerProcessTest, KillDuringASaveBurstLosesNoAnsweredSave)
{
    TempDir dir;
    const std::string database = "sqlite:" + (dir.Path() / "server.sqlite").string();
    const std::string portFile = (dir.Path() / "port").string();
    ServerProcess server;
    ASSERT_TRUE(server.Start(portFile, Flags(database)));

    constexpr int kPlayers = 16;
    std::vector<Player> players;
    {
        httplib::Client client("127.0.0.1", server.Port());
        for (int i = 0; i < kPlayers; ++i)
        {
            players.push_back(NewPlayer(client));
        }
    }
    // Each thread writes only its own element, and the elements are read after the joins, so plain
    // ints do. The total is atomic because the main thread polls it while the savers run.
    std::vector<int> answered(kPlayers, 0);
    std::atomic<int> totalAnswered{0};
    std::vector<std::thread> savers;
    for (int i = 0; i < kPlayers; ++i)
    {
        savers.emplace_back(
            [&, i]
            {
                httplib::Client client("127.0.0.1", server.Port());
                client.set_read_timeout(5, 0);
                // The loop has no last mark: it ends when a request fails or is refused, so the
                // kill has to come before the joins.
                for (int mark = 1;; ++mark)
                {
                    auto result = client.Post("/autoSaveKelso", TestServer::Session(players[i], mark).dump(),
                                              "application/json");
                    if (!result || result->status != 200 || Json::parse(result->body)["error"] != false)
                    {
                        return; // the server is gone
                    }
                    // Recorded only once the answer has been read, so a save cut off by the kill
                    // does not count as answered.
                    answered[i] = mark;
                    ++totalAnswered;
                }
            });
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (totalAnswered < 200 && std::chrono::steady_clock::now() < deadline)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const int answeredBeforeKill = totalAnswered;
    // A process ended by a signal is reported as 128 plus the signal number, 137 for SIGKILL.
    EXPECT_EQ(server.Stop(SIGKILL), 128 + SIGKILL);
    for (auto& saver : savers)
    {
        saver.join();
    }
    // Checked only after the joins: a failed ASSERT returns at once, and destroying a joinable
    // std::thread would terminate the test program.
    ASSERT_GE(answeredBeforeKill, 200) << "the save burst did not reach 200 answered saves in 20 s";

    ServerProcess restarted;
    ASSERT_TRUE(restarted.Start(portFile, Flags(database)));
    httplib::Client client("127.0.0.1", restarted.Port());
    for (int i = 0; i < kPlayers; ++i)
    {
        auto load = client.Post("/loadDataKelso", Json{{"hash", players[i].hash}}.dump(), "application/json");
        ASSERT_TRUE(load);
        const int stored = Json::parse(load->body)["Session"]["SheepFarm"]["Mark"];
        // The save in flight at the kill may or may not have landed; every answered one has.
        EXPECT_GE(stored, answered[i]) << "player " << i;
        // A saver sends its next mark only after the last was answered, so at most one is open:
        // with 12 answered, the file may hold 12 or 13.
        EXPECT_LE(stored, answered[i] + 1) << "player " << i;
    }
    EXPECT_EQ(restarted.Stop(SIGTERM), 0); // a clean stop on SIGTERM
}

TEST(ServerProcessTest, TwoProcessesShareOnePostgresDatabase)
{
    const auto url = PostgresUrl();
    if (!url)
    {
        if (InCi())
        {
            FAIL() << "ORVELLE_TEST_PG_URL is not set (CI=true: PostgreSQL tests may not skip)";
        }
        GTEST_SKIP() << "ORVELLE_TEST_PG_URL is not set: no PostgreSQL for this run";
    }
    TempDir dir;
    ServerProcess a;
    ServerProcess b;
    ASSERT_TRUE(a.Start((dir.Path() / "a").string(), Flags(*url)));
    ASSERT_TRUE(b.Start((dir.Path() / "b").string(), Flags(*url)));
    const int ports[2] = {a.Port(), b.Port()};

    constexpr int kPlayers = 8;
    constexpr int kSaves = 40;
    std::vector<Player> players;
    {
        // All players are created through A, so B can know them only from the shared database.
        httplib::Client client("127.0.0.1", ports[0]);
        for (int i = 0; i < kPlayers; ++i)
        {
            players.push_back(NewPlayer(client));
        }
    }
    // Each player's saves alternate between the two processes, all players at once.
    std::atomic<int> failures{0};
    std::vector<std::thread> savers;
    for (int i = 0; i < kPlayers; ++i)
    {
        savers.emplace_back(
            [&, i]
            {
                httplib::Client clients[2] = {httplib::Client("127.0.0.1", ports[0]),
                                              httplib::Client("127.0.0.1", ports[1])};
                for (int mark = 1; mark <= kSaves; ++mark)
                {
                    // Odd marks go to B and even ones to A, each after the previous answer, so
                    // every save follows one written by the other process.
                    auto result = clients[mark % 2].Post(
                        "/autoSaveKelso", TestServer::Session(players[i], mark).dump(), "application/json");
                    if (!result || Json::parse(result->body)["error"] != false)
                    {
                        ++failures;
                    }
                }
            });
    }
    for (auto& saver : savers)
    {
        saver.join();
    }
    EXPECT_EQ(failures, 0);

    httplib::Client viaB("127.0.0.1", ports[1]);
    httplib::Client viaA("127.0.0.1", ports[0]);
    for (auto& player : players)
    {
        // Mark 40 went through A, so reading it through B shows that B does not answer from its
        // own older save. This load also begins a new play session, which moves each player's
        // counter on by one.
        auto load = viaB.Post("/loadDataKelso", Json{{"hash", player.hash}}.dump(), "application/json");
        EXPECT_EQ(Json::parse(load->body)["Session"]["SheepFarm"]["Mark"], kSaves);
    }
    // A play session started through B makes A refuse the older copy.
    auto stale = viaA.Post("/autoSaveKelso", TestServer::Session(players[0], 999).dump(), "application/json");
    EXPECT_EQ(Json::parse(stale->body)["error"], true);

    // A purchase confirmed through one process is credited once, whichever process is asked, however often.
    Player buyer = players[1];
    // Catches up with the one load made through B above; with the old counter the purchase would
    // be refused as stale.
    buyer.counter += 1;
    auto pay = TestServer::Basic(buyer);
    // The random part keeps receipts of separate runs apart, since this database is not in the
    // temporary directory and can outlive the test.
    pay["receipt"] = Receipt::Sign(kStoreKey, "2", Crypto::RandomHex(16), 1'700'000'000);
    pay["packId"] = 2;
    ASSERT_EQ(Json::parse(viaA.Post("/callbackPayKelso", pay.dump(), "application/json")->body)["error"],
              false);
    std::atomic<int> credited{0};
    std::vector<std::thread> askers;
    for (int i = 0; i < 8; ++i)
    {
        askers.emplace_back(
            [&, i]
            {
                httplib::Client client("127.0.0.1", ports[i % 2]);
                auto result = client.Post("/getDonate", TestServer::Basic(buyer).dump(), "application/json");
                // Summing all eight answers catches a double credit: one credit gives 550 in
                // total, two would give 1100, whichever process paid out.
                credited += Json::parse(result->body)["donate"].get<int>();
            });
    }
    for (auto& asker : askers)
    {
        asker.join();
    }
    EXPECT_EQ(credited, 550);
}

} // namespace
} // namespace Orvelle::Server::Testing
