// The server's parts on their own: day boundaries, receipts, settings, rate limits and the session reader.
#include <fstream>

#include <gtest/gtest.h>

#include "TestServer.h"
#include "server/Crypto.h"
#include "server/Database.h"
#include "server/DatabaseError.h"
#include "server/DayRule.h"
#include "server/LogRedaction.h"
#include "server/PackageCatalog.h"
#include "server/PostgresDatabase.h"
#include "server/RateLimiter.h"
#include "server/Receipt.h"
#include "server/ServerConfig.h"
#include "server/SessionFields.h"

namespace Orvelle::Server::Testing
{
namespace
{

// NextAfter gives the first boundary strictly later than a time. The rolling rule counts whole
// days from the player's creation, the utc rules use midnight in a fixed zone.
TEST(DayRuleTest, BoundariesOfTheRollingAndUtcRules)
{
    DayRule rolling;
    const std::int64_t created = 1'700'000'123;
    EXPECT_EQ(rolling.FirstBoundary(created), created + 86400);
    EXPECT_EQ(rolling.NextAfter(created + 86400, created), created + 2 * 86400); // strictly after
    // Five days and 7 s after creation the sixth day is running, so the next boundary is six days
    // after creation.
    EXPECT_EQ(rolling.NextAfter(created + 5 * 86400 + 7, created), created + 6 * 86400);

    struct Case
    {
        const char* text;
        std::int64_t t;
        std::int64_t next;
    };
    const std::int64_t midnight = 1'699'920'000; // 2023-11-14 00:00 UTC
    // Midnight at +03:00 is 21:00 UTC, and at -05:00 it is 05:00 UTC. In the last case 06:00 UTC
    // is already past that day's 05:00, so the boundary falls on the next day. A time exactly at
    // midnight gives the following one.
    for (const auto& c : std::vector<Case>{{"utc", midnight + 10, midnight + 86400},
                                           {"utc", midnight, midnight + 86400},
                                           {"utc+03:00", midnight + 10, midnight + 21 * 3600},
                                           {"utc-05:00", midnight + 10, midnight + 5 * 3600},
                                           {"utc-05:00", midnight + 6 * 3600, midnight + 86400 + 5 * 3600}})
    {
        DayRule rule;
        ASSERT_TRUE(rule.Parse(c.text)) << c.text;
        // The creation time is passed as 0, because a zone rule's boundaries do not depend on it.
        EXPECT_EQ(rule.NextAfter(c.t, 0), c.next) << c.text;
    }
    // An offset needs two digits each for hours and minutes, must be in range and may have nothing
    // after it.
    for (const char* bad : {"", "daily", "utc+3", "utc+25:00", "utc+03:00x"})
    {
        DayRule rule;
        EXPECT_FALSE(rule.Parse(bad)) << bad;
    }
}

TEST(ReceiptTest, OnlyAnUntouchedReceiptUnderTheStoreKeyVerifies)
{
    // Sixteen random bytes give the 32 hex digits required of a transaction id.
    const std::string tx = Crypto::RandomHex(16);
    const std::string good = Receipt::Sign("key", "3", tx, 1'700'000'000);
    std::string error;
    auto receipt = Receipt::Verify(good, "key", &error);
    ASSERT_TRUE(receipt) << error;
    EXPECT_EQ(receipt->productId, "3");
    EXPECT_EQ(receipt->transactionId, tx);
    EXPECT_EQ(receipt->purchaseTime, 1'700'000'000);

    auto upper = nlohmann::json::parse(good);
    std::string signature = upper["Signature"];
    // Only the letters a to f change; the value the digits stand for is the same, so a refusal is
    // about the spelling alone.
    for (auto& c : signature)
    {
        c = static_cast<char>(std::toupper(c));
    }
    upper["Signature"] = signature;
    // Sign puts its signature on whatever it is given, so the short id and the empty product
    // arrive correctly signed and have to be caught by Verify's checks of the fields.
    const std::vector<std::string> forged = {
        Receipt::Sign("other", "3", tx, 1),
        Receipt::Sign("key", "3", "short", 1), // transaction id not 32 hex
        Receipt::Sign("key", "", tx, 1),       // no product
        upper.dump(),                          // signature must be lower-case hex
        R"({"Payload":"{}","Signature":""})",
        R"({"Payload":5,"Signature":"00"})",
        "[]",
    };
    for (const auto& text : forged)
    {
        EXPECT_FALSE(Receipt::Verify(text, "key", &error)) << text;
        // The key here is the word "key" itself, so an error text that merely uses that word fails
        // this check as well.
        EXPECT_EQ(error.find("key"), std::string::npos) << error; // the key never shows in a message
    }
    EXPECT_FALSE(Receipt::Verify(good, "", &error)); // no key, no purchases
}

// The port is set in all three places, the store key in two, the host and the tolerance in the
// file alone, so each expected value shows which source won.
TEST(ServerConfigTest, FlagsBeatEnvironmentWhichBeatsTheFile)
{
    TempDir dir;
    const auto file = (dir.Path() / "server.json").string();
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // settings are read.
    std::ofstream(file) << R"({"port":7001,"host":"0.0.0.0","store-key":"from-file","day-tolerance":30})";
    // Covers both ways to give a value, as the next argument and after an equals sign. The 5
    // passed below must match the number of entries.
    const char* argv[] = {"orvelle-server", "--config", file.c_str(), "--port=7003", "--dev"};
    // The port's variable carries SERVER in its name and the store key's does not; PATH belongs to
    // nobody here and must be ignored.
    const std::vector<std::string> env = {"ORVELLE_SERVER_PORT=7002", "ORVELLE_STORE_KEY=from-env",
                                          "PATH=/bin"};
    std::string error;
    bool help = false;
    auto config = ServerConfig::FromCommandLine(5, argv, env, &error, &help);
    ASSERT_TRUE(config) << error;
    EXPECT_EQ(config->port, 7003);
    EXPECT_EQ(config->host, "0.0.0.0");
    EXPECT_EQ(config->storeKey, "from-env");
    EXPECT_EQ(config->dayRule.tolerance, 30);
    EXPECT_TRUE(config->dev);

    const char* helpArgv[] = {"orvelle-server", "--help"};
    // Help gives no settings, just like a mistake does; the help flag is what tells the two apart.
    EXPECT_FALSE(ServerConfig::FromCommandLine(2, helpArgv, {}, &error, &help));
    EXPECT_TRUE(help);
    EXPECT_NE(ServerConfig::Help().find("--store-key"), std::string::npos);

    // One mistake each: a port above 65535, an unknown flag, an unsupported database, a flag
    // without its value, an unknown day rule and an argument that is no flag.
    for (const std::vector<const char*>& bad :
         std::vector<std::vector<const char*>>{{"x", "--port", "70000"},
                                               {"x", "--nope"},
                                               {"x", "--database", "mysql://h"},
                                               {"x", "--port"},
                                               {"x", "--day-rule", "weekly"},
                                               {"x", "stray"}})
    {
        EXPECT_FALSE(
            ServerConfig::FromCommandLine(static_cast<int>(bad.size()), bad.data(), {}, &error, &help))
            << bad[1];
        EXPECT_FALSE(error.empty());
    }
}

// The same settings are started twice without a store key; dev is the only difference, so it alone
// decides whether the server starts.
TEST(ServerConfigTest, NoStoreKeyNoStartUnlessDev)
{
    TempDir dir;
    auto config = TestServer::DefaultConfig("sqlite", dir);
    config.storeKey.clear();
    GameServer refused(config);
    std::string error;
    EXPECT_FALSE(refused.Start(&error));
    EXPECT_NE(error.find("store key"), std::string::npos);
    config.dev = true;
    GameServer dev(config);
    EXPECT_TRUE(dev.Start(&error)) << error;
}

// Two tokens a second with room for three. The time is passed in rather than read from the clock,
// so the results are exact.
TEST(RateLimiterTest, BurstThenSteadyRatePerKey)
{
    RateLimiter limiter(2, 3);
    const auto t0 = RateLimiter::Clock::now();
    int retry = 0;
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_TRUE(limiter.Allow("a", t0, &retry));
    }
    EXPECT_FALSE(limiter.Allow("a", t0, &retry));
    // The next token is half a second away; the wait is given in whole seconds, rounded up to 1.
    EXPECT_EQ(retry, 1);
    EXPECT_TRUE(limiter.Allow("b", t0, &retry));
    // Half a second at two tokens a second gives exactly one token, which the next call at the
    // same instant finds gone.
    EXPECT_TRUE(limiter.Allow("a", t0 + std::chrono::milliseconds(500), &retry));
    EXPECT_FALSE(limiter.Allow("a", t0 + std::chrono::milliseconds(500), &retry));
    // A limiter with rate and burst 0 is switched off and lets everything through.
    RateLimiter off(0, 0);
    for (int i = 0; i < 1000; ++i)
    {
        ASSERT_TRUE(off.Allow("a", &retry));
    }
}

// New keys are turned away while the table is full, known ones keep their buckets, and buckets
// that have filled up again are dropped in sweeps to make room.
TEST(RateLimiterTest, AFloodOfNewKeysStaysWithinTheCap)
{
    RateLimiter limiter(5, 120, 1000); // a bucket that gave one token is full again 0.2 s later
    const auto t0 = RateLimiter::Clock::now();
    int retry = 0;
    EXPECT_TRUE(limiter.Allow("player", t0, &retry));
    for (int i = 0; i < 5000; ++i)
    { // at one instant: the table fills, then newcomers wait
        // "player" already holds one of the 1000 places, so 999 newcomers fit, i = 0 to 998.
        EXPECT_EQ(limiter.Allow("made-up-" + std::to_string(i), t0, &retry), i < 999) << i;
    }
    EXPECT_EQ(retry, 1);
    // No new place is needed, and of the 120 tokens in this bucket only one was used.
    EXPECT_TRUE(limiter.Allow("player", t0, &retry)); // a known key goes on
    EXPECT_EQ(limiter.Size(), 1000u);

    // Over ten seconds: swept once a second, never above the cap.
    std::size_t largest = 0;
    int allowed = 0;
    // At 100 µs apart these are 10000 new keys a second for ten seconds, against a table of 1000.
    // One sweep a second frees about 1000 places, so some 10000 of the 100000 get in; the bounds
    // below leave a tenth either way.
    for (int i = 0; i < 100000; ++i)
    {
        allowed +=
            limiter.Allow("later-" + std::to_string(i), t0 + std::chrono::microseconds(i * 100), &retry);
        largest = std::max(largest, limiter.Size());
    }
    EXPECT_EQ(largest, 1000u);
    EXPECT_GE(allowed, 9000); // about a table's worth each second
    EXPECT_LE(allowed, 11000);
    // Once quiet, a few requests finish a sweep: only the one still in use is left.
    for (int i = 0; i < 50; ++i)
    {
        EXPECT_TRUE(limiter.Allow("newcomer", t0 + std::chrono::seconds(12), &retry));
    }
    EXPECT_EQ(limiter.Size(), 1u);
}

// Start must fail with the path in its message when the port cannot be written, and must have the
// file ready when it succeeds.
TEST(ServerConfigTest, APortFileThatCannotBeWrittenStopsTheStart)
{
    TempDir dir;
    auto config = TestServer::DefaultConfig("sqlite", dir);
    // Two kinds of bad target: a file in a folder that does not exist, and a path already taken by
    // a folder.
    std::filesystem::create_directories(dir.Path() / "taken");
    for (const auto& portFile : {dir.Path() / "missing" / "port", dir.Path() / "taken"})
    {
        config.portFile = portFile.string();
        GameServer server(config);
        std::string error;
        EXPECT_FALSE(server.Start(&error)) << portFile;
        EXPECT_NE(error.find("port file " + portFile.string()), std::string::npos) << error;
        // A failed start must not leave its .tmp file beside the target.
        EXPECT_FALSE(std::filesystem::exists(portFile.string() + ".tmp"));
    }
    config.portFile = (dir.Path() / "port").string();
    GameServer server(config);
    std::string error;
    ASSERT_TRUE(server.Start(&error)) << error;
    // Read right after Start returns, so the port must have been written by then and must be the
    // one the server listens on.
    std::ifstream in(config.portFile);
    int port = 0;
    in >> port;
    EXPECT_EQ(port, server.Port());
}

// Covers both forms PostgreSQL accepts, a URL and a list of keyword=value pairs, as well as text
// that is neither.
TEST(LogRedactionTest, PasswordsNeverReachTheLog)
{
    // In p@ss@db the host starts after the last @, and a split at the first one would leave half
    // the password in the log. In a query a value ends at & or #, and names match in any case. In
    // the keyword form spaces may surround the equals sign, a quoted value may hold spaces and
    // escaped quotes, and an unclosed quote masks the rest. URLs without a password come out
    // unchanged.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"sqlite:/var/lib/orvelle/server.sqlite", "sqlite:/var/lib/orvelle/server.sqlite"},
        {"postgresql://orvelle@db:5432/orvelle", "postgresql://orvelle@db:5432/orvelle"},
        {"postgresql://db:5432/orvelle", "postgresql://db:5432/orvelle"},
        {"postgresql://orvelle:s3cret@db:5432/orvelle", "postgresql://orvelle:***@db:5432/orvelle"},
        {"postgres://orvelle:p@ss@db/orvelle", "postgres://orvelle:***@db/orvelle"},
        {"postgresql://db/orvelle?password=s3cret", "postgresql://db/orvelle?password=***"},
        {"postgresql://db/orvelle?user=o&PASSWORD=s3cret&sslmode=require",
         "postgresql://db/orvelle?user=o&PASSWORD=***&sslmode=require"},
        {"postgresql://u:a@db/o?sslpassword=k#x", "postgresql://u:***@db/o?sslpassword=***#x"},
        {"postgresql:///orvelle?host=/run/pg&password=", "postgresql:///orvelle?host=/run/pg&password=***"},
        {"host=db dbname=orvelle password=s3cret user=o", "host=db dbname=orvelle password=*** user=o"},
        {"host=db password = 'a b\\' c' port=5432", "host=db password = *** port=5432"},
        {"password='unclosed", "password=***"},
        {"host=db sslpassword=k", "host=db sslpassword=***"},
        {"some words then password s3cret", "some words then password=***"},
    };
    for (const auto& [url, logged] : cases)
    {
        EXPECT_EQ(LogRedaction::DatabaseUrl(url), logged) << url;
    }
}

// WithoutHash empties the value inside the given text and leaves every other byte alone, so
// spaces, member order, escapes and the byte order mark survive.
TEST(SessionFieldsTest, TheStoredTextHoldsNoHash)
{
    struct Case
    {
        std::string text;
        std::string stored;
    };
    const std::vector<Case> cases = {
        {R"({"A":1,"User":{"Id":"i","Hash":"0123abcd","Counter":2},"B":[2]})",
         R"({"A":1,"User":{"Id":"i","Hash":"","Counter":2},"B":[2]})"},
        // Spaces, escapes, a byte order mark, two Users, a Hash elsewhere (not the user's: kept).
        {"\xEF\xBB\xBF"
         R"( { "User" : { "Hash" :  "\u0030\"1" } , "Farm":{"Hash":"keep"},)"
         R"( "Us\u0065r":{"Hash":"2","Id":"i"} } )",
         "\xEF\xBB\xBF"
         R"( { "User" : { "Hash" :  "" } , "Farm":{"Hash":"keep"}, "Us\u0065r":{"Hash":"","Id":"i"} } )"},
        {R"({"User":{"Hash":null,"Id":"i"}})", R"({"User":{"Hash":null,"Id":"i"}})"},
        {R"({"User":5,"Hash":"top"})", R"({"User":5,"Hash":"top"})"},
    };
    for (const auto& c : cases)
    {
        std::string error;
        // Each text must first be one that Read accepts, so the cases show what happens to
        // sessions that can really be stored.
        ASSERT_TRUE(SessionFields::Read(c.text, 64, &error)) << c.text << ": " << error;
        auto stored = SessionFields::WithoutHash(c.text, &error);
        ASSERT_TRUE(stored) << c.text << ": " << error;
        EXPECT_EQ(*stored, c.stored);
    }
}

