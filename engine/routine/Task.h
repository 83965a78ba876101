// Awaitable results. A Task<T> is either a coroutine (`Task<int> Load() { co_await Wait(1); co_return 5; }`,
// started when first awaited and stopped with the routine that awaits it) or the far end of a TaskSource<T>
// completed later by a service (an HTTP answer). A failure is an exception rethrown at `co_await`.
#pragma once

#include "engine/routine/Routine.h"

#include <cassert>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Orvelle::Engine
{

// Producer and awaiter share one state through a shared_ptr, so the outcome survives whichever
// side goes away first. The done flag is kept twice: the plain bool for checks made through the
// state, and doneFlag as a separate shared bool that can be handed to the scheduler without
// exposing T.
template <class T> struct TaskState
{
    bool done = false;
    std::optional<T> value;
    std::exception_ptr error;
    std::shared_ptr<bool> doneFlag = std::make_shared<bool>(false);
    // The value or error must be stored before this call, because a done state lets an awaiter
    // read the result at once.
    void Finish()
    {
        done = true;
        *doneFlag = true;
    }
};
// std::optional<void> is not allowed, so the void state records success in a plain bool.
template <> struct TaskState<void>
{
    bool done = false;
    bool value = false;
    std::exception_ptr error;
    std::shared_ptr<bool> doneFlag = std::make_shared<bool>(false);
    void Finish()
    {
        done = true;
        *doneFlag = true;
    }
};

template <class T> class Task;

namespace Detail
{
template <class T> struct TaskPromiseBase : PromiseBase
{
    // Stays empty until the task is awaited; await_suspend fills it in.
    std::coroutine_handle<> continuation;
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    // The body must not run before the await, since continuation and routineId are only set there.
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter
    {
        bool await_ready() noexcept { return false; }
        // Returning the handle makes the awaiting coroutine resume by symmetric transfer, so long
        // chains of tasks do not deepen the stack. With no continuation, the no-op handle returns
        // control to whoever resumed this coroutine.
        template <class P> std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept
        {
            auto c = h.promise().continuation;
            return c ? c : std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    // The frame stays suspended at its end instead of freeing itself, so the owning Task can
    // destroy it exactly once.
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception()
    {
        state->error = std::current_exception();
        state->Finish();
    }
};
template <class T> struct TaskPromise : TaskPromiseBase<T>
{
    Task<T> get_return_object();
    template <class U> void return_value(U&& v)
    {
        this->state->value.emplace(std::forward<U>(v));
        this->state->Finish();
    }
};
template <> struct TaskPromise<void> : TaskPromiseBase<void>
{
    Task<void> get_return_object();
    void return_void()
    {
        state->value = true;
        state->Finish();
    }
};
} // namespace Detail

template <class T> class Task
{
public:
    using promise_type = Detail::TaskPromise<T>;

    Task() = default;
    explicit Task(std::shared_ptr<TaskState<T>> state) : _state(std::move(state)) {}
    explicit Task(std::coroutine_handle<promise_type> h) : _coro(h), _state(h.promise().state) {}
    // Copying a coroutine handle does not clear the source, so exchange empties it; otherwise both
    // tasks would destroy the same frame.
    Task(Task&& o) noexcept : _coro(std::exchange(o._coro, {})), _state(std::move(o._state)) {}
    Task& operator=(Task&& o) noexcept
    {
        if (this != &o)
        {
            if (_coro)
                _coro.destroy();
            _coro = std::exchange(o._coro, {});
            _state = std::move(o._state);
        }
        return *this;
    }
    ~Task()
    {
        if (_coro)
            _coro.destroy();
    }

    bool Valid() const { return _state != nullptr; }
    bool IsDone() const { return _state && _state->done; }
    bool Failed() const { return IsDone() && _state->error != nullptr; }

    // An empty task counts as ready, so the await goes straight to await_resume and throws there
    // instead of suspending with nothing to wake it.
    bool await_ready() const { return !_state || _state->done; }
    template <class P> std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h)
    {
        uint64_t id = Detail::RoutineIdOf(h);
        if (_coro)
        {
            // A coroutine task starts now, for the awaiting routine, and hands control back when it ends.
            _coro.promise().continuation = h;
            _coro.promise().routineId = id;
            return _coro;
        }
        // Without a coroutine there is nothing to start: the awaiter is parked on doneFlag, which
        // TaskSource raises through Finish, and the no-op handle gives control back to the
        // resumer.
        Detail::ScheduleFlag(h, id, _state->doneFlag);
        return std::noop_coroutine();
    }
    T await_resume()
    {
        if (!_state)
            throw std::logic_error("awaited an empty task");
        // The error is checked first because a failed task has no value to read.
        if (_state->error)
            std::rethrow_exception(_state->error);
        // The value is moved out of the shared state, so a result is meant for one await.
        if constexpr (!std::is_void_v<T>)
            return std::move(*_state->value);
    }

private:
    std::coroutine_handle<promise_type> _coro;
    std::shared_ptr<TaskState<T>> _state;
};

namespace Detail
{
template <class T> Task<T> TaskPromise<T>::get_return_object()
{
    return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}
inline Task<void> TaskPromise<void>::get_return_object()
{
    return Task<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}
} // namespace Detail

// The producing end of a Task: a service completes it once with a value or an error.
template <class T> class TaskSource
{
public:
    TaskSource() : _state(std::make_shared<TaskState<T>>()) {}
    Task<T> GetTask() const { return Task<T>(_state); }
    bool IsDone() const { return _state->done; }
    // The first outcome wins: once the state is done, later results or exceptions are ignored.
    template <class U = T> void SetResult(U&& value) requires(!std::is_void_v<T>)
    {
        if (_state->done)
            return;
        _state->value.emplace(std::forward<U>(value));
        _state->Finish();
    }
    void SetResult() requires(std::is_void_v<T>)
    {
        if (_state->done)
            return;
        _state->value = true;
        _state->Finish();
    }
    void SetException(std::exception_ptr error)
    {
        if (_state->done)
            return;
        _state->error = std::move(error);
        _state->Finish();
    }

private:
    std::shared_ptr<TaskState<T>> _state;
};

} // namespace Orvelle::Engine
