// The game operations over real HTTP on 127.0.0.1, on SQLite and on PostgreSQL: identity, loads and saves,
// days, newcomer rewards, purchases and donations.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <thread>
#include <vector>

#include "TestServer.h"
#include "server/Database.h"
#include "server/DbConnection.h"
#include "server/Metrics.h"
#include "server/Receipt.h"

namespace Orvelle::Server::Testing
{
namespace
{

using Json = nlohmann::ordered_json;

// Makes the 32 hex digits a receipt needs: eight random ones, then n in 24 digits, so n = 10 ends
// in 00000a. The random part keeps ids apart between runs, since a transaction id already stored
// would count as a replay or as another player's purchase.
std::string TransactionId(int n)
{
    // Room for 32 digits and the closing zero.
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%08x%024x", static_cast<unsigned>(std::random_device{}()), n);
    return buffer;
}

// The pack is passed apart from the receipt, so a test can claim one pack while the receipt was
// signed for another.
Json Pay(const Player& player, int packId, const std::string& receipt)
{
    auto body = TestServer::Basic(player);
    body["receipt"] = receipt;
    body["packId"] = packId;
    return body;
}

// Follows the game's first start: checkUser hands out a hash, loadDataKelso turns it into a
// session, and a second checkUser with that hash must find the same player.
TEST_P(ServerTest, NewPlayerGetsAFreshIdentityAndAMinimalSession)
{
    // An empty data member means the device has no stored play id yet, which leads to a new
    // player.
    auto check = S().Post(
        "checkUser", R"({"platform":"android","data":"","auth":false,"pushToken":"0123456789","login":""})");
    ASSERT_EQ(check.status, 200);
    EXPECT_EQ(check.json["status"], "new");
    EXPECT_EQ(check.json["error"], false);
    const std::string hash = check.json["hash"];
    EXPECT_GE(hash.size(), 32u); // at least 128 random bits in hex

    auto load = S().Post("loadDataKelso", Json{{"hash", hash}});
    ASSERT_EQ(load.status, 200) << load.text;
    EXPECT_EQ(load.json["OfflineTime"], 0);
    EXPECT_EQ(load.json["Daily"], 1);
    EXPECT_EQ(load.json["TimeToNewDay"], 86400);
    const auto& user = load.json["Session"]["User"];
    // User is the only member before the first save, and its four members are the ones checked
    // below.
    EXPECT_EQ(load.json["Session"].size(), 1u);
    EXPECT_EQ(user.size(), 4u);
    EXPECT_FALSE(user["Id"].get<std::string>().empty());
    EXPECT_EQ(user["Hash"], hash);
    // The first load sets the counter to 1; each later load moves it on by one, and saves must
    // carry the current value.
    EXPECT_EQ(user["Counter"], 1);
    EXPECT_EQ(user["Newbie"], true);

    // The stored play id names the same player next time; an unknown one gets a new player, never someone
    // else.
    auto again = S().Post("checkUser", Json{{"platform", "android"}, {"data", hash}});
    EXPECT_EQ(again.json["status"], "ok");
    EXPECT_EQ(again.json["hash"], hash);
    // This id has the right form but belongs to nobody, so the answer must be a new hash and not
    // the one that was sent.
    auto stranger = S().Post("checkUser", Json{{"data", std::string(32, 'a')}});
    EXPECT_EQ(stranger.json["status"], "new");
    EXPECT_NE(stranger.json["hash"], hash);
}

TEST_P(ServerTest, ConcurrentFirstStartsMakeDistinctWorkingPlayers)
{
    constexpr int kStarts = 16;
    // Sized before the threads start, so each thread writes to its own element and neither a lock
    // nor a reallocation is involved.
    std::vector<Player> players(kStarts);
    std::vector<std::thread> threads;
    for (int i = 0; i < kStarts; ++i)
    {
        threads.emplace_back(
            [&, i]
            {
                // Each thread has a client of its own, so the first starts really overlap on the
                // server.
                httplib::Client client("127.0.0.1", S().Server().Port());
                auto check = client.Post("/checkUser", R"({"data":""})", "application/json");
                if (!check)
                {
                    return; // counted below as a missing player
                }
                auto hash = Json::parse(check->body)["hash"].get<std::string>();
                auto load = client.Post("/loadDataKelso", Json{{"hash", hash}}.dump(), "application/json");
                if (!load)
                {
                    return;
                }
                auto user = Json::parse(load->body)["Session"]["User"];
                players[i] = Player{user["Id"], hash, user["Counter"]};
            });
    }
    // All threads must be done before players is read; the joins also make their writes visible
    // here.
    for (auto& t : threads)
    {
        t.join();
    }
    std::set<std::string> ids;
    for (const auto& player : players)
    {
        // Two starts that were given the same player would fall together in the set and leave it
        // smaller than 16.
        ids.insert(player.id);
        // A save shows that the identity works, with its id, hash and counter matching what the
        // server stored.
        EXPECT_EQ(S().Post("autoSaveKelso", TestServer::Session(player, 1)).json["error"], false);
    }
    EXPECT_EQ(ids.size(), static_cast<std::size_t>(kStarts));
}

TEST_P(ServerTest, LoadAfterSaveGivesTheSessionBackWithTheOfflineTime)
{
    S().Server().Clock().Set(1'700'000'000);
    auto player = S().NewPlayer();
    auto saved = S().Post("autoSaveKelso", TestServer::Session(player, 7));
    ASSERT_EQ(saved.status, 200);
    // The whole answer is compared, so an added member would fail too; donate is false because no
    // purchase waits for this player.
    EXPECT_EQ(saved.json, (Json{{"error", false}, {"donate", false}}));

    S().Server().Clock().Advance(3600);
    auto load = S().Post("loadDataKelso", Json{{"hash", player.hash}});
    ASSERT_EQ(load.status, 200);
    EXPECT_EQ(load.json["OfflineTime"], 3600);
    // The day began when the player was created, so of its 86400 s one hour is gone.
    EXPECT_EQ(load.json["TimeToNewDay"], 86400 - 3600);
    auto session = load.json["Session"];
    EXPECT_EQ(session["SheepFarm"]["Mark"], 7);
    // The load itself moved the counter on, so a further save would have to use this new value.
    EXPECT_EQ(session["User"]["Counter"], player.counter + 1);
    EXPECT_EQ(session["User"]["Diamonds"], 5);
    // Member order is the game's own.
    EXPECT_EQ(session.begin().key(), "ActiveFarm");

    // A clock set back never gives negative offline time.
    S().Server().Clock().Advance(-7200);
    EXPECT_EQ(S().Post("loadDataKelso", Json{{"hash", player.hash}}).json["OfflineTime"], 0);
}

// Reads the text as the database holds it. A load would not do for the hash tests, because it
// fills the hash back in.
std::string StoredSession(Database& database, const std::string& id)
{
    std::string session;
    database.Transact(
        [&](DbConnection& db)
        {
            // The row holds it without a history; with one, the newest save's slot does.
            session = AsText(db.Query("SELECT COALESCE(p.session, (SELECT h.session FROM save_history h"
                                      " WHERE h.player_id = p.id AND h.save_no = p.saves LIMIT 1))"
                                      " FROM players p WHERE p.id = $1",
                                      {id})
                                 .at(0)
                                 .at(0));
        });
    return session;
}

// Reads raw bytes, so the search also covers what no query would return. A file that cannot be
// opened gives an empty text.
std::string FileText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_P(ServerTest, TheDatabaseNeverHoldsAPlayersHash)
{
    auto player = S().NewPlayer();
    auto session = TestServer::Session(player, 4);
    // Only the Hash inside User is the player's; one with the same name elsewhere must be stored
    // unchanged.
    session["Settings"] = {{"Hash", "not the user's"}};
    ASSERT_EQ(S().Post("autoSaveKelso", session).json["error"], false);
    const std::string stored = StoredSession(S().Server().GetDatabase(), player.id);
    EXPECT_EQ(stored.find(player.hash), std::string::npos) << stored;
    // The member stays in its place with an empty value rather than being removed.
    EXPECT_NE(stored.find(R"("Hash":"")"), std::string::npos) << stored;
    EXPECT_NE(stored.find(R"("Hash":"not the user's")"), std::string::npos) << stored;
    if (GetParam() == "sqlite")
    {
        // SQLite in WAL mode keeps recent writes in the -wal file until a checkpoint copies them,
        // so both files are searched.
        for (const char* file : {"server.sqlite", "server.sqlite-wal"})
        {
            EXPECT_EQ(FileText(_dir.Path() / file).find(player.hash), std::string::npos) << file;
        }
    }
    auto load = S().Post("loadDataKelso", Json{{"hash", player.hash}});
    EXPECT_EQ(load.json["Session"]["User"]["Hash"], player.hash);
    EXPECT_EQ(load.json["Session"]["SheepFarm"]["Mark"], 4);

    // A session stored before hashes were left out still loads, and the next save leaves it out.
    session["User"]["Hash"] = player.hash;
    // Written straight into the row, because a save through the server would blank the hash first.
    S().Server().GetDatabase().Transact(
        [&](DbConnection& db) {
            db.Execute("UPDATE players SET session = $1 WHERE id = $2", {session.dump(), player.id});
        });
    load = S().Post("loadDataKelso", Json{{"hash", player.hash}});
    EXPECT_EQ(load.json["Session"]["User"]["Hash"], player.hash);
    // The loads above moved the counter on; a save with the player's old value would be refused as
    // stale.
    player.counter = load.json["Session"]["User"]["Counter"];
    ASSERT_EQ(S().Post("autoSaveKelso", TestServer::Session(player, 5)).json["error"], false);
    // The save must also get rid of the text put into the row by hand, since StoredSession prefers
    // that column over the history.
    EXPECT_EQ(StoredSession(S().Server().GetDatabase(), player.id).find(player.hash), std::string::npos);
}

// The counter works as a turn marker: the latest load owns the right to save, and a copy loaded
// earlier can no longer overwrite newer progress.
TEST_P(ServerTest, SaveFromAnOlderPlaySessionIsRefused)
{
    auto player = S().NewPlayer();
    ASSERT_EQ(S().Post("autoSaveKelso", TestServer::Session(player, 1)).json["error"], false);
    // Another device loads: the counter moves on, the first device's copy is stale.
    auto other = S().Post("loadDataKelso", Json{{"hash", player.hash}});
    auto stale = S().Post("autoSaveKelso", TestServer::Session(player, 2));
    // A stale save is an ordinary answer with error set, not an HTTP failure, and it has its own
    // reason in the metrics.
    EXPECT_EQ(stale.status, 200);
    EXPECT_EQ(stale.json["error"], true);
    EXPECT_EQ(S().Server().GetMetrics().Count("saves_refused", "stale_counter"), 1u);

    Player fresh = player;
    // With the counter from the latest load the same player can save again; the final Mark of 3
    // shows that the refused 2 never arrived.
    fresh.counter = other.json["Session"]["User"]["Counter"];
    EXPECT_EQ(S().Post("autoSaveKelso", TestServer::Session(fresh, 3)).json["error"], false);
    auto load = S().Post("loadDataKelso", Json{{"hash", player.hash}});
    EXPECT_EQ(load.json["Session"]["SheepFarm"]["Mark"], 3);
}

// Each wrong player differs from the real one in a single field, so id, hash and counter are shown
// to be checked one by one.
TEST_P(ServerTest, RequestsWithAWrongIdentityAreRefusedAndStoreNothing)
{
    auto player = S().NewPlayer();
    ASSERT_EQ(S().Post("autoSaveKelso", TestServer::Session(player, 1)).json["error"], false);
    Player wrongHash = player;
    wrongHash.hash = std::string(32, '0');
    Player wrongId = player;
    wrongId.id = "nobody";
    Player ahead = player;
    // A counter above the current one is refused just like an older one: it has to match exactly.
    ahead.counter += 5;
    for (const auto& bad : {wrongHash, wrongId, ahead})
    {
        // The answer is compared whole, so it must not say which of the three fields was wrong.
        EXPECT_EQ(S().Post("autoSaveKelso", TestServer::Session(bad, 99)).json, Json({{"error", true}}));
        EXPECT_EQ(S().Post("newDay", TestServer::Basic(bad)).json["error"], true);
        EXPECT_EQ(S().Post("getDonate", TestServer::Basic(bad)).json["error"], true);
    }
    // These two endpoints know the player by the hash alone; an unknown one gives an error here
    // and a 404 from the load.
    EXPECT_EQ(S().Post("takenNewbieReward", Json{{"hash", wrongHash.hash}}).json["error"], true);
    EXPECT_EQ(S().Post("loadDataKelso", Json{{"hash", wrongHash.hash}}).status, 404);
    // Mark 99 from the refused saves must not show up.
    EXPECT_EQ(S().Post("loadDataKelso", Json{{"hash", player.hash}}).json["Session"]["SheepFarm"]["Mark"], 1);
}

// Days run from the moment the player was created, and a new day may be claimed up to 120 s before
// its boundary. The clock is moved by hand to meet both sides of that limit exactly.
TEST_P(ServerTest, NewDayOnlyAfterTheBoundary)
{
    S().Server().Clock().Set(1'700'000'000);
    auto player = S().NewPlayer();
    S().Server().Clock().Advance(86400 - 121); // just outside the tolerance
    EXPECT_EQ(S().Post("newDay", TestServer::Basic(player)).json["error"], true);
    S().Server().Clock().Advance(1); // 120 s early: within the tolerance
    EXPECT_EQ(S().Post("newDay", TestServer::Basic(player)).json["error"], false);
    // The next boundary is a full day on, not right away.
    EXPECT_EQ(S().Post("newDay", TestServer::Basic(player)).json["error"], true);

    auto load = S().Post("loadDataKelso", Json{{"hash", player.hash}});
    // newDay checks the counter too, so the calls below need the value this load handed out.
    player.counter = load.json["Session"]["User"]["Counter"];
    EXPECT_EQ(load.json["Daily"], 2);
    // Claiming early does not shift the schedule: the next boundary is two days after creation,
    // and the clock still stands 120 s before the first one.
    EXPECT_EQ(load.json["TimeToNewDay"], 86400 + 120);

    // After seven days the cycle starts again at 1; a long absence gives one day, not several.
    for (int day = 3; day <= 8; ++day)
    {
        S().Server().Clock().Advance(86400);
        ASSERT_EQ(S().Post("newDay", TestServer::Basic(player)).json["error"], false) << day;
    }
    S().Server().Clock().Advance(10 * 86400);
    EXPECT_EQ(S().Post("newDay", TestServer::Basic(player)).json["error"], false);
    // The clock is again 120 s before a boundary, within the tolerance. The grant must therefore
    // have set the next day to the boundary after that one, or this call would succeed.
    EXPECT_EQ(S().Post("newDay", TestServer::Basic(player)).json["error"], true);
    load = S().Post("loadDataKelso", Json{{"hash", player.hash}});
    EXPECT_EQ(load.json["Daily"], 2); // 2 → 7, 1, then 2
}

// Newbie must hold through six rewards and end with the seventh, one reward for each granted day.
TEST_P(ServerTest, NewbieUntilSevenDailyRewardsAndOnePerDay)
{
    S().Server().Clock().Set(1'700'000'000);
    auto player = S().NewPlayer();
    for (int day = 1; day <= 7; ++day)
    {
        EXPECT_EQ(S().Post("takenNewbieReward", Json{{"hash", player.hash}}).json["error"], false);
        // The repeat must not count: with two a day, seven would be reached on day 4 and Newbie
        // would end too early.
        EXPECT_EQ(S().Post("takenNewbieReward", Json{{"hash", player.hash}}).json["error"],
                  false); // idempotent
        auto load = S().Post("loadDataKelso", Json{{"hash", player.hash}});
        // Each load moves the counter on, and the newDay call at the end of the round needs the
        // current one.
        player.counter = load.json["Session"]["User"]["Counter"];
        EXPECT_EQ(load.json["Session"]["User"]["Newbie"], day < 7) << day;
        S().Server().Clock().Advance(86400);
        // Only a granted day lets the next reward count, so the round ends by claiming one.
        ASSERT_EQ(S().Post("newDay", TestServer::Basic(player)).json["error"], false);
    }
}

// Bad receipts come first and must leave nothing behind; then the good one is paid in once,
// repeated, and tried by another player.
TEST_P(ServerTest, ReceiptsValidTamperedReplayedAndAnotherPlayers)
{
    auto player = S().NewPlayer();
    auto other = S().NewPlayer();
    const std::string tx = TransactionId(1);
    const std::string receipt = Receipt::Sign(kStoreKey, "3", tx, 1'700'000'000);

    // Forged: signed with another key, payload changed after signing, product not the pack, unknown pack.
    const std::string wrongKey = Receipt::Sign("another-key", "3", TransactionId(2), 1'700'000'000);
    // Payload is JSON text inside a string. The product "3" in it becomes "1" while the signature
    // stays, and it is sent as pack 1, so product and pack agree and only the signature can give
    // it away.
    auto tampered = Json::parse(receipt);
    tampered["Payload"] = tampered["Payload"].get<std::string>().replace(
        tampered["Payload"].get<std::string>().find("\"3\""), 3, "\"1\"");
    const std::string unknownPack = Receipt::Sign(kStoreKey, "9", TransactionId(3), 1'700'000'000);
    // Wrong key, changed payload, "not json" and the empty text fail verification, which fits the
    // four counted as forged at the end. The mismatched pack and pack 9 carry good signatures and
    // are refused for the pack.
    for (const auto& [pack, text] : std::vector<std::pair<int, std::string>>{
             {3, wrongKey}, {1, tampered.dump()}, {2, receipt}, {9, unknownPack}, {3, "not json"}, {3, ""}})
    {
        EXPECT_EQ(S().Post("callbackPayKelso", Pay(player, pack, text)).json["error"], true) << text;
    }
    EXPECT_EQ(S().Post("getDonate", TestServer::Basic(player)).json["donate"], 0);

    // The same receipt was refused above when claimed as pack 2; that attempt must not have used
    // up its transaction id.
    EXPECT_EQ(S().Post("callbackPayKelso", Pay(player, 3, receipt)).json["error"], false);
    // donate in a save's answer tells the game that a purchase is waiting for getDonate.
    EXPECT_EQ(S().Post("autoSaveKelso", TestServer::Session(player, 1)).json["donate"], true);
    // The same player gets no error for sending the receipt again, yet the single 750 below shows
    // that it was credited once.
    EXPECT_EQ(S().Post("callbackPayKelso", Pay(player, 3, receipt)).json["error"],
              false); // replay adds nothing
    EXPECT_EQ(S().Post("callbackPayKelso", Pay(other, 3, receipt)).json["error"], true); // another player's

    auto donate = S().Post("getDonate", TestServer::Basic(player));
    EXPECT_EQ(donate.json, (Json{{"error", false}, {"donate", 750}, {"package", 3}}));
    // getDonate hands a purchase out once; from then on it answers 0 and saves report donate as
    // false again.
    EXPECT_EQ(S().Post("getDonate", TestServer::Basic(player)).json["donate"], 0);
    EXPECT_EQ(S().Post("getDonate", TestServer::Basic(other)).json["donate"], 0);
    EXPECT_EQ(S().Post("autoSaveKelso", TestServer::Session(player, 2)).json["donate"], false);

    const auto& metrics = S().Server().GetMetrics();
    EXPECT_EQ(metrics.Count("purchases", "accepted"), 1u);
    EXPECT_EQ(metrics.Count("purchases", "replayed"), 1u);
    EXPECT_EQ(metrics.Count("purchases", "other_player"), 1u);
    EXPECT_EQ(metrics.Count("purchases", "forged"), 4u);
}

TEST_P(ServerTest, DonationsComeOldestFirstAndConcurrentCallsCreditOnce)
{
    auto player = S().NewPlayer();
    // Two purchases now wait for the player, packs 1 and 2, each with a transaction id of its own.
    ASSERT_EQ(
        S().Post("callbackPayKelso", Pay(player, 1, Receipt::Sign(kStoreKey, "1", TransactionId(10), 1)))
            .json["error"],
        false);
    ASSERT_EQ(
        S().Post("callbackPayKelso", Pay(player, 2, Receipt::Sign(kStoreKey, "2", TransactionId(11), 2)))
            .json["error"],
        false);
    constexpr int kCalls = 12;
    // One slot for each thread, allocated beforehand, so the answers are written without a lock.
    std::vector<Json> answers(kCalls);
    std::vector<std::thread> threads;
    for (int i = 0; i < kCalls; ++i)
    {
        threads.emplace_back(
            [&, i]
            {
                httplib::Client client("127.0.0.1", S().Server().Port());
                auto result = client.Post("/getDonate", TestServer::Basic(player).dump(), "application/json");
                // A call that got no reply leaves a null value, which cannot pass the error check
                // below.
                answers[i] = result ? Json::parse(result->body) : Json();
            });
    }
    for (auto& t : threads)
    {
        t.join();
    }
    std::vector<int> packs;
    int total = 0;
    for (const auto& answer : answers)
    {
        ASSERT_EQ(answer["error"], false);
        // Twelve calls meet two purchases, so ten of them must answer 0; a purchase handed out
        // twice would raise the sum above 650.
        total += answer["donate"].get<int>();
        if (answer["donate"] > 0)
        {
            packs.push_back(answer["package"]);
        }
    }
    EXPECT_EQ(total, 100 + 550);
    // The threads finish in any order, so the packs are sorted before they are compared.
    std::sort(packs.begin(), packs.end());
    EXPECT_EQ(packs, (std::vector<int>{1, 2}));
}

TEST_P(ServerTest, HealthReadinessAndMetrics)
{
    EXPECT_EQ(S().Get("/healthz").status, 200);
    EXPECT_EQ(S().Get("/readyz").status, 200);
    // Well-formed but from a player who does not exist: the request counts as a 200, and the save
    // as refused for unknown_player.
    S().Post("autoSaveKelso", R"({"User":{"Id":"x","Hash":"y","Counter":0}})");
    auto metrics = S().Get("/metrics");
    EXPECT_EQ(metrics.status, 200);
    EXPECT_NE(metrics.text.find("orvelle_requests_total{endpoint=\"autoSaveKelso\",code=\"200\"} 1"),
              std::string::npos);
    // In the Prometheus text format the +Inf bucket holds every observation, so it must equal the
    // number of requests, here 1.
    EXPECT_NE(metrics.text.find(
                  "orvelle_request_duration_seconds_bucket{endpoint=\"autoSaveKelso\",le=\"+Inf\"} 1"),
              std::string::npos);
    EXPECT_NE(metrics.text.find("orvelle_saves_refused_total{reason=\"unknown_player\"} 1"),
              std::string::npos);
}

// Runs every ServerTest case once for each backend, with the value as name suffix and as what
// GetParam() returns. The cases in SaveCheckTests.cpp have no list of their own and get theirs
// here when linked into the same program.
INSTANTIATE_TEST_SUITE_P(Backends, ServerTest, ::testing::Values("sqlite", "postgres"),
                         [](const auto& backend) { return backend.param; });

} // namespace
} // namespace Orvelle::Server::Testing