// Only the direct members of the root's User count, wherever that object stands in the text.
TEST(SessionFieldsTest, ReadsTheUserIdentityWhereverItSits)
{
    std::string error;
    // Two traps: a User inside SheepFarm, and an Id one level deeper inside the real User. Neither
    // may replace "me".
    auto fields = SessionFields::Read(
        R"({"SheepFarm":{"User":{"Id":"decoy"},"Counter":9},"User":{"Tutorials":{"Id":"deep"},"Id":"me","Counter":4,"Hash":"h"}})",
        64, &error);
    ASSERT_TRUE(fields) << error;
    EXPECT_EQ(fields->id, "me");
    EXPECT_EQ(fields->hash, "h");
    EXPECT_EQ(fields->counter, 4);
    // A null User is accepted and leaves the identity empty, so Read reports no error for a
    // session without one.
    auto empty = SessionFields::Read(R"({"User":null})", 64, &error);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->id.empty());
    // Nulls leave a member unset; escapes are decoded; of two members with one name the later one counts.
    auto lax = SessionFields::Read(
        "\xEF\xBB\xBF"
        R"( {"User":{"Id":"first"},"User":{"Id":"a\u0062","Hash":null,"Counter":-7},"User":5} )",
        64, &error);
    ASSERT_TRUE(lax) << error;
    EXPECT_EQ(lax->id, "ab");
    EXPECT_TRUE(lax->hash.empty());
    EXPECT_EQ(lax->counter, -7);
    // The largest 32-bit integer still fits; the next test refuses the value one above it.
    EXPECT_TRUE(SessionFields::Read(R"({"User":{"Counter":2147483647}})", 64, &error));
}

