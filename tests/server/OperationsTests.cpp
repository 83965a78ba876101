// The server as an operator runs it: upgrades from databases the previous schemas made, the admin tool on
// them, a backup taken under saves that restores every acknowledged one (SQLite and PostgreSQL), and a
// drained stop that leaves no request unanswered.
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

#include "ServerProcess.h"
#include "TestServer.h"
#include "server/Crypto.h"
#include "server/Database.h"
#include "server/GameStore.h"

namespace Orvelle::Server::Testing
{
namespace
{

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

// Runs a program to its end; its exit status, with what it printed in *output.
int RunProgram(std::vector<std::string> argv, std::string* output = nullptr,
               const fs::path& dir = fs::temp_directory_path())
{
    // The process id in the name keeps test processes that share the temp directory apart. Calls
    // within one process reuse the name, so they must run one after another.
    const std::string out = (dir / ("run-" + std::to_string(::getpid()) + ".out")).string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Order matters: descriptor 2 becomes a copy of 1 as it is at that moment, so the file has to
    // be opened on 1 first for stderr to land there too.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<char*> args;
    // The pointers refer into argv's own strings, so argv must not change until the spawn. The
    // list ends with a null pointer, as exec requires.
    for (auto& arg : argv)
    {
        args.push_back(arg.data());
    }
    args.push_back(nullptr);
    pid_t pid = 0;
    // The p variant looks the program up in PATH. It returns an error number instead of setting
    // errno, and a program that could not be started gives -1 here, which no exit status can
    // equal.
    const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
    {
        return -1;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // The file is read only after waitpid, when the program has finished writing.
    if (output)
    {
        std::ifstream in(out);
        output->assign(std::istreambuf_iterator<char>(in), {});
    }
    std::remove(out.c_str());
    // Death by a signal is reported as a shell does it: SIGKILL, number 9, gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Port 0 lets the system choose a free port, which ServerProcess then reports through Port(). The
// port's value must stay at index 1, because the restart test overwrites flags[1] to bring a
// server back on its old port.
std::vector<std::string> Flags(const std::string& database)
{
    return {"--port",      "0",       "--database", database, "--defs",        FixturePath("DefsFacade.json"),
            "--store-key", kStoreKey, "--ip-rate",  "0",      "--player-rate", "0",
            "--log-level", "error"};
}

// Two calls make a player: checkUser with empty data yields the hash, and loading by that hash
// yields the id and the counter that later saves have to carry. The server must already be
// answering when this is called.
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

// A session without a mark reads as 0 and a request without an answer as -1. Marks start at 1, so
// -1 fails each comparison the tests make with an acknowledged mark.
int StoredMark(httplib::Client& client, const Player& player)
{
    auto load = client.Post("/loadDataKelso", Json{{"hash", player.hash}}.dump(), "application/json");
    return load ? Json::parse(load->body)["Session"]["SheepFarm"].value("Mark", 0) : -1;
}

// True means the caller has to leave the test. The caller writes GTEST_SKIP itself, since that
// macro returns only from the function it stands in. Under CI the failure added here remains, so a
// missing database cannot pass as a mere skip.
bool SkipWithoutPostgres()
{
    if (PostgresUrl())
    {
        return false;
    }
    if (InCi())
    {
        ADD_FAILURE() << "ORVELLE_TEST_PG_URL is not set (CI=true: PostgreSQL tests may not skip)";
    }
    return true;
}

TEST(OperationsTest, UpgradeFromThePreviousSchemaKeepsEveryPlayer)
{
    TempDir dir;
    const auto file = dir.Path() / "server.sqlite";
    // The upgrade rewrites the database, so it runs on a copy and the fixture stays in the old
    // schema for the next run.
    fs::copy_file(FixturePath("schema1.sqlite"), file);
    const auto fixture = Json::parse(std::ifstream(FixturePath("schema1-players.json")));
    const auto& players = fixture["players"];

    std::string output;
    ASSERT_EQ(RunProgram({ORVELLE_SERVER_PROGRAM, "--schema-version"}, &output), 0);
    EXPECT_EQ(output, "3\n");
    // The admin tool brings the file up to date and finds each save the old schema held.
    ASSERT_EQ(RunProgram({ORVELLE_SERVER_PROGRAM, "admin", "list", players[0]["id"].get<std::string>(),
                          "--database", "sqlite:" + file.string()},
                         &output),
              0)
        << output;
    // No server has opened the file yet, so the upgrade reported here was done by the admin
    // command itself.
    EXPECT_NE(output.find("upgrade"), std::string::npos) << output;

    ServerConfig config = TestServer::DefaultConfig("sqlite", dir);
    // The fixture's data belongs to its own store key, so the server has to run with that key and
    // not with the default one.
    config.storeKey = fixture["storeKey"];
    TestServer server(config);
    std::string error;
    ASSERT_TRUE(server.Start(&error)) << error;
    EXPECT_NE(server.Get("/metrics").text.find("orvelle_schema_version 3\n"), std::string::npos);
    for (const auto& player : players)
    {
        auto load = server.Post("loadDataKelso", Json{{"hash", player["hash"]}});
        ASSERT_EQ(load.status, 200);
        EXPECT_EQ(load.json["Session"]["SheepFarm"]["Money"], player["money"]);
        EXPECT_EQ(load.json["Session"]["User"]["Diamonds"], player["diamonds"]);
        EXPECT_EQ(load.json["Session"]["User"]["Id"], player["id"]);
    }
    // The purchase confirmed under the old schema is credited once, and saves go on.
    Player buyer{players[1]["id"].get<std::string>(), players[1]["hash"].get<std::string>(),
                 players[1]["counter"].get<int>() + 1};
    // The buyer's counter is the fixture's plus one because the loop above loaded this player
    // once, and each load raises the counter. The first call hands over the 550 and the same
    // request again gets 0, so a repeat cannot credit the purchase twice.
    EXPECT_EQ(server.Post("getDonate", TestServer::Basic(buyer)).json["donate"], 550);
    EXPECT_EQ(server.Post("getDonate", TestServer::Basic(buyer)).json["donate"], 0);
    auto session = TestServer::Session(buyer, 4);
    // The save claims exactly the old balance plus the 550. The flag counter staying at 0 shows
    // that the server takes the credited purchase as the reason for the rise.
    session["User"]["Diamonds"] = players[1]["diamonds"].get<int>() + 550;
    EXPECT_EQ(server.Post("autoSaveKelso", session).json["error"], false);
    EXPECT_EQ(server.Server().GetMetrics().Count("diamonds_flagged", ""), 0u);
}

// The parameter names the store, "sqlite" or "postgres". The alias UpgradeTest below gives a
// second suite name to the same fixture class, so each suite is instantiated separately.
class BackupTest : public ::testing::TestWithParam<std::string>
{
};

// A fresh database of its own: a SQLite file in dir, or a PostgreSQL database made for the test.
std::string FreshDatabase(const std::string& kind, const TempDir& dir, const std::string& name)
{
    if (kind == "sqlite")
    {
        return "sqlite:" + (dir.Path() / (name + ".sqlite")).string();
    }
    // PostgresUrl() is dereferenced without a check, so callers must have gone through
    // SkipWithoutPostgres first.
    const std::string base = *PostgresUrl();
    const std::string database = name + "_" + std::to_string(::getpid());
    // Dropping and creating are two psql runs because PostgreSQL refuses both statements inside a
    // transaction block, and several statements in one -c form one. Both connect to the base
    // database, since a database cannot be dropped over its own connection. -X keeps a user's
    // psqlrc out of it.
    EXPECT_EQ(RunProgram({"psql", base, "-Xqc", "DROP DATABASE IF EXISTS " + database}), 0);
    EXPECT_EQ(RunProgram({"psql", base, "-Xqc", "CREATE DATABASE " + database}), 0);
    // Replaces what follows the last slash: a URL ending in "/main" becomes one ending in
    // "/upgrade_two_copies_123" for process 123. The database name must therefore be the last part
    // of the URL.
    return base.substr(0, base.rfind('/') + 1) + database;
}

using UpgradeTest = BackupTest;

// The schema before sessions were stored once kept each player's newest session twice: in the row and in the
// newest history slot. The upgrade keeps one copy, and every player loads what they saved.
TEST_P(UpgradeTest, SessionsStoredTwiceUpgradeToOneCopyAndLoadTheSame)
{
    if (GetParam() == "postgres" && SkipWithoutPostgres())
    {
        GTEST_SKIP() << "ORVELLE_TEST_PG_URL is not set: no PostgreSQL for this run";
    }
    TempDir dir;
    auto database = Database::Open(FreshDatabase(GetParam(), dir, "upgrade_two_copies"), 2);
    GameStore store(*database);
    // Stops at schema 2, so the rows below can be inserted in the shape that Migrate later has to
    // convert.
    store.MigrateTo(2);
    // A fixed time keeps the daily slot number computed below the same on every run.
    constexpr std::int64_t t0 = 1'700'000'000;
    const std::string kept = Crypto::RandomHex(16);      // saved with a history of two
    const std::string noHistory = Crypto::RandomHex(16); // saved with the history off after one save
    const std::string keptId(32, 'a');
    const std::string noHistoryId(32, 'b');
    database->Transact(
        [&](DbConnection& db)
        {
            // Writes the row as the old schema kept it, with the newest session inside. saved_at
            // is t0 plus ten seconds per save, the same formula as in the slot helper, so a row
            // and its newest slot agree. Only the digest of the hash is stored.
            const auto player = [&](const std::string& id, const std::string& hash,
                                    const std::string& session, std::int64_t saves)
            {
                db.Execute(
                    "INSERT INTO players (id, hash_digest, counter, created_at, daily, day_number,"
                    " next_day_at, session, saved_at, saves) VALUES ($1, $2, 1, $3, 1, 1, $4, $5, $6, $7)",
                    {id, Crypto::Sha256Hex(hash), t0, t0 + 86400, session, t0 + 10 * saves, saves});
            };
            const auto slot = [&](const std::string& id, std::int64_t slotNo, std::int64_t saveNo,
                                  const std::string& session)
            {
                db.Execute("INSERT INTO save_history (player_id, slot, save_no, saved_at, session, note)"
                           " VALUES ($1, $2, $3, $4, $5, '')",
                           {id, slotNo, saveNo, t0 + 10 * saveNo, session});
            };
            player(keptId, kept, R"({"mark":2})", 2);
            // Save 2 lies in slot 0 and save 1 in slot 1, which is the save number modulo the
            // history of two. Slot 0 holds the same session as the row: the double copy that the
            // upgrade has to remove.
            slot(keptId, 0, 2, R"({"mark":2})");
            slot(keptId, 1, 1, R"({"mark":1})");
            // Negative slots hold daily copies, by day number modulo 7, so they run from -1 to -7
            // and never meet the others. Here (t0 + 10) / 86400 is day 19675, the remainder is 5
            // and the slot is -6.
            slot(keptId, -1 - ((t0 + 10) / 86400) % 7, 1, R"({"mark":1})");
            // The row is at save 3 while its only slot holds save 1. The row therefore has the
            // sole copy of mark 3, and an upgrade that cleared every row would lose it.
            player(noHistoryId, noHistory, R"({"mark":3})", 3);
            slot(noHistoryId, 1, 1, R"({"mark":1})");
        });

    store.Migrate();
    EXPECT_EQ(store.StoredSchemaVersion(), GameStore::SchemaVersion());
    // Looks past the store at the column itself, because loading gives the same session wherever
    // it is kept. at(0) throws if the player has no row, so a lost player cannot pass as an empty
    // column.
    const auto rowHoldsSession = [&](const std::string& id)
    {
        bool held = false;
        database->Transact(
            [&](DbConnection& db)
            { held = !IsNull(db.Query("SELECT session FROM players WHERE id = $1", {id}).at(0).at(0)); });
        return held;
    };
    EXPECT_FALSE(rowHoldsSession(keptId));     // its newest slot holds it
    EXPECT_TRUE(rowHoldsSession(noHistoryId)); // no slot does: the row keeps it
    // This is a real load and not a plain read: BeginPlay raises the player's counter. The rows
    // start at 1, so after one load the next Save has to pass 2, and after another load 3. An
    // extra call to this helper would make those numbers wrong. "none" equals no expected session.
    const auto load = [&](const std::string& hash)
    {
        const auto play = store.BeginPlay(hash);
        return play && play->session ? *play->session : std::string("none");
    };
    EXPECT_EQ(load(kept), R"({"mark":2})");
    EXPECT_EQ(load(noHistory), R"({"mark":3})");
    // Save 1 was inserted into two slots, 1 and -6, yet the list has two entries: each save counts
    // once. The newest comes first, and an id is the save number, not the slot.
    const auto history = store.History(keptId);
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0].id, 2);
    EXPECT_EQ(store.HistorySession(keptId, 1), std::optional<std::string>(R"({"mark":1})"));

    // Saves go on the new way, with a history and without, and a restore is what loads next.
    GameStore::SaveOptions withHistory;
    withHistory.history = 2;
    // With a history the new session goes into a slot and the row stays empty.
    ASSERT_EQ(store.Save(keptId, kept, 2, R"({"mark":4})", t0 + 40, withHistory).check, GameStore::Check::Ok);
    EXPECT_FALSE(rowHoldsSession(keptId));
    EXPECT_EQ(load(kept), R"({"mark":4})");
    // The first save with a history moves this player's session out of the row, which had kept it
    // through the upgrade.
    ASSERT_EQ(store.Save(noHistoryId, noHistory, 2, R"({"mark":5})", t0 + 50, withHistory).check,
              GameStore::Check::Ok);
    EXPECT_FALSE(rowHoldsSession(noHistoryId));
    EXPECT_EQ(load(noHistory), R"({"mark":5})");
    // Default options keep no history, so the session has to return to the row. Otherwise the load
    // would find the older mark 5 in its slot.
    ASSERT_EQ(store.Save(noHistoryId, noHistory, 3, R"({"mark":6})", t0 + 60).check, GameStore::Check::Ok);
    EXPECT_TRUE(rowHoldsSession(noHistoryId));
    EXPECT_EQ(load(noHistory), R"({"mark":6})");
    // Save 1 is no longer among the newest two by now, which are 2 and 3, but it must still be
    // there to restore.
    ASSERT_TRUE(store.Restore(keptId, 1, t0 + 70, 2));
    EXPECT_EQ(load(kept), R"({"mark":1})");
    // 4 is the save number of mark 5: the row started at 3 saves, mark 5 was the fourth and mark 6
    // the fifth. With 0 as the last argument the restored session goes into the row.
    ASSERT_TRUE(store.Restore(noHistoryId, 4, t0 + 80, 0));
    EXPECT_TRUE(rowHoldsSession(noHistoryId));
    EXPECT_EQ(load(noHistory), R"({"mark":5})");
}

// The lambda puts the store's name in place of an index, so the tests end in /sqlite and /postgres
// and can be filtered by it.
INSTANTIATE_TEST_SUITE_P(Stores, UpgradeTest, ::testing::Values("sqlite", "postgres"),
                         [](const auto& store) { return store.param; });

TEST_P(BackupTest, BackupUnderSavesRestoresEveryAcknowledgedSave)
{
    const bool postgres = GetParam() == "postgres";
    if (postgres && SkipWithoutPostgres())
    {
        GTEST_SKIP() << "ORVELLE_TEST_PG_URL is not set: no PostgreSQL for this run";
    }
    TempDir dir;
    std::string database = "sqlite:" + (dir.Path() / "server.sqlite").string();
    std::string restoredUrl;
    if (postgres)
    {
        // A database of its own for this test, and an empty one to restore into.
        const std::string suffix = std::to_string(::getpid());
        const std::string base = *PostgresUrl();
        const std::string server = base.substr(0, base.rfind('/') + 1);
        ASSERT_EQ(RunProgram({"psql", base, "-Xqc", "DROP DATABASE IF EXISTS backup_live_" + suffix}), 0);
        ASSERT_EQ(RunProgram({"psql", base, "-Xqc", "CREATE DATABASE backup_live_" + suffix}), 0);
        ASSERT_EQ(RunProgram({"psql", base, "-Xqc", "DROP DATABASE IF EXISTS backup_restored_" + suffix}), 0);
        ASSERT_EQ(RunProgram({"psql", base, "-Xqc", "CREATE DATABASE backup_restored_" + suffix}), 0);
        database = server + "backup_live_" + suffix;
        restoredUrl = server + "backup_restored_" + suffix;
    }
    ServerProcess live;
    ASSERT_TRUE(live.Start((dir.Path() / "port").string(), Flags(database)));

    constexpr int kPlayers = 8;
    constexpr int kMaxSaves = 400; // per player: the load stops by itself
    std::vector<Player> players;
    {
        httplib::Client client("127.0.0.1", live.Port());
        for (int i = 0; i < kPlayers; ++i)
        {
            players.push_back(NewPlayer(client));
        }
    }
    // The vector gets its full size at once because atomics cannot be moved, so it could not grow.
    // Each saver writes only its own element.
    std::vector<std::atomic<int>> acknowledged(kPlayers);
    std::atomic<bool> stop{false};
    std::atomic<int> total{0};
    std::vector<std::thread> savers;
    for (int i = 0; i < kPlayers; ++i)
    {
        // i is captured by value, since the loop changes it while the thread runs. Each saver has
        // its own client and waits for one answer before it sends again, so a player has at most
        // one save under way.
        savers.emplace_back(
            [&, i]
            {
                httplib::Client client("127.0.0.1", live.Port());
                client.set_read_timeout(10, 0);
                for (int mark = 1; mark <= kMaxSaves && !stop; ++mark)
                {
                    auto result = client.Post("/autoSaveKelso", TestServer::Session(players[i], mark).dump(),
                                              "application/json");
                    if (result && result->status == 200 && Json::parse(result->body)["error"] == false)
                    {
                        // Recorded only after a 200 without an error, so this mark is a lower
                        // bound for what the server has stored.
                        acknowledged[i] = mark;
                        ++total;
                    }
                }
            });
    }
    // The backup should start under load, so this waits for 100 answered saves, but gives up after
    // 20 seconds so that a failing server cannot hang the test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (total < 100 && std::chrono::steady_clock::now() < deadline)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Every save answered before the backup starts must be in it.
    std::vector<int> before(kPlayers);
    // These values must be copied before the backup starts. Read later, they would include saves
    // that the backup need not contain.
    for (int i = 0; i < kPlayers; ++i)
    {
        before[i] = acknowledged[i];
    }
    const std::string backup = (dir.Path() / (postgres ? "server.dump" : "backup.sqlite")).string();
    std::string output;
    const int backedUp =
        postgres
            ? RunProgram({"bash", std::string(ORVELLE_SOURCE_ROOT) + "/scripts/ops/backup-postgres.sh",
                          database, backup},
                         &output)
            : RunProgram({ORVELLE_SERVER_PROGRAM, "backup", "--to", backup, "--database", database}, &output);
    // The savers run on for a moment, so saves also arrive after the backup has ended.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    stop = true;
    for (auto& saver : savers)
    {
        saver.join();
    }
    // The result is asserted only after the joins: leaving the test with a thread still joinable
    // would terminate the whole program.
    ASSERT_EQ(backedUp, 0) << output;
    ASSERT_GE(before[0] + before[1], 1) << "no save was answered before the backup";
    EXPECT_EQ(live.Stop(SIGTERM), 0);

    if (postgres)
    {
        ASSERT_EQ(RunProgram({"bash", std::string(ORVELLE_SOURCE_ROOT) + "/scripts/ops/restore-postgres.sh",
                              backup, restoredUrl},
                             &output),
                  0)
            << output;
    }
    else
    {
        const auto restoredFile = dir.Path() / "restored.sqlite";
        ASSERT_EQ(RunProgram({"bash", std::string(ORVELLE_SOURCE_ROOT) + "/scripts/ops/restore-sqlite.sh",
                              backup, restoredFile.string()},
                             &output),
                  0)
            << output;
        restoredUrl = "sqlite:" + restoredFile.string();
    }
    ServerProcess restored;
    ASSERT_TRUE(restored.Start((dir.Path() / "port2").string(), Flags(restoredUrl)));
    httplib::Client client("127.0.0.1", restored.Port());
    for (int i = 0; i < kPlayers; ++i)
    {
        const int mark = StoredMark(client, players[i]);
        EXPECT_GE(mark, before[i]) << "player " << i;
        // The upper bound has one to spare because a save can be stored, and so backed up, without
        // its answer being counted. With 12 acknowledged before the backup and 20 at the end, a
        // restored mark from 12 to 21 is right.
        EXPECT_LE(mark, acknowledged[i] + 1) << "player " << i;
    }
    EXPECT_EQ(restored.Stop(SIGTERM), 0);
}

INSTANTIATE_TEST_SUITE_P(Stores, BackupTest, ::testing::Values("sqlite", "postgres"),
                         [](const ::testing::TestParamInfo<std::string>& store) { return store.param; });

TEST(OperationsTest, DrainedStopLeavesNoSentRequestUnanswered)
{
    TempDir dir;
    ServerProcess server;
    auto flags = Flags("sqlite:" + (dir.Path() / "server.sqlite").string());
    // The drain delay keeps the server answering for a while after readiness turns to 503, so that
    // the poll below can see it before connections are refused.
    flags.insert(flags.end(), {"--drain-delay", "2"});
    ASSERT_TRUE(server.Start((dir.Path() / "port").string(), flags));
    const int port = server.Port();
    constexpr int kPlayers = 8;
    std::vector<Player> players;
    {
        httplib::Client client("127.0.0.1", port);
        for (int i = 0; i < kPlayers; ++i)
        {
            players.push_back(NewPlayer(client));
        }
    }
    // A balancer's view: readiness polled every 20 ms; savers send only while the server is ready.
    std::atomic<bool> ready{true};
    std::atomic<bool> done{false};
    std::thread balancer(
        [&]
        {
            httplib::Client probe("127.0.0.1", port);
            while (!done)
            {
                auto answer = probe.Get("/readyz");
                if (!answer || answer->status != 200)
                {
                    // Readiness only ever goes from true to false here. A probe without an answer
                    // counts as not ready too, so the savers also end if the server disappears.
                    ready = false;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
    std::vector<std::atomic<int>> acknowledged(kPlayers);
    std::atomic<int> unanswered{0};
    std::atomic<int> total{0};
    std::vector<std::thread> savers;
    for (int i = 0; i < kPlayers; ++i)
    {
        savers.emplace_back(
            [&, i]
            {
                httplib::Client client("127.0.0.1", port);
                client.set_read_timeout(10, 0);
                for (int mark = 1; mark <= 2000 && ready; ++mark)
                {
                    auto result = client.Post("/autoSaveKelso", TestServer::Session(players[i], mark).dump(),
                                              "application/json");
                    // A saver looks at `ready` only before it sends, so a request may leave just
                    // as the drain begins. That request must still get a 200; anything else counts
                    // as lost and ends this saver.
                    if (!result || result->status != 200)
                    {
                        ++unanswered;
                        return;
                    }
                    acknowledged[i] = mark;
                    ++total;
                }
            });
    }
    // At most a minute: a busy machine is slow, never stuck.
    for (const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
         total < 100 && std::chrono::steady_clock::now() < deadline;)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_GE(total, 100) << "the saves did not get through before the stop";
    // Stop is called while the savers and the probe are still running. `done` may be set only
    // afterwards, or the probe could end without seeing the 503 and the savers would not learn of
    // the drain.
    EXPECT_EQ(server.Stop(SIGTERM), 0);
    done = true;
    balancer.join();
    for (auto& saver : savers)
    {
        saver.join();
    }
    EXPECT_EQ(unanswered, 0);

    ServerProcess again;
    ASSERT_TRUE(again.Start((dir.Path() / "port").string(),
                            Flags("sqlite:" + (dir.Path() / "server.sqlite").string())));
    httplib::Client client("127.0.0.1", again.Port());
    for (int i = 0; i < kPlayers; ++i)
    {
        // Equality is right here, unlike after a backup: when no request went unanswered, the last
        // acknowledged mark is also the last one stored.
        EXPECT_EQ(StoredMark(client, players[i]), acknowledged[i]) << "player " << i;
    }
}

} // namespace
} // namespace Orvelle::Server::Testing

namespace Orvelle::Server::Testing
{
namespace
{

// A free port on 127.0.0.1 (closed again: whoever binds next gets it).
int FreePort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address leaves the port at 0, which makes bind choose a free one. getsockname
    // then reads the choice back, in network byte order.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

TEST(OperationsTest, RestartOfOneProcessBehindTheBalancerDropsNoSave)
{
    // Anything but 0 counts as not installed, including the -1 that RunProgram returns when the
    // program cannot be started.
    if (RunProgram({"haproxy", "-v"}) != 0)
    {
        if (InCi())
        {
            FAIL() << "haproxy is not installed (scripts/deps.sh installs it)";
        }
        GTEST_SKIP() << "haproxy is not installed";
    }
    TempDir dir;
    // Several processes share PostgreSQL when this run has one, else one SQLite file (SQLite's locks allow
    // it).
    const std::string database = PostgresUrl().value_or("sqlite:" + (dir.Path() / "server.sqlite").string());
    // Behind the balancer every connection comes from the same address, so a cap per address would
    // count all players as one client. The drain delay has to outlast the health checks configured
    // below.
    const auto flagsOf = [&](const std::string& name)
    {
        auto flags = Flags(database);
        flags.insert(flags.end(), {"--max-connections-per-address", "0", "--drain-delay", "3"});
        return std::make_pair((dir.Path() / name).string(), flags);
    };
    ServerProcess servers[2];
    int ports[2] = {0, 0};
    for (int i = 0; i < 2; ++i)
    {
        auto [portFile, flags] = flagsOf("port" + std::to_string(i));
        ASSERT_TRUE(servers[i].Start(portFile, flags));
        ports[i] = servers[i].Port();
    }
    // Chosen after both servers have bound their ports, so it cannot be one of theirs.
    const int front = FreePort();
    const auto config = dir.Path() / "haproxy.cfg";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before haproxy reads it. The checks ask /readyz, so a draining server leaves the rotation
    // while it still answers. Three failed checks 300 ms apart take it out after about a second,
    // and one good check brings it back. Until then a failed connection or an empty response is
    // retried, on the other server if need be.
    std::ofstream(config) << "defaults\n  mode http\n  timeout connect 2s\n  timeout client 10s\n  timeout "
                             "server 10s\n  timeout check 2s\n"
                             "  retries 3\n  option redispatch\n  retry-on conn-failure empty-response\n"
                             "frontend game\n  bind 127.0.0.1:"
                          << front
                          << "\n  default_backend servers\n"
                             "backend servers\n  option httpchk GET /readyz\n  http-check expect status 200\n"
                             "  default-server inter 300ms fall 3 rise 1\n"
                             "  server a 127.0.0.1:"
                          << ports[0] << " check\n  server b 127.0.0.1:" << ports[1] << " check\n";
    pid_t balancer = 0;
    {
        // -db keeps haproxy in the foreground, so the pid from the spawn is its own and the signal
        // in `finish` reaches it.
        std::vector<std::string> argv = {"haproxy", "-db", "-q", "-f", config.string()};
        std::vector<char*> args;
        for (auto& arg : argv)
        {
            args.push_back(arg.data());
        }
        args.push_back(nullptr);
        ASSERT_EQ(posix_spawnp(&balancer, "haproxy", nullptr, nullptr, args.data(), environ), 0);
    }
    bool up = false;
    // Tries for at least five seconds, 250 times 20 ms. A 200 here means more than an open port:
    // haproxy has passed the probe on to a server that is ready.
    for (int i = 0; i < 250 && !up; ++i)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        httplib::Client probe("127.0.0.1", front);
        auto answer = probe.Get("/readyz");
        up = answer && answer->status == 200;
    }
    ASSERT_TRUE(up) << "haproxy did not come up";

    constexpr int kPlayers = 8;
    std::vector<Player> players;
    {
        httplib::Client client("127.0.0.1", front);
        for (int i = 0; i < kPlayers; ++i)
        {
            players.push_back(NewPlayer(client));
        }
    }
    std::atomic<bool> stop{false};
    std::atomic<int> failed{0};
    std::atomic<int> total{0};
    std::vector<std::atomic<int>> acknowledged(kPlayers);
    std::vector<std::thread> savers;
    for (int i = 0; i < kPlayers; ++i)
    {
        savers.emplace_back(
            [&, i]
            {
                httplib::Client client("127.0.0.1", front);
                client.set_read_timeout(10, 0);
                for (int mark = 1; mark <= 5000 && !stop; ++mark)
                {
                    auto result = client.Post("/autoSaveKelso", TestServer::Session(players[i], mark).dump(),
                                              "application/json");
                    // A failed save is counted and the saver goes on with the next mark, so the
                    // load does not stop during the restart. A single failure is enough to fail
                    // the test at the end.
                    if (!result || result->status != 200)
                    {
                        ++failed;
                        continue;
                    }
                    acknowledged[i] = mark;
                    ++total;
                }
            });
    }
    // Waits for the savers to get `count` saves through, for at most a minute (a busy machine is slow, never
    // stuck): false when they did not.
    const auto waitFor = [&](int count)
    {
        // `count` is compared with the running total since the savers started. To wait for 100
        // more, a caller has to add them to the total it has seen.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (total < count && std::chrono::steady_clock::now() < deadline)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return total >= count;
    };
    const auto finish = [&]
    {
        // Has to run once on each way out after this point, or joinable threads would end the
        // program and haproxy would outlive the test. The savers are joined before haproxy is
        // killed, so its end cannot show up as failed saves.
        stop = true;
        for (auto& saver : savers)
        {
            saver.join();
        }
        kill(balancer, SIGTERM);
        waitpid(balancer, nullptr, 0);
    };
    if (!waitFor(100))
    {
        finish();
        FAIL() << "the saves did not get through the balancer: " << total << " answered, " << failed
               << " failed";
    }
    // Process a drains and stops, then comes back on its port, while saves stream through the balancer.
    EXPECT_EQ(servers[0].Stop(SIGTERM), 0);
    {
        auto [portFile, flags] = flagsOf("port0");
        // haproxy's configuration names the old port, so the server has to return to exactly that
        // one. The port file is the same as at the first start.
        flags[1] = std::to_string(ports[0]);
        ASSERT_TRUE(servers[0].Start(portFile, flags));
    }
    // The count is taken after the restart, so the next hundred saves are ones answered with
    // process a back. The result is asserted only after `finish` has cleaned up.
    const int afterRestart = total;
    const bool throughAfterRestart = waitFor(afterRestart + 100);
    finish();
    ASSERT_TRUE(throughAfterRestart) << "the saves stopped after the restart: " << total << " answered, "
                                     << failed << " failed";
    EXPECT_EQ(failed, 0);
    // The balancer is gone by now, so server b is asked directly. Both servers share one database,
    // so it also has to know the saves that process a answered before and after its restart.
    httplib::Client client("127.0.0.1", ports[1]);
    for (int i = 0; i < kPlayers; ++i)
    {
        EXPECT_EQ(StoredMark(client, players[i]), acknowledged[i]) << "player " << i;
    }
}

} // namespace
} // namespace Orvelle::Server::Testing
