// The PostgreSQL pool against the PostgreSQL that ./test starts: callers served in the order they came, never
// more connections than the pool holds, a connection the server closed opened again, and a save whose counter
// moved between its read and its write refused, and the saves written on what the process remembers keeping
// the history as the others do.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "TestServer.h"
#include "server/Crypto.h"
#include "server/DatabaseError.h"
#include "server/DayRule.h"
#include "server/GameStore.h"
#include "server/PostgresDatabase.h"
#include "server/SaveBatch.h"

namespace Orvelle::Server::Testing
{
namespace
{

// The pool's URL, or nothing when this run has no PostgreSQL (the test then skips, or fails under CI=true).
std::optional<std::string> UrlOrSkip()
{
    auto url = PostgresUrl();
    if (!url && InCi())
    {
        ADD_FAILURE() << "ORVELLE_TEST_PG_URL is not set (CI=true: PostgreSQL tests may not skip)";
    }
    return url;
}

std::int64_t BackendPid(Database& db, bool transaction)
{
    std::int64_t pid = 0;
    const auto body = [&](DbConnection& c) { pid = AsInt(c.Query("SELECT pg_backend_pid()", {})[0][0]); };
    transaction ? db.Transact(body) : db.Autocommit(body);
    return pid;
}

template <typename Done> void SpinUntil(Done done)
{
    while (!done())
    {
        std::this_thread::yield();
    }
}

TEST(PostgresPoolTest, QueuedCallersGetTheConnectionInTheOrderTheyCame)
{
    const auto url = UrlOrSkip();
    if (!url)
    {
        GTEST_SKIP() << "ORVELLE_TEST_PG_URL is not set: no PostgreSQL for this run";
    }
    PostgresDatabase db(*url, 1);
    std::atomic<bool> holding{false};
    std::atomic<bool> letGo{false};
    std::thread holder(
        [&]
        {
            db.Transact(
                [&](DbConnection&)
                {
                    holding = true;
                    SpinUntil([&] { return letGo.load(); });
                });
        });
    SpinUntil([&] { return holding.load(); });

    std::mutex mutex;
    std::vector<int> served;
    std::vector<std::thread> callers;
    constexpr int kCallers = 5;
    for (int i = 0; i < kCallers; ++i)
    {
        callers.emplace_back(
            [&, i]
            {
                db.Transact(
                    [&](DbConnection& c)
                    {
                        c.Query("SELECT 1", {});
                        std::lock_guard lock(mutex);
                        served.push_back(i);
                    });
            });
        // The next caller comes only once this one is queued.
        SpinUntil([&] { return db.Pool().waiting == i + 1; });
    }
    letGo = true;
    holder.join();
    for (auto& caller : callers)
    {
        caller.join();
    }
    EXPECT_EQ(served, (std::vector<int>{0, 1, 2, 3, 4}));
    const auto pool = db.Pool();
    EXPECT_EQ(pool.waiting, 0);
    EXPECT_EQ(pool.idle, 1);
}

TEST(PostgresPoolTest, ManyCallersShareNoMoreConnectionsThanThePoolHolds)
{
    const auto url = UrlOrSkip();
    if (!url)
    {
        GTEST_SKIP() << "ORVELLE_TEST_PG_URL is not set: no PostgreSQL for this run";
    }
    PostgresDatabase db(*url, 3);
    std::mutex mutex;
    std::set<std::int64_t> backends;
    std::vector<std::thread> callers;
    for (int i = 0; i < 12; ++i)
    {
        callers.emplace_back(
            [&, i]
            {
                for (int k = 0; k < 10; ++k)
                {
                    const auto pid = BackendPid(db, (i + k) % 2 == 0);
                    std::lock_guard lock(mutex);
                    backends.insert(pid);
                }
            });
    }
    for (auto& caller : callers)
    {
        caller.join();
    }
    EXPECT_GE(backends.size(), 1u);
    EXPECT_LE(backends.size(), 3u);
    EXPECT_EQ(db.Pool().idle, 3);
}

TEST(PostgresPoolTest, AConnectionTheServerClosedIsOpenedAgain)
{
    const auto url = UrlOrSkip();
    if (!url)
    {
        GTEST_SKIP() << "ORVELLE_TEST_PG_URL is not set: no PostgreSQL for this run";
    }
    PostgresDatabase db(*url, 1);
    PostgresDatabase admin(*url, 1);
    for (const bool transaction : {true, false})
    {
        SCOPED_TRACE(transaction ? "in a transaction" : "statement by statement");
        const auto before = BackendPid(db, transaction);
        // An operator ends the backend while the connection sits in the pool.
        admin.Autocommit([&](DbConnection& c)
                         { c.Query("SELECT pg_terminate_backend($1::integer)", {before}); });
        SpinUntil(
            [&]
            {
                bool gone = false;
                admin.Autocommit(
                    [&](DbConnection& c) {
                        gone = c.Query("SELECT 1 FROM pg_stat_activity WHERE pid = $1::integer", {before})
                                   .empty();
                    });
                return gone;
            });
        std::int64_t after = 0;
        EXPECT_NO_THROW(after = BackendPid(db, transaction));
        EXPECT_NE(after, before);
        EXPECT_NE(after, 0);
    }
}

TEST(PostgresPoolTest, ASaveWhoseCounterMovesAfterItsCheckIsRefusedAndStoresNothing)
{
    const auto url = UrlOrSkip();
    if (!url)
    {
        GTEST_SKIP() << "ORVELLE_TEST_PG_URL is not set: no PostgreSQL for this run";
    }
    PostgresDatabase db(*url, 2);
    GameStore other(db); // another process: this store has seen none of the player's saves
    GameStore store(db);
    store.Migrate();
    const DayRule rule;
    const auto player = store.CreatePlayer(1'700'000'000, rule);
    const auto play = store.BeginPlay(player.hash);
    ASSERT_TRUE(play);
    ASSERT_EQ(other.Save(player.id, player.hash, play->counter, R"({"first":1})", 1'700'000'010).check,
              GameStore::Check::Ok);

    GameStore::SaveOptions options;
    options.history = 5;
    // Another device starts a play session between the save's read and its write.
    options.check = [&](const GameStore::SaveContext&, bool&)
    {
        EXPECT_TRUE(other.BeginPlay(player.hash));
        return std::string();
    };
    const auto moved =
        store.Save(player.id, player.hash, play->counter, R"({"second":2})", 1'700'000'020, options);
    EXPECT_EQ(moved.check, GameStore::Check::WrongCounter);

    const auto now = store.BeginPlay(player.hash);
    ASSERT_TRUE(now);
    EXPECT_EQ(now->session, std::optional<std::string>(R"({"first":1})"));
    EXPECT_EQ(now->savedAt, std::optional<std::int64_t>(1'700'000'010));
    EXPECT_TRUE(store.History(player.id).empty());
}

// A server process remembers what it last stored for a player and checks the next save against that; whatever
// changed meanwhile in the database (another process's save, a credit, a new play session) must reach the
// checks all the same.
TEST(PostgresPoolTest, TheNextSaveSeesWhatChangedSinceThisProcessLastStored)
{
    const auto url = UrlOrSkip();
    if (!url)
    {
        GTEST_SKIP() << "ORVELLE_TEST_PG_URL is not set: no PostgreSQL for this run";
    }
    PostgresDatabase db(*url, 2);
    GameStore here(db);
    GameStore elsewhere(db);
    here.Migrate();
    const DayRule rule;
    constexpr std::int64_t t0 = 1'700'000'000;
    const auto player = here.CreatePlayer(t0, rule);
    auto counter = here.BeginPlay(player.hash)->counter;

    std::optional<GameStore::SaveContext> seen;
    const auto save = [&](GameStore& store, std::int64_t diamonds, std::int64_t at)
    {
        GameStore::SaveOptions options;
        options.diamonds = diamonds;
        options.history = 3;
        options.check = [&](const GameStore::SaveContext& context, bool&)
        {
            seen = context;
            return std::string();
        };
        seen.reset();
        return store.Save(player.id, player.hash, counter, R"({"d":)" + std::to_string(diamonds) + "}", at,
                          options);
    };
    const auto expectSeen = [&](std::int64_t lastDiamonds, std::int64_t savedAt, std::int64_t credited)
    {
        ASSERT_TRUE(seen);
        EXPECT_EQ(seen->lastDiamonds, std::optional<std::int64_t>(lastDiamonds));
        EXPECT_EQ(seen->savedAt, std::optional<std::int64_t>(savedAt));
        EXPECT_EQ(seen->credited, credited);
    };

    ASSERT_EQ(save(here, 100, t0 + 10).check, GameStore::Check::Ok);
    ASSERT_EQ(save(here, 110, t0 + 20).check, GameStore::Check::Ok);
    expectSeen(100, t0 + 10, 0);

    // Another process saved in between.
    ASSERT_EQ(save(elsewhere, 150, t0 + 30).check, GameStore::Check::Ok);
    ASSERT_EQ(save(here, 160, t0 + 40).check, GameStore::Check::Ok);
    expectSeen(150, t0 + 30, 0);

    // A purchase was credited in between.
    ASSERT_EQ(
        elsewhere.RecordPurchase(player.id, player.hash, counter, "tx-memo-" + player.id, 1, 80, t0, t0 + 45)
            .check,
        GameStore::Check::Ok);
    ASSERT_EQ(elsewhere.TakeDonation(player.id, player.hash, counter, t0 + 46).diamonds, 80);
    ASSERT_EQ(save(here, 240, t0 + 50).check, GameStore::Check::Ok);
    expectSeen(160, t0 + 40, 80);
    ASSERT_EQ(save(here, 250, t0 + 60).check, GameStore::Check::Ok);
    expectSeen(240, t0 + 50, 0);

    // A new play session elsewhere: this process's counter is stale now.
    ASSERT_TRUE(elsewhere.BeginPlay(player.hash));
    EXPECT_EQ(save(here, 260, t0 + 70).check, GameStore::Check::StaleCounter);
    counter += 1;
    ASSERT_EQ(save(here, 270, t0 + 80).check, GameStore::Check::Ok);
    expectSeen(250, t0 + 60, 0);

    const auto history = here.History(player.id);
    ASSERT_FALSE(history.empty());
    EXPECT_EQ(history.front().savedAt, t0 + 80);
    EXPECT_EQ(here.BeginPlay(player.hash)->session, std::optional<std::string>(R"({"d":270})"));
}

// Most saves of a process are written on what it remembers, in a statement of their own; a day's first save
// and every 64th take the general one. Whichever wrote them, the ring, the day slots and the trim of a
// lowered history come out as the history promises.
TEST(PostgresPoolTest, RememberedSavesKeepTheRingTheDaySlotsAndTheTrimOfALoweredHistory)
{
    const auto url = UrlOrSkip();
    if (!url)
    {
        GTEST_SKIP() << "ORVELLE_TEST_PG_URL is not set: no PostgreSQL for this run";
    }
    PostgresDatabase db(*url, 2);
    GameStore store(db);
    store.Migrate();
    const DayRule rule;
    constexpr std::int64_t day = 86400;
    constexpr std::int64_t t0 = 1'700'000'000 - 1'700'000'000 % day + 3600; // an hour into a day
    const auto player = store.CreatePlayer(t0, rule);
    const auto counter = store.BeginPlay(player.hash)->counter;
    const auto at = [&](int n) { return t0 + n * 60 + (n > 100 ? day : 0); }; // save 101 opens the next day
    for (int n = 1; n <= 130; ++n)
    {
        GameStore::SaveOptions options;
        options.history = n <= 70 ? 5 : 2; // lowered after save 70: slots 2 to 4 go at save 128
        ASSERT_EQ(
            store.Save(player.id, player.hash, counter, R"({"n":)" + std::to_string(n) + "}", at(n), options)
                .check,
            GameStore::Check::Ok)
            << "save " << n;
    }
    std::vector<std::int64_t> kept;
    for (const auto& entry : store.History(player.id))
    {
        kept.push_back(entry.id);
        EXPECT_EQ(entry.savedAt, at(static_cast<int>(entry.id)));
    }
    EXPECT_EQ(kept, (std::vector<std::int64_t>{130, 129, 101, 1}));
    EXPECT_EQ(store.HistorySession(player.id, 101), std::optional<std::string>(R"({"n":101})"));
    EXPECT_EQ(store.BeginPlay(player.hash)->session, std::optional<std::string>(R"({"n":130})"));
}

// Saves that wait while a statement runs go together in the next one; each is written, or refused, on its own
// player's row: a row that moved (a new play session, another save) writes nothing for that save alone.
TEST(PostgresPoolTest, SavesThatWaitedGoInOneStatementEachCheckedOnItsOwnRow)
{
    const auto url = UrlOrSkip();
    if (!url)
    {
        GTEST_SKIP() << "ORVELLE_TEST_PG_URL is not set: no PostgreSQL for this run";
    }
    PostgresDatabase db(*url, 4);
    GameStore store(db);
    store.Migrate();
    const DayRule rule;
    constexpr std::int64_t t0 = 1'700'000'000;
    constexpr int kPlayers = 6;
    struct Player
    {
        GameStore::NewPlayer who;
        std::int64_t counter = 0;
        std::vector<DbValue> values;
        std::optional<SaveBatch::Written> written;
    };
    std::vector<Player> players(kPlayers);
    for (auto& p : players)
    {
        p.who = store.CreatePlayer(t0, rule);
        p.counter = store.BeginPlay(p.who.hash)->counter;
        ASSERT_EQ(store.Save(p.who.id, p.who.hash, p.counter, R"({"first":1})", t0 + 10).check,
                  GameStore::Check::Ok);
        // The second save, on what the first stored: save 1, day 1, no ledger row, no diamonds, saved at
        // t0+10.
        p.values = {std::string(R"({"second":)") + p.who.id + "}",
                    t0 + 20,
                    p.who.id,
                    Crypto::Sha256Hex(p.who.hash),
                    p.counter,
                    std::int64_t{7},
                    std::int64_t{3},
                    std::int64_t{1},
                    std::int64_t{1},
                    std::int64_t{0},
                    nullptr,
                    t0 + 10};
    }
    // Player 3 began another play session and player 4's row holds another save: their rows moved.
    ASSERT_TRUE(store.BeginPlay(players[3].who.hash));
    ASSERT_EQ(
        store.Save(players[4].who.id, players[4].who.hash, players[4].counter, R"({"other":1})", t0 + 15)
            .check,
        GameStore::Check::Ok);

    SaveBatch batch(db, 1);
    // The first save waits on its row, which another transaction holds, so the others queue behind it.
    std::atomic<bool> held{false};
    std::atomic<bool> release{false};
    std::thread holder(
        [&]
        {
            db.Transact(
                [&](DbConnection& c)
                {
                    c.Query("SELECT 1 FROM players WHERE id = $1 FOR UPDATE", {players[0].who.id});
                    held = true;
                    SpinUntil([&] { return release.load(); });
                });
        });
    SpinUntil([&] { return held.load(); });
    std::vector<std::thread> savers;
    savers.emplace_back([&] { players[0].written = batch.Write(players[0].who.id, players[0].values); });
    SpinUntil([&] { return batch.Waiting() == 0; }); // the first one runs
    for (int i = 1; i < kPlayers; ++i)
    {
        savers.emplace_back([&, i]
                            { players[i].written = batch.Write(players[i].who.id, players[i].values); });
    }
    SpinUntil([&] { return batch.Waiting() == kPlayers - 1; });
    release = true;
    holder.join();
    for (auto& saver : savers)
    {
        saver.join();
    }

    for (int i = 0; i < kPlayers; ++i)
    {
        const auto& p = players[i];
        const bool moved = i == 3 || i == 4;
        EXPECT_EQ(p.written.has_value(), !moved) << "player " << i;
        if (p.written)
        {
            EXPECT_EQ(p.written->saveNo, 2) << "player " << i;
        }
        // The values are the caller's again, the session among them.
        EXPECT_EQ(std::get<std::string>(p.values[0]), R"({"second":)" + p.who.id + "}");
    }
    const auto sessionOf = [&](int i) { return store.BeginPlay(players[i].who.hash)->session; };
    EXPECT_EQ(sessionOf(5), std::optional<std::string>(R"({"second":)" + players[5].who.id + "}"));
    EXPECT_EQ(sessionOf(3), std::optional<std::string>(R"({"first":1})"));
    EXPECT_EQ(sessionOf(4), std::optional<std::string>(R"({"other":1})"));
}

} // namespace
} // namespace Orvelle::Server::Testing
