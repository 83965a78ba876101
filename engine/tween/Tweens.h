// Starting tweens: move, scale and rotate game objects, tint and fade anything coloured, animate a float, or
// call something after a delay. Every tween runs in the current World and dies with its target.
//   Tweens::Move(coin, target, 0.5f).SetEase(Ease::InQuad).OnComplete([]{ ... });
#pragma once

#include "engine/core/GameObject.h"
#include "engine/tween/IColored.h"
#include "engine/tween/TweenHandle.h"

#include <functional>

namespace Orvelle::Engine
{

class Tweens
{
public:
    static TweenHandle Move(GameObject* object, Vec2 worldTo, float duration);
    static TweenHandle MoveLocal(GameObject* object, Vec2 localTo, float duration);
    static TweenHandle MoveX(GameObject* object, float worldX, float duration);
    static TweenHandle MoveY(GameObject* object, float worldY, float duration);
    static TweenHandle Scale(GameObject* object, Vec2 to, float duration);
    static TweenHandle Scale(GameObject* object, float to, float duration)
    {
        return Scale(object, Vec2{to, to}, duration);
    }
    // Local z rotation in degrees.
    static TweenHandle Rotate(GameObject* object, float degrees, float duration);
    static TweenHandle Color(IColored* target, Engine::Color to, float duration);
    static TweenHandle Fade(IColored* target, float alpha, float duration);
    // A float read and written through the two functions; owner (may be null) ends it when destroyed.
    static TweenHandle Float(const Object* owner, std::function<float()> get, std::function<void(float)> set,
                             float to, float duration);
    // From one value to another, handing each step to set.
    static TweenHandle Value(const Object* owner, float from, float to, float duration,
                             std::function<void(float)> set);
    // Calls back after seconds of game time, unless owner dies first.
    static TweenHandle Delay(const Object* owner, float seconds, std::function<void()> callback);
    // Every tween on the object (its transform) or on a coloured target.
    static void Kill(const Object* target, bool complete = false);
};

} // namespace Orvelle::Engine
