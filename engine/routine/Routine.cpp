/*
 * Connects coroutines to the current World's scheduler: the Detail functions register a suspended
 * handle under its routine id, and the final awaiter reports the end.
 */
#include "engine/routine/Routine.h"

#include "engine/core/World.h"
#include "engine/system/Log.h"

#include <exception>
#include <string>

namespace Orvelle::Engine
{

void Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept
{
    // The coroutine stays suspended here, so its frame outlives the body and must be destroyed
    // through its handle.
    h.promise().finished = true;
    if (World::HasCurrent() && h.promise().routineId != 0)
        World::Current().Routines().MarkFinished(h.promise().routineId);
}

void Routine::promise_type::unhandled_exception()
{
    // A routine that fails ends there; the game goes on.
    try
    {
        // Rethrows the exception in flight so that the handlers below can tell its type.
        throw;
    }
    catch (const std::exception& e)
    {
        Log::Line(std::string("a routine failed: ") + e.what());
    }
    catch (...)
    {
        Log::Line("a routine failed with an unknown error");
    }
}

namespace Detail
{
void ScheduleTime(std::coroutine_handle<> h, uint64_t routineId, double seconds)
{
    World& w = World::Current();
    // The wait is stored as an absolute game time: 2 seconds asked for at 10 becomes 12.
    w.Routines().AddTimeWait(h, routineId, w.GameTime() + seconds, w.FrameCount());
}
void ScheduleFrame(std::coroutine_handle<> h, uint64_t routineId)
{
    World& w = World::Current();
    w.Routines().AddFrameWait(h, routineId, w.FrameCount());
}
void ScheduleUntil(std::coroutine_handle<> h, uint64_t routineId, std::function<bool()> condition)
{
    World::Current().Routines().AddConditionWait(h, routineId, std::move(condition));
}
void ScheduleFlag(std::coroutine_handle<> h, uint64_t routineId, std::shared_ptr<const bool> flag)
{
    World::Current().Routines().AddFlagWait(h, routineId, std::move(flag));
}
} // namespace Detail

} // namespace Orvelle::Engine
