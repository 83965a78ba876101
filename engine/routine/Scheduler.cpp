/*
 * Owns the coroutine frames of started routines and decides when each one runs on or is destroyed.
 * Start runs a routine at once up to its first wait; the Add functions record waits, and
 * ResumeReady later picks the due ones and resumes them. The stack of resuming ids is shared by
 * all of this: a frame on it must not be destroyed, so stops and finishes that hit a running
 * routine are queued until its resume returns.
 */
#include "engine/routine/Scheduler.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <algorithm>

namespace Orvelle::Engine
{

Scheduler::~Scheduler()
{
    StopEverything();
}

RoutineHandle Scheduler::Start(Routine routine, Component* owner)
{
    auto h = routine.Release();
    if (!h)
        return {};
    uint64_t id = _nextId++;
    h.promise().routineId = id;
    // The entry must exist before the first resume, since the body may stop itself or its owner's
    // routines and is found by its id here. From now on the map owns the frame.
    _routines[id] = Entry{h, Ref<Component>(owner), owner};
    Resume(h, id);
    CollectFinished();
    // A routine that ran to its end without waiting is already collected, so the caller gets the
    // empty handle.
    return RoutineHandle{IsRunning(RoutineHandle{id}) ? id : 0};
}

bool Scheduler::IsResuming(uint64_t id) const
{
    return std::find(_resumeStack.begin(), _resumeStack.end(), id) != _resumeStack.end();
}

void Scheduler::Resume(std::coroutine_handle<> h, uint64_t routineId)
{
    _resumeStack.push_back(routineId);
    h.resume();
    _resumeStack.pop_back();
    if (!_stopAfterResume.empty())
    {
        // Taken out first, because destroying a frame runs destructors that may queue further
        // stops. If routine 1 starts routine 2 and that one stops 1, the id stays queued when 2
        // returns and is freed when 1 itself suspends.
        auto pending = std::move(_stopAfterResume);
        _stopAfterResume.clear();
        for (uint64_t id : pending)
        {
            if (IsResuming(id))
                _stopAfterResume.push_back(id);
            else
                DestroyRoutine(id);
        }
    }
}

void Scheduler::Stop(RoutineHandle handle)
{
    if (handle)
        DestroyRoutine(handle.id);
}

void Scheduler::StopAllOf(const Component* owner)
{
    // The ids are gathered first because DestroyRoutine erases from the map being walked. The
    // owner pointer is only compared, so it may belong to a component already gone.
    std::vector<uint64_t> ids;
    for (auto& [id, entry] : _routines)
        if (entry.ownerRaw == owner)
            ids.push_back(id);
    for (uint64_t id : ids)
        DestroyRoutine(id);
}

void Scheduler::DestroyRoutine(uint64_t id)
{
    auto it = _routines.find(id);
    if (it == _routines.end())
        return;
    if (IsResuming(id))
    {
        // It is on the call stack (it stopped itself or its owner): free it when it next suspends.
        if (std::find(_stopAfterResume.begin(), _stopAfterResume.end(), id) == _stopAfterResume.end())
            _stopAfterResume.push_back(id);
        return;
    }
    // The entry and its waits go before the frame does, so a destructor in the frame that stops
    // the same id finds nothing, and no wait is left with a dead handle.
    auto handle = it->second.handle;
    _routines.erase(it);
    std::erase_if(_waiters, [id](const Waiter& w) { return w.routineId == id; });
    // Destroying the frame destroys the tasks it awaits, and their frames with them.
    handle.destroy();
}

void Scheduler::StopEverything()
{
    std::vector<uint64_t> ids;
    for (auto& [id, entry] : _routines)
        ids.push_back(id);
    for (uint64_t id : ids)
        DestroyRoutine(id);
    // Waits with id 0 belong to no routine, so the loop above leaves them for this.
    _waiters.clear();
    _ready.clear();
}

void Scheduler::ResumeReady(double now, uint64_t frame)
{
    // The lists trade places every frame and keep their room: a steady frame allocates nothing here.
    _ready.clear();
    _keep.clear();
    for (auto& w : _waiters)
    {
        bool due = false;
        switch (w.kind)
        {
        case Kind::Time:
            // A wait until 5.0 resumes at 5.01 if the frames fall at 4.98 and 5.01. A zero wait
            // begun in frame 10 is due in frame 11.
            due = w.until <= now && frame > w.frame;
            break; // never in the frame it began
        case Kind::Frame:
            due = frame > w.frame;
            break;
        case Kind::Condition:
            due = w.condition();
            break;
        case Kind::Flag:
            due = *w.flag;
            break;
        }
        (due ? _ready : _keep).push_back(std::move(w));
    }
    // Waits added by the resumed routines below land in this list and are first looked at in the
    // next call.
    _waiters.swap(_keep);
    _keep.clear();

    _resuming.clear();
    _resuming.swap(_ready);
    for (auto& w : _resuming)
    {
        if (w.routineId != 0)
        {
            // Looked up again for each wait, since a routine resumed earlier in this loop may have
            // stopped this one and destroyed its frame.
            auto it = _routines.find(w.routineId);
            if (it == _routines.end())
                continue; // stopped meanwhile
            Component* owner = it->second.owner.Get();
            if (!owner || !owner->GetGameObject()->ActiveInHierarchy())
            {
                DestroyRoutine(w.routineId); // its owner is gone or asleep: it never resumes
                continue;
            }
        }
        Resume(w.handle, w.routineId);
    }
    _resuming.clear();
    CollectFinished();
}

void Scheduler::AddTimeWait(std::coroutine_handle<> h, uint64_t routineId, double until, uint64_t frame)
{
    Waiter w;
    w.frame = frame;
    w.handle = h;
    w.routineId = routineId;
    w.kind = Kind::Time;
    w.until = until;
    _waiters.push_back(std::move(w));
}

void Scheduler::AddFrameWait(std::coroutine_handle<> h, uint64_t routineId, uint64_t afterFrame)
{
    Waiter w;
    w.handle = h;
    w.routineId = routineId;
    w.kind = Kind::Frame;
    // Due once the frame number is greater: a wait after frame 7 resumes in frame 8 at the
    // earliest.
    w.frame = afterFrame;
    _waiters.push_back(std::move(w));
}

void Scheduler::AddConditionWait(std::coroutine_handle<> h, uint64_t routineId,
                                 std::function<bool()> condition)
{
    Waiter w;
    w.handle = h;
    w.routineId = routineId;
    w.kind = Kind::Condition;
    w.condition = std::move(condition);
    _waiters.push_back(std::move(w));
}

void Scheduler::AddFlagWait(std::coroutine_handle<> h, uint64_t routineId, std::shared_ptr<const bool> flag)
{
    Waiter w;
    w.handle = h;
    w.routineId = routineId;
    w.kind = Kind::Flag;
    // Sharing ownership keeps the flag readable even if whoever sets it goes away first.
    w.flag = std::move(flag);
    _waiters.push_back(std::move(w));
}

void Scheduler::MarkFinished(uint64_t routineId)
{
    // Only noted here, since the frame may still be on the call stack; CollectFinished destroys
    // it.
    _finished.push_back(routineId);
}

void Scheduler::CollectFinished()
{
    while (!_finished.empty())
    {
        auto finished = std::move(_finished);
        _finished.clear();
        for (uint64_t id : finished)
        {
            if (IsResuming(id))
            {
                _finished.push_back(id);
                return; // freed after the resume that finished it returns
            }
            DestroyRoutine(id);
        }
    }
}

} // namespace Orvelle::Engine
