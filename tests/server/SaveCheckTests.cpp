// Saves checked against the definitions before they are stored, the diamond ledger's flag for diamonds that
// grow faster than the game awards them, and the history of a player's saves an operator restores from.
#include <string>
#include <vector>

#include "TestServer.h"
#include "server/Crypto.h"
#include "server/Database.h"
#include "server/GameStore.h"
#include "server/Receipt.h"

namespace Orvelle::Server::Testing
{
namespace
{

using Json = nlohmann::ordered_json;

// A session the checks look into: every farm present, animals and territories on the sheep farm.
Json FullSession(const Player& player, int mark)
{
    auto session = TestServer::Session(player, mark);
    // Assigning replaces any SheepFarm object the base session brought, so Mark has to be written
    // again; the tests read it back to tell which save was stored.
    session["SheepFarm"] = {
        {"Type", 0},
        {"Money", 1000},
        {"Part", 3},
        {"Mark", mark},
        {"Animals", Json::array({{{"Id", "a"}, {"Type", 0}}, {{"Id", "b"}, {"Type", 3}}})},
        {"Territories", Json::array({{{"Type", 2}, {"BoughtType", 8}}})}};
    // Each farm carries its own Type, 0, 1 and 2 in order; the CowFarm case below shows that a
    // farm under another farm's Type is refused.
    session["ChickenFarm"] = {{"Type", 1}, {"Money", 0}, {"Part", 0}};
    session["CowFarm"] = {{"Type", 2}, {"Money", 0}, {"Part", 0}};
    // A new player is on the server's day 1, which allows a day count of at most 2, so 1 passes.
    session["User"]["CurrentDay"] = 1;
    return session;
}

// Each case changes one value of a session that is otherwise accepted, then expects status 422 and
// a message that names the changed part.
TEST_P(ServerTest, SavesOutsideTheDefinitionsAreRefusedWithTheReason)
{
    auto player = S().NewPlayer();
    // The unchanged session must pass first, or the refusals below could have another cause. Its
    // Mark of 1 is also what must still be stored at the end.
    ASSERT_EQ(S().Post("autoSaveKelso", FullSession(player, 1)).json["error"], false);
    struct Case
    {
        const char* path; // JSON pointer into the session
        Json value;
        // A fragment looked for in the answer's message; nullptr marks a case whose array is built
        // in the loop.
        const char* message;
    };
    // Several values sit one step past a bound: 2147483648 is one above the largest 32-bit
    // integer, and Part 4, breed 4 and kind 9 are one above the 3, 3 and 8 that FullSession gets
    // accepted. 18446744073709551615 would become -1 if it were squeezed into a signed 64-bit
    // number.
    const std::vector<Case> cases = {
        {"/SheepFarm/Money", -5, "SheepFarm.Money"},
        {"/SheepFarm/Money", 18446744073709551615ull, "SheepFarm.Money"},
        {"/SheepFarm/Money", 12.5, "SheepFarm.Money"},
        {"/User/Diamonds", -5, "User.Diamonds"},
        {"/User/Diamonds", 2147483648ll, "User.Diamonds"},
        {"/User/CurrentDay", 99999, "User.CurrentDay"},
        {"/SheepFarm/Part", 4, "SheepFarm.Part"},
        {"/CowFarm/Type", 0, "CowFarm.Type"},
        {"/ActiveFarm", 3, "ActiveFarm"},
        {"/SheepFarm/Animals/1/Type", 4, "the breed"},
        {"/SheepFarm/Animals/0/Type", -1, "the breed"},
        {"/SheepFarm/Animals", Json::array(), nullptr}, // filled below: 1001 animals
        {"/SheepFarm/Animals", "many", "at most 1000 animals"},
        {"/SheepFarm/Territories/0/BoughtType", 9, "the kind"},
        {"/SheepFarm/Territories", Json::array(), nullptr}, // filled below: 7 cells
    };
    // Taken by value, because the body fills in the value and message of the two unfinished cases
    // while the table is const.
    for (auto c : cases)
    {
        // A fresh session for each case keeps earlier changes out, and Mark 2 would show up in the
        // final load if a refused save were stored.
        auto session = FullSession(player, 2);
        if (!c.message)
        {
            const bool animals = std::string(c.path).ends_with("Animals");
            // One element above each limit: 1001 animals against 1000, 7 cells against 6.
            for (int i = 0; i < (animals ? 1001 : 7); ++i)
            {
                c.value.push_back(animals ? Json{{"Type", 1}} : Json{{"Type", 2}});
            }
            c.message = animals ? "at most 1000 animals" : "at most 6 cells";
        }
        // The pointer replaces just the node it names; in /SheepFarm/Animals/1/Type the 1 picks
        // the second animal.
        session[Json::json_pointer(c.path)] = c.value;
        auto answer = S().Post("autoSaveKelso", session);
        // The value is cut to 40 characters so that a failure does not print all 1001 animals.
        EXPECT_EQ(answer.status, 422) << c.path << " = " << c.value.dump().substr(0, 40);
        EXPECT_NE(answer.json.value("message", "").find(c.message), std::string::npos)
            << c.path << ": " << answer.text;
    }
    // An exact count shows that each case was refused for this reason and that the accepted first
    // save was not counted.
    EXPECT_EQ(S().Server().GetMetrics().Count("saves_refused", "invalid_save"), cases.size());
    // Nothing of the refused saves was stored.
    EXPECT_EQ(S().Post("loadDataKelso", Json{{"hash", player.hash}}).json["Session"]["SheepFarm"]["Mark"], 1);
}

TEST_P(ServerTest, TheDayCountFollowsTheDaysTheServerGranted)
{
    S().Server().Clock().Set(1'700'000'000);
    auto player = S().NewPlayer();
    auto session = FullSession(player, 1);
    session["User"]["CurrentDay"] = 3;
    EXPECT_EQ(S().Post("autoSaveKelso", session).status, 422); // day 1 of the server: at most 2
    S().Server().Clock().Advance(86400);
    // This grant makes it day 2 on the server, so a count of 3 is now allowed and the very session
    // refused above goes through.
    ASSERT_EQ(S().Post("newDay", TestServer::Basic(player)).json["error"], false);
    EXPECT_EQ(S().Post("autoSaveKelso", session).json["error"], false);
}

TEST_P(ServerTest, DiamondsGrowingFasterThanTheGameAwardsAreFlaggedNotRefused)
{
    // Small limits keep the sums short: between two saves the balance may grow by 20 plus 10 for
    // each hour begun.
    StartWith(
        [](ServerConfig& config)
        {
            config.diamondAllowance = 20;
            config.diamondsPerHour = 10;
        });
    auto& metrics = S().Server().GetMetrics();
    S().Server().Clock().Set(1'700'000'000);
    auto player = S().NewPlayer();
    auto session = FullSession(player, 1);
    // Sends the same session with another balance and tells whether it was accepted, so each
    // ASSERT_TRUE also proves that a flagged save is not refused. The counter can stay as it is,
    // since saving does not move it on.
    const auto saveWith = [&](int diamonds)
    {
        session["User"]["Diamonds"] = diamonds;
        return S().Post("autoSaveKelso", session).json["error"] == false;
    };
    ASSERT_TRUE(saveWith(25)); // first save: 25 ≤ 20 + 10 (the hour begun)
    EXPECT_EQ(metrics.Count("diamonds_flagged", ""), 0u);
    // No time has passed, so the bound is again 20 + 10 = 30 and a growth of 31 is the smallest
    // that exceeds it.
    ASSERT_TRUE(saveWith(56)); // +31 at once: flagged, still stored
    EXPECT_EQ(metrics.Count("diamonds_flagged", ""), 1u);
    S().Server().Clock().Advance(3 * 3600);
    ASSERT_TRUE(saveWith(106)); // +50 over three hours: 20 + 4 × 10 allows it
    // A purchase the server credited counts on top of the bound.
    const auto receipt = Receipt::Sign(kStoreKey, "3", Crypto::RandomHex(16), 1'700'000'000);
    auto pay = TestServer::Basic(player);
    pay["receipt"] = receipt;
    pay["packId"] = 3;
    // The payment is recorded here and handed out by getDonate on the next line; both must happen
    // before the save that shows the 750 diamonds.
    ASSERT_EQ(S().Post("callbackPayKelso", pay).json["error"], false);
    ASSERT_EQ(S().Post("getDonate", TestServer::Basic(player)).json["donate"], 750);
    ASSERT_TRUE(saveWith(106 + 750));
    EXPECT_EQ(metrics.Count("diamonds_flagged", ""), 1u);
    // The 750 count once: this further 100 has only the usual 30 to stand on and is flagged.
    ASSERT_TRUE(saveWith(106 + 750 + 100));
    EXPECT_EQ(metrics.Count("diamonds_flagged", ""), 2u);
    // Spending is never flagged.
    ASSERT_TRUE(saveWith(3));
    EXPECT_EQ(metrics.Count("diamonds_flagged", ""), 2u);
}

TEST_P(ServerTest, HistoryKeepsTheLastSavesAndOnePerDayAndRestoresOne)
{
    StartWith([](ServerConfig& config) { config.historySaves = 3; });
    // 1'700'000'000 lies 80000 s into its UTC day, so this gives 01:00 UTC and leaves room for all
    // five saves, a minute apart, on one day.
    S().Server().Clock().Set(1'700'000'000 - 1'700'000'000 % 86400 + 3600); // early on a day
    auto player = S().NewPlayer();
    for (int mark = 1; mark <= 5; ++mark)
    {
        ASSERT_EQ(S().Post("autoSaveKelso", TestServer::Session(player, mark)).json["error"], false);
        S().Server().Clock().Advance(60);
    }
    S().Server().Clock().Advance(86400);
    for (int mark = 6; mark <= 9; ++mark)
    {
        ASSERT_EQ(S().Post("autoSaveKelso", TestServer::Session(player, mark)).json["error"], false);
        S().Server().Clock().Advance(60);
    }
    // A second store on the running server's database, used directly because the history is read
    // and restored without going through an endpoint.
    GameStore store(S().Server().GetDatabase());
    const auto history = store.History(player.id);
    std::vector<int> marks;
    for (const auto& entry : history)
    {
        marks.push_back(Json::parse(*store.HistorySession(player.id, entry.id))["SheepFarm"]["Mark"]);
    }
    // Entries come newest first: 9, 8 and 7 are the last three, 6 opened the second day and 1 the
    // first, while 2 to 5 are gone.
    EXPECT_EQ(marks, (std::vector<int>{9, 8, 7, 6, 1})); // the last three, and the first of each day
    // The kept copies hold no hash either.
    EXPECT_EQ(store.HistorySession(player.id, history.front().id)->find(player.hash), std::string::npos);

    // The last entry is the oldest, Mark 1; the load below must return it instead of Mark 9.
    ASSERT_TRUE(store.Restore(player.id, history.back().id, S().Server().Clock().Now(), 3));
    EXPECT_FALSE(store.Restore(player.id, 999999, 0, 3));
    EXPECT_FALSE(store.Restore(std::string(32, '0'), history.back().id, 0, 3)); // another player's entry
    auto load = S().Post("loadDataKelso", Json{{"hash", player.hash}});
    EXPECT_EQ(load.json["Session"]["SheepFarm"]["Mark"], 1);
    // The kept copy has no hash, so the load has to put the player's own back in.
    EXPECT_EQ(load.json["Session"]["User"]["Hash"], player.hash);
    // A restore adds a newest entry of its own with a note naming its source; the vector read
    // earlier still holds the id restored from.
    EXPECT_EQ(store.History(player.id).front().note, "restored from " + std::to_string(history.back().id));
}

} // namespace
} // namespace Orvelle::Server::Testing
