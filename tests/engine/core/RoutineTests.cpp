// Routines: waits on the game clock, frames and conditions, nested tasks, failures, and stopping with the
// owner.
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/routine/Task.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Orvelle::Engine;

namespace
{
// Drives coroutines on a headless world in fixed 0.1 s steps and checks between steps how far they
// got. A routine is started on a host component, writes to the fixture's log or to a test's local
// variables, and the test steps the backend before reading them back. The coroutine lambdas take
// these as parameters instead of captures, because a coroutine keeps its parameters in its own
// frame but not the closure it was called on. The variables referred to must therefore outlive the
// stepping.
class Host : public Component
{
};

struct RoutineTest : ::testing::Test
{
    // Declared first because the backend and the host are both built from it, and members are
    // initialised in declaration order.
    World world;
    HeadlessBackend backend{world, 0.1f};
    Host* host = world.CreateObject("host")->AddComponent<Host>();
    std::vector<std::string> log;
};

Task<int> Doubled(int value, double seconds)
{
    co_await Wait(seconds);
    co_return value * 2;
}

Task<int> Failing()
{
    // Waiting first moves the throw to a later step, so the exception has to pass through a
    // resumed task and not simply out of the call that started it.
    co_await NextFrame();
    throw std::runtime_error("server said no");
}

Task<int> Outer(std::vector<std::string>& log)
{
    // The first result feeds the second task: 2 becomes 4, then 4 becomes 8, with 0.5 s spent in
    // each.
    int a = co_await Doubled(2, 0.5);
    log.push_back("inner done");
    int b = co_await Doubled(a, 0.5);
    co_return b;
}
} // namespace

TEST_F(RoutineTest, WaitsCountGameSecondsAndFrames)
{
    host->StartRoutine(
        [](std::vector<std::string>& log, World& w) -> Routine
        {
            log.push_back("begin");
            co_await NextFrame();
            log.push_back("frame " + std::to_string(w.FrameCount()));
            co_await Wait(1.0);
            log.push_back("after wait");
        }(log, world));
    EXPECT_EQ(log, (std::vector<std::string>{"begin"})); // runs at once until its first wait
    backend.Step();
    EXPECT_EQ(log.back(), "frame 1");
    // Nine steps cover 0.9 s of the 1.0 s wait, so the log must still hold just its first two
    // entries.
    backend.StepFrames(9);
    EXPECT_EQ(log.size(), 2u);
    backend.Step(); // 1.0 s after the wait began
    EXPECT_EQ(log.back(), "after wait");
}

