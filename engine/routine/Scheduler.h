// Runs the routines of one World: starts them, keeps what each waits for, resumes the ready ones once a frame
// (after Update) and stops them with their owner. Not thread-safe: everything runs on the main loop.
#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <coroutine>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Orvelle::Engine
{

class Component;

class Scheduler
{
public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    RoutineHandle Start(Routine routine, Component* owner);
    void Stop(RoutineHandle handle);
    void StopAllOf(const Component* owner);
    bool IsRunning(RoutineHandle handle) const { return _routines.count(handle.id) != 0; }
    size_t RunningCount() const { return _routines.size(); }

    // Resumes every wait that is due at game time `now` in frame `frame`.
    void ResumeReady(double now, uint64_t frame);

    // Used by the awaitables.
    void AddTimeWait(std::coroutine_handle<> h, uint64_t routineId, double until, uint64_t frame);
    void AddFrameWait(std::coroutine_handle<> h, uint64_t routineId, uint64_t afterFrame);
    void AddConditionWait(std::coroutine_handle<> h, uint64_t routineId, std::function<bool()> condition);
    void AddFlagWait(std::coroutine_handle<> h, uint64_t routineId, std::shared_ptr<const bool> flag);
    void MarkFinished(uint64_t routineId);
    // Drops every routine at once (the World is going away).
    void StopEverything();

private:
    enum class Kind
    {
        Time,
        Frame,
        Condition,
        Flag
    };
    struct Waiter
    {
        std::coroutine_handle<> handle;
        uint64_t routineId = 0;
        Kind kind = Kind::Frame;
        double until = 0.0;
        uint64_t frame = 0;
        std::function<bool()> condition;
        std::shared_ptr<const bool> flag;
    };
    struct Entry
    {
        std::coroutine_handle<Routine::promise_type> handle;
        Ref<Component> owner;
        const Component* ownerRaw = nullptr; // to find them when the owner's handle is already gone
    };
    void Resume(std::coroutine_handle<> h, uint64_t routineId);
    bool IsResuming(uint64_t id) const;
    void DestroyRoutine(uint64_t id);
    void CollectFinished();

    std::unordered_map<uint64_t, Entry> _routines;
    std::vector<Waiter> _waiters;
    std::vector<Waiter> _ready;
    std::vector<Waiter> _keep, _resuming; // room kept between frames
    std::vector<uint64_t> _finished;
    std::vector<uint64_t> _resumeStack; // routines running right now (a routine may resume another's task)
    std::vector<uint64_t> _stopAfterResume; // stopped while running: freed once they suspend
    uint64_t _nextId = 1;
};

} // namespace Orvelle::Engine
