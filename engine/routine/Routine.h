// Timed routines: C++20 coroutines owned by a component. Inside one, `co_await Wait(2.0f)` waits two seconds
// of game time, `co_await NextFrame()` one frame, `co_await WaitUntil(pred)` until pred() holds (checked once
// a frame), and `co_await task` a Task<T> (its exception is rethrown there). Resumed on the main loop after
// Update.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Orvelle::Engine
{

class Scheduler;

// What every coroutine promise of ours carries: the routine it runs for (0 = none), so that waits inside
// nested tasks stop with the routine that awaits them.
struct PromiseBase
{
    uint64_t routineId = 0;
};

class Routine
{
public:
    struct promise_type : PromiseBase
    {
        Routine get_return_object()
        {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter
        {
            bool await_ready() noexcept { return false; }
            void await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        bool finished = false;
    };

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : _handle(h) {}
    Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
    Routine& operator=(Routine&& o) noexcept
    {
        if (this != &o)
        {
            if (_handle)
                _handle.destroy();
            _handle = std::exchange(o._handle, {});
        }
        return *this;
    }
    ~Routine()
    {
        if (_handle)
            _handle.destroy();
    }
    // Hands the coroutine frame to the scheduler.
    std::coroutine_handle<promise_type> Release() { return std::exchange(_handle, {}); }

private:
    std::coroutine_handle<promise_type> _handle;
};

// Identifies a started routine; stale ids are harmless.
struct RoutineHandle
{
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

namespace Detail
{
template <class P> uint64_t RoutineIdOf(std::coroutine_handle<P> h)
{
    if constexpr (std::is_base_of_v<PromiseBase, P>)
        return h.promise().routineId;
    else
        return 0;
}
void ScheduleTime(std::coroutine_handle<> h, uint64_t routineId, double seconds);
void ScheduleFrame(std::coroutine_handle<> h, uint64_t routineId);
void ScheduleUntil(std::coroutine_handle<> h, uint64_t routineId, std::function<bool()> condition);
void ScheduleFlag(std::coroutine_handle<> h, uint64_t routineId, std::shared_ptr<const bool> flag);
} // namespace Detail

struct Wait
{
    explicit Wait(double seconds) : _seconds(seconds) {}
    bool await_ready() const noexcept { return false; }
    template <class P> void await_suspend(std::coroutine_handle<P> h)
    {
        Detail::ScheduleTime(h, Detail::RoutineIdOf(h), _seconds);
    }
    void await_resume() const noexcept {}

private:
    double _seconds;
};

struct NextFrame
{
    bool await_ready() const noexcept { return false; }
    template <class P> void await_suspend(std::coroutine_handle<P> h)
    {
        Detail::ScheduleFrame(h, Detail::RoutineIdOf(h));
    }
    void await_resume() const noexcept {}
};

struct WaitUntil
{
    explicit WaitUntil(std::function<bool()> condition) : _condition(std::move(condition)) {}
    bool await_ready() const { return _condition(); }
    template <class P> void await_suspend(std::coroutine_handle<P> h)
    {
        Detail::ScheduleUntil(h, Detail::RoutineIdOf(h), std::move(_condition));
    }
    void await_resume() const noexcept {}

private:
    std::function<bool()> _condition;
};

} // namespace Orvelle::Engine
