// Runs the World's tweens once a frame after LateUpdate. A tween whose target object is destroyed dies with
// it silently (no completion callback); a killed one too unless killed with complete.
#pragma once

#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenValues.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Orvelle::Engine
{

class TweenManager
{
public:
    struct Recipe
    {
        const Object* target = nullptr; // its death ends the tween; nullptr = lives until done
        std::function<TweenValues()> get;
        std::function<void(const TweenValues&)> set;
        TweenValues end;
        float duration = 0.0f;
    };

    TweenHandle Add(Recipe recipe);
    void Update(float gameDelta, float unscaledDelta);
    void KillTarget(const Object* target, bool complete = false);
    void KillAll();
    size_t ActiveCount() const;

private:
    friend class TweenHandle;
    struct Tween
    {
        uint64_t id = 0;
        const Object* target = nullptr;
        uint32_t targetIndex = 0;
        uint32_t targetGeneration = 0;
        std::function<TweenValues()> get;
        std::function<void(const TweenValues&)> set;
        TweenValues from, end, change;
        float duration = 0.0f;
        float delay = 0.0f;
        float elapsed = 0.0f;
        float flashes = 1.0f;
        Ease ease = Ease::OutQuad;
        int loops = 1;
        int completedLoops = 0;
        LoopType loopType = LoopType::Restart;
        bool relative = false;
        bool unscaled = false;
        bool started = false;
        bool killed = false;
        std::function<void()> onComplete;
        std::function<void()> onUpdate;
    };
    Tween* Find(uint64_t id);
    bool TargetAlive(const Tween& t) const;
    void StartTween(Tween& t);
    void Apply(Tween& t, float progress, bool backwards);
    void Complete(Tween& t);
    // False when it is over.
    bool Step(Tween& t, float dt);

    std::vector<std::unique_ptr<Tween>> _tweens;
    std::unordered_map<uint64_t, Tween*> _byId;
    uint64_t _nextId = 1;
};

} // namespace Orvelle::Engine
