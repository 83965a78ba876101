// A handle to a running tween: set its easing, delay, loops and callbacks right after creating it (before the
// next frame starts it), or kill it. A handle to a finished or killed tween does nothing.
#pragma once

#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>

namespace Orvelle::Engine
{

class TweenManager;

enum class LoopType
{
    Restart,    // every loop starts again from the start value
    Yoyo,       // forwards, then backwards
    Incremental // each loop continues from where the last one ended
};

class TweenHandle
{
public:
    TweenHandle() = default;
    TweenHandle(TweenManager* manager, uint64_t id) : _manager(manager), _id(id) {}

    TweenHandle& SetEase(Ease ease, float flashes = 1.0f);
    TweenHandle& SetDelay(float seconds);
    // count -1 loops for ever.
    TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
    // The end value is an offset from the value when the tween starts.
    TweenHandle& SetRelative(bool relative = true);
    // Runs on the wall clock, also while the game is paused (interface animations).
    TweenHandle& SetUnscaled(bool unscaled = true);
    TweenHandle& OnComplete(std::function<void()> callback);
    TweenHandle& OnUpdate(std::function<void()> callback);

    // Stops it where it is; with complete, jumps to the end value and runs the completion callback.
    void Kill(bool complete = false);
    bool IsActive() const;
    uint64_t Id() const { return _id; }

private:
    TweenManager* _manager = nullptr;
    uint64_t _id = 0;
};

} // namespace Orvelle::Engine