// The root object is the first level, so levels - 1 arrays follow: 3 gives {"Farm":[[]]} for the
// member Farm. levels must be at least 1, or the count of brackets would turn negative.
std::string NestedIn(const std::string& member, int levels)
{
    return "{\"" + member + "\":" + std::string(levels - 1, '[') + std::string(levels - 1, ']') + "}";
}

TEST(SessionFieldsTest, RefusesTextThatIsNotASessionWithTheReason)
{
    std::string error;
    // 64 levels with the root, empty or not at the bottom, are within the bound.
    ASSERT_TRUE(SessionFields::Read(NestedIn("SheepFarm", 64), 64, &error)) << error;
    // The root and 63 arrays make 64 levels; the number at the bottom is no level of its own.
    ASSERT_TRUE(SessionFields::Read(R"({"User":{"Id":"i"},"Farm":)" + std::string(63, '[') + "1" +
                                        std::string(63, ']') + "}",
                                    64, &error))
        << error;
    struct Case
    {
        std::string text;
        const char* message;
    };
    // Depth fails from 65 levels on, as in the root with 64 arrays. The counter has to be written
    // as an integer, so 1e2 is refused although it equals 100. 18446744073709551616 is one above
    // the unsigned 64-bit range and already fails as JSON, while 18446744073709551615 can be read
    // and fails only as a counter.
    const std::vector<Case> cases = {
        {"", "invalid JSON"},
        {"   ", "invalid JSON"},
        {"{", "invalid JSON"},
        {R"({"User":{"Id":"a"}} x)", "invalid JSON"},
        {R"({"User":{"Id":"a"},})", "invalid JSON"},
        {R"({"Farm":[01]})", "invalid JSON"},
        {R"({"Farm":[1.]})", "invalid JSON"},
        {R"({"Farm":tru})", "invalid JSON"},
        {R"({"Farm":[1e400]})",
         "invalid JSON"}, // numbers must fit 64 bits, as every number the game writes does
        {R"({"Farm":[18446744073709551616]})", "invalid JSON"},
        {"{\"Farm\":\"\xff\"}", "invalid JSON"},
        {"{\"Farm\":\"a\tb\"}", "invalid JSON"},
        {"[]", "must be a JSON object"},
        {R"("User")", "must be a JSON object"},
        {"null", "must be a JSON object"},
        {NestedIn("SheepFarm", 65), "nested deeper than 64"},
        {"{\"Farm\":" + std::string(64, '[') + "1" + std::string(64, ']') + "}", "nested deeper than 64"},
        {NestedIn("SheepFarm", 200), "nested deeper than 64"},
        {R"({"User":{"Id":7}})", "\"User.Id\" must be a string"},
        {R"({"User":{"Id":{}}})", "\"User.Id\" must be a string"},
        {R"({"User":{"Hash":["h"]}})", "\"User.Hash\" must be a string"},
        {R"({"User":{"Hash":false}})", "\"User.Hash\" must be a string"},
        {R"({"User":{"Counter":"1"}})", "\"User.Counter\" must be an integer of 32 bits"},
        {R"({"User":{"Counter":1.5}})", "\"User.Counter\" must be an integer of 32 bits"},
        {R"({"User":{"Counter":1e2}})", "\"User.Counter\" must be an integer of 32 bits"},
        {R"({"User":{"Counter":2147483648}})", "\"User.Counter\" must be an integer of 32 bits"},
        {R"({"User":{"Counter":-2147483649}})", "\"User.Counter\" must be an integer of 32 bits"},
        {R"({"User":{"Counter":18446744073709551615}})", "\"User.Counter\" must be an integer of 32 bits"},
    };
    for (const auto& c : cases)
    {
        // Cleared for each case, so that a message left by the one before cannot satisfy the check
        // below.
        error.clear();
        EXPECT_FALSE(SessionFields::Read(c.text, 64, &error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " -> " << error;
    }
}

TEST(SessionFieldsTest, ReadsLargeTextsOneAfterAnotherOnOneThread)
{
    // A text above what a thread's reader keeps, then small ones again: each is read on its own.
    std::string big = R"({"User":{"Id":"big","Hash":"h","Counter":3},"Farm":[)";
    // The numbers 0 to 19999 as strings make a text of about 149 kB, each element but the first
    // with a comma in front.
    for (int i = 0; i < 20000; ++i)
    {
        big += (i ? ",\"" : "\"") + std::to_string(i) + "\"";
    }
    big += "]}";
    std::string error;
    // Large and small texts alternate three times, so anything the reader carried over from one
    // text would show in the next.
    for (int round = 0; round < 3; ++round)
    {
        auto large = SessionFields::Read(big, 64, &error);
        ASSERT_TRUE(large) << error;
        EXPECT_EQ(large->id, "big");
        // The small text nests two deep, the root and User, so it fits even the first round's
        // limit of 2. The limit grows to 3 and 4 in the later rounds.
        auto small = SessionFields::Read(R"({"User":{"Id":"small","Counter":1}})", round + 2, &error);
        ASSERT_TRUE(small) << error;
        EXPECT_EQ(small->id, "small");
        // One level deeper than the limit given, so the refusal shows that each call applies its
        // own limit and not an earlier one.
        EXPECT_FALSE(SessionFields::Read(NestedIn("Farm", round + 3), round + 2, &error));
    }
}

TEST(PackageCatalogTest, PacksGrantDiamondsPlusBonus)
{
    PackageCatalog packs;
    std::string error;
    // This fixture holds three packs; pack 3 comes to 750 diamonds with its bonus, the sum the
    // purchase tests expect.
    ASSERT_TRUE(packs.Load(FixturePath("DefsFacade.json"), &error)) << error;
    EXPECT_EQ(packs.Find(3)->diamonds, 750);
    EXPECT_FALSE(packs.Find(4));
    // No settings at all, an empty list, a pack that is not valid, and text that is not JSON.
    for (const char* bad : {"{}", R"({"PackagesSettings":{"Packages":[]}})",
                            R"({"PackagesSettings":{"Packages":[{"Id":"1","Diamonds":1}]}})", "nope"})
    {
        EXPECT_FALSE(packs.LoadText(bad, &error)) << bad;
    }
    EXPECT_EQ(packs.Size(), 3u); // a failed load keeps what was there
}

// The game links the server without PostgreSQL: there a PostgreSQL URL is refused with a reason, and SQLite
// still opens.
TEST(DatabaseOpenTest, APostgresUrlWithoutPostgresStorageIsRefusedWithTheReason)
{
    // The registration is shared by the whole program, so taking it away here affects every later
    // test until it is put back at the end.
    Database::RegisterPostgres(nullptr);
    // Both spellings of the scheme are refused by the missing storage itself, so nothing has to
    // listen at this address.
    for (const char* url : {"postgresql://orvelle@127.0.0.1:1/none", "postgres://127.0.0.1:1/none"})
    {
        try
        {
            Database::Open(url, 1);
            // Reached only when Open did not throw. It records a failure without leaving the test,
            // so the registration at the end still runs.
            ADD_FAILURE() << url << " opened";
        }
        catch (const DatabaseError& e)
        {
            EXPECT_NE(std::string(e.what()).find("no PostgreSQL storage"), std::string::npos) << e.what();
        }
    }
    TempDir dir;
    EXPECT_EQ(Database::Open("sqlite:" + (dir.Path() / "game.db").string(), 1)->Kind(),
              Database::Dialect::Sqlite);
    // Puts the PostgreSQL storage back for the tests that run after this one in the same program.
    PostgresDatabase::Register();
}

} // namespace
} // namespace Orvelle::Server::Testing