TEST_F(RoutineTest, PausedGameClockHoldsWaits)
{
    bool done = false;
    host->StartRoutine(
        [](bool& d) -> Routine
        {
            co_await Wait(0.5);
            d = true;
        }(done));
    world.SetPaused(true);
    // Twenty steps would be 2 s, four times the wait, if the paused clock still counted.
    backend.StepFrames(20);
    EXPECT_FALSE(done);
    world.SetPaused(false);
    // 0.6 s of running clock leaves one step to spare over the 0.5 s wait.
    backend.StepFrames(6);
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, NestedTasksReturnValuesInOrder)
{
    int result = 0;
    host->StartRoutine(
        [](std::vector<std::string>& log, int& r) -> Routine
        {
            r = co_await Outer(log);
            log.push_back("outer done");
        }(log, result));
    // 0.6 s lies past the end of the first inner task (0.5 s) and before the end of the second
    // (1.0 s).
    backend.RunSeconds(0.6);
    EXPECT_EQ(log, (std::vector<std::string>{"inner done"}));
    backend.RunSeconds(0.6);
    EXPECT_EQ(result, 8);
    EXPECT_EQ(log.back(), "outer done");
    EXPECT_EQ(world.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, FailureReachesTheAwaitingRoutine)
{
    std::string caught;
    host->StartRoutine(
        [](std::string& c) -> Routine
        {
            try
            {
                // The exception stored by the nested task is thrown again here, so an ordinary
                // catch inside the coroutine sees it.
                co_await Failing();
            }
            catch (const std::runtime_error& e)
            {
                c = e.what();
            }
        }(caught));
    backend.StepFrames(2);
    EXPECT_EQ(caught, "server said no");
}

TEST_F(RoutineTest, TaskSourceCompletedLaterResumesTheRoutine)
{
    TaskSource<std::string> source;
    std::string got;
    std::string error;
    host->StartRoutine([](Task<std::string> t, std::string& g) -> Routine
                       { g = co_await t; }(source.GetTask(), got));
    TaskSource<int> failing;
    host->StartRoutine(
        [](Task<int> t, std::string& e) -> Routine
        {
            try
            {
                co_await t;
            }
            catch (const std::exception& ex)
            {
                e = ex.what();
            }
        }(failing.GetTask(), error));
    backend.StepFrames(3);
    EXPECT_TRUE(got.empty());
    // Both sources are completed between frames. The results are read only after the next step, so
    // the test does not fix whether the routine resumes inside the call or during that step.
    source.SetResult("answer");
    failing.SetException(std::make_exception_ptr(std::runtime_error("timed out")));
    backend.Step();
    EXPECT_EQ(got, "answer");
    EXPECT_EQ(error, "timed out");
}

TEST_F(RoutineTest, RoutineNeverResumesAfterItsOwnerIsDestroyedOrDeactivated)
{
    int ticks = 0;
    auto body = [](int& t) -> Routine
    {
        for (;;)
        {
            co_await Doubled(1, 0.1); // stopped while inside a nested task too
            ++t;
        }
    };
    host->StartRoutine(body(ticks));
    auto* sleeper = world.CreateObject("sleeper")->AddComponent<Host>();
    int sleeperTicks = 0;
    sleeper->StartRoutine(body(sleeperTicks));
    backend.StepFrames(3);
    int seen = ticks;
    EXPECT_GT(seen, 0);
    world.Destroy(host->GetGameObject());
    sleeper->GetGameObject()->SetActive(false);
    // Read after the deactivation, so that any later tick shows up as a difference.
    int sleeperSeen = sleeperTicks;
    backend.StepFrames(10);
    EXPECT_EQ(ticks, seen);
    EXPECT_EQ(sleeperTicks, sleeperSeen);
    // Both routines must be gone from the count, not merely suspended.
    EXPECT_EQ(world.Routines().RunningCount(), 0u);
    // Reactivated, it does not resume the old routine and can start new ones.
    sleeper->GetGameObject()->SetActive(true);
    EXPECT_TRUE(sleeper->StartRoutine(body(sleeperTicks)));
}

TEST_F(RoutineTest, StopRoutineAndARoutineThatDestroysItsOwner)
{
    int count = 0;
    auto handle = host->StartRoutine(
        [](int& c) -> Routine
        {
            for (;;)
            {
                co_await NextFrame();
                ++c;
            }
        }(count));
    backend.StepFrames(2);
    host->StopRoutine(handle);
    backend.StepFrames(2);
    // The start only reaches the first wait. Two steps then give two increments, and the two steps
    // after the stop add none.
    EXPECT_EQ(count, 2);

    bool after = false;
    host->StartRoutine(
        [](Host* h, bool& a) -> Routine
        {
            co_await NextFrame();
            // The coroutine is still executing while its owner is destroyed, so it can only be
            // ended at the wait that follows. It must not touch h after this call.
            h->GetGameObject()->GetWorld().Destroy(h->GetGameObject());
            co_await NextFrame();
            a = true;
        }(host, after));
    backend.StepFrames(4);
    EXPECT_FALSE(after);
    EXPECT_EQ(world.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, WaitUntilChecksOncePerFrame)
{
    int value = 0;
    bool done = false;
    host->StartRoutine(
        [](int& v, bool& d) -> Routine
        {
            co_await WaitUntil([&v] { return v >= 3; });
            d = true;
        }(value, done));
    // The value rises after each step, so the condition sees 0, 1 and 2 here and first sees 3 in
    // the step after the loop.
    for (int i = 0; i < 3; ++i)
    {
        backend.Step();
        EXPECT_FALSE(done);
        ++value;
    }
    backend.Step();
    EXPECT_TRUE(done);
}
