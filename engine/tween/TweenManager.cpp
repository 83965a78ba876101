/*
 * Keeps one heap record per tween and moves them all forward in Update. A handle holds only an id,
 * which Find turns into the record while the tween is alive. A tween reads its start value when
 * its delay is over, then each step eases the progress and passes the new value to the setter.
 * Killing and completing only mark a record; Update removes the marked ones after its pass, so
 * callbacks can kill or add tweens while it runs.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Assert.h"
#include "engine/tween/Easing.h"

#include <algorithm>

namespace Orvelle::Engine
{

TweenHandle TweenManager::Add(Recipe recipe)
{
    ORVELLE_ASSERT(recipe.get && recipe.set);
    auto t = std::make_unique<Tween>();
    t->id = _nextId++;
    t->target = recipe.target;
    if (recipe.target)
    {
        t->targetIndex = recipe.target->HandleIndex();
        t->targetGeneration = recipe.target->HandleGeneration();
    }
    t->get = std::move(recipe.get);
    t->set = std::move(recipe.set);
    t->end = recipe.end;
    t->duration = std::max(0.0f, recipe.duration);
    TweenHandle handle(this, t->id);
    // The map points at the heap record, whose address stays the same when the vector grows or is
    // compacted.
    _byId[t->id] = t.get();
    _tweens.push_back(std::move(t));
    return handle;
}

TweenManager::Tween* TweenManager::Find(uint64_t id)
{
    auto it = _byId.find(id);
    // A killed tween stays in the map until the end of Update, so the flag is checked to make its
    // handles inactive at once.
    return it == _byId.end() || it->second->killed ? nullptr : it->second;
}

bool TweenManager::TargetAlive(const Tween& t) const
{
    // The stored pointer is only compared, never followed, because the object may be gone. A tween
    // without a target always counts as alive.
    return !t.target || HandleTable::Lookup(t.targetIndex, t.targetGeneration) == t.target;
}

void TweenManager::StartTween(Tween& t)
{
    t.started = true;
    t.from = t.get();
    TweenValues to = t.end;
    // The getter decides how many values are live. From 2 with end 5 the change is 3; when
    // relative it is 5 and the tween ends at 7.
    to.count = t.from.count;
    t.change = to;
    for (int i = 0; i < t.from.count; ++i)
        t.change.v[i] = t.relative ? to.v[i] : to.v[i] - t.from.v[i];
}

void TweenManager::Apply(Tween& t, float progress, bool backwards)
{
    // Time is mirrored before easing, so the way back retraces the same curve: progress 0.25 is
    // evaluated at 0.75.
    float eased = Easing::Evaluate(t.ease, backwards ? 1.0f - progress : progress, t.flashes);
    TweenValues value = t.from;
    for (int i = 0; i < value.count; ++i)
        value.v[i] = t.from.v[i] + t.change.v[i] * eased;
    t.set(value);
    if (t.onUpdate)
        t.onUpdate();
}

void TweenManager::Complete(Tween& t)
{
    // A tween completed during its delay has no start value or change yet.
    if (!t.started)
        StartTween(t);
    // A yoyo with an even number of loops finishes where it began; an endless one jumps to its end
    // value.
    bool backwards = t.loopType == LoopType::Yoyo && t.loops > 0 && t.loops % 2 == 0;
    Apply(t, 1.0f, backwards);
    // Set before the callback, so that inside it the handle is already inactive and another Kill
    // does nothing.
    t.killed = true;
    if (t.onComplete)
    {
        auto callback = std::move(t.onComplete);
        callback();
    }
}

bool TweenManager::Step(Tween& t, float dt)
{
    t.elapsed += dt;
    if (!t.started)
    {
        if (t.elapsed < t.delay)
            return true;
        // Time beyond the delay counts towards the first loop: a delay of 1 reached at 1.02 starts
        // with 0.02 elapsed.
        t.elapsed -= t.delay;
        StartTween(t);
    }
    // Without this a zero duration would never leave the loop below. It completes at once,
    // whatever its loop count.
    if (t.duration <= 0.0f)
    {
        Complete(t);
        return false;
    }
    // One long frame may finish several loops: 1.2 elapsed at duration 0.5 completes two and
    // leaves 0.2.
    while (t.elapsed >= t.duration)
    {
        ++t.completedLoops;
        if (t.loops >= 0 && t.completedLoops >= t.loops)
        {
            Complete(t);
            return false;
        }
        t.elapsed -= t.duration;
        // The last loop returns before this shift, so Complete still adds the change to the right
        // start. From 0 with change 10, the third loop runs from 20 to 30.
        if (t.loopType == LoopType::Incremental)
            for (int i = 0; i < t.from.count; ++i)
                t.from.v[i] += t.change.v[i];
    }
    bool backwards = t.loopType == LoopType::Yoyo && t.completedLoops % 2 == 1;
    Apply(t, t.elapsed / t.duration, backwards);
    return !t.killed;
}

void TweenManager::Update(float gameDelta, float unscaledDelta)
{
    // Tweens created by callbacks during this pass start next frame.
    size_t count = _tweens.size();
    for (size_t i = 0; i < count; ++i)
    {
        Tween& t = *_tweens[i];
        if (t.killed)
            continue;
        if (!TargetAlive(t))
        {
            t.killed = true;
            continue;
        }
        float dt = t.unscaled ? unscaledDelta : gameDelta;
        // A tween not yet started is stepped even with no time passing, so one created during a
        // pause without a delay writes its start value.
        if (dt <= 0.0f && t.started)
            continue;
        Step(t, dt);
    }
    auto dead = [](const std::unique_ptr<Tween>& t) { return t->killed; };
    // The ids must leave the map before the records are freed, or it would keep dangling pointers.
    for (auto& t : _tweens)
        if (t->killed)
            _byId.erase(t->id);
    std::erase_if(_tweens, dead);
}

void TweenManager::KillTarget(const Object* target, bool complete)
{
    // The size is read anew each turn, so tweens that a completion callback adds for this target
    // are ended too.
    for (size_t i = 0; i < _tweens.size(); ++i)
    {
        Tween& t = *_tweens[i];
        // A null target matches the tweens that were added without one.
        if (t.killed || t.target != target)
            continue;
        if (complete && TargetAlive(t))
            Complete(t);
        else
            t.killed = true;
    }
}

void TweenManager::KillAll()
{
    for (auto& t : _tweens)
        t->killed = true;
}

size_t TweenManager::ActiveCount() const
{
    return static_cast<size_t>(
        std::count_if(_tweens.begin(), _tweens.end(), [](auto& t) { return !t->killed; }));
}

// --- the handle ---

TweenHandle& TweenHandle::SetEase(Ease ease, float flashes)
{
    if (auto* t = _manager ? _manager->Find(_id) : nullptr)
    {
        t->ease = ease;
        t->flashes = flashes;
    }
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds)
{
    // Read only until the tween starts; a later change has no effect.
    if (auto* t = _manager ? _manager->Find(_id) : nullptr)
        t->delay = std::max(0.0f, seconds);
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, LoopType type)
{
    if (auto* t = _manager ? _manager->Find(_id) : nullptr)
    {
        // Any negative count means endless, and 0 becomes 1.
        t->loops = count < 0 ? -1 : std::max(1, count);
        t->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetRelative(bool relative)
{
    if (auto* t = _manager ? _manager->Find(_id) : nullptr)
        t->relative = relative;
    return *this;
}

TweenHandle& TweenHandle::SetUnscaled(bool unscaled)
{
    if (auto* t = _manager ? _manager->Find(_id) : nullptr)
        t->unscaled = unscaled;
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback)
{
    if (auto* t = _manager ? _manager->Find(_id) : nullptr)
        t->onComplete = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback)
{
    if (auto* t = _manager ? _manager->Find(_id) : nullptr)
        t->onUpdate = std::move(callback);
    return *this;
}

void TweenHandle::Kill(bool complete)
{
    auto* t = _manager ? _manager->Find(_id) : nullptr;
    if (!t)
        return;
    // With the target gone the setter must not run, so the tween is only marked.
    if (complete && _manager->TargetAlive(*t))
        _manager->Complete(*t);
    else
        t->killed = true;
}

bool TweenHandle::IsActive() const
{
    return _manager && _manager->Find(_id) != nullptr;
}

} // namespace Orvelle::Engine
