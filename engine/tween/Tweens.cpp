/*
 * Builds tweens for common properties by pairing a getter with a setter and adding them to the
 * manager of the World that is current at the call. Positions, single floats and colours are
 * packed into the same four-slot value, so the manager needs no knowledge of what it drives. The
 * getters and setters hold raw pointers to the transform or coloured object. The target given with
 * them is what ends the tween when that object dies.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Assert.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace Orvelle::Engine
{

namespace
{
// Start and end must be packed with the same count, since the manager takes the count from the
// start value and ignores that of the end.
TweenValues One(float x)
{
    TweenValues v;
    v.v[0] = x;
    v.count = 1;
    return v;
}
TweenValues Two(Vec2 p)
{
    TweenValues v;
    v.v[0] = p.x;
    v.v[1] = p.y;
    v.count = 2;
    return v;
}
TweenValues Four(Engine::Color c)
{
    TweenValues v;
    v.v = {c.r, c.g, c.b, c.a};
    v.count = 4;
    return v;
}
TweenHandle AddVec2(GameObject* object, Vec2 to, float duration, std::function<Vec2()> get,
                    std::function<void(Vec2)> set)
{
    ORVELLE_ASSERT(object);
    TweenManager::Recipe recipe;
    recipe.target = object;
    // The callbacks are captured by value because they run in later frames, long after this call
    // has returned.
    recipe.get = [get] { return Two(get()); };
    recipe.set = [set](const TweenValues& v) { set({v.v[0], v.v[1]}); };
    recipe.end = Two(to);
    recipe.duration = duration;
    return World::Current().Tweens().Add(std::move(recipe));
}
TweenHandle AddFloat(const Object* owner, float to, float duration, std::function<float()> get,
                     std::function<void(float)> set)
{
    TweenManager::Recipe recipe;
    recipe.target = owner;
    recipe.get = [get] { return One(get()); };
    recipe.set = [set](const TweenValues& v) { set(v.v[0]); };
    recipe.end = One(to);
    recipe.duration = duration;
    return World::Current().Tweens().Add(std::move(recipe));
}
} // namespace

TweenHandle Tweens::Move(GameObject* object, Vec2 worldTo, float duration)
{
    Transform* t = &object->GetTransform();
    return AddVec2(
        object, worldTo, duration, [t] { return t->Position(); }, [t](Vec2 p) { t->SetPosition(p); });
}

TweenHandle Tweens::MoveLocal(GameObject* object, Vec2 localTo, float duration)
{
    Transform* t = &object->GetTransform();
    return AddVec2(
        object, localTo, duration, [t] { return t->LocalPosition(); },
        [t](Vec2 p) { t->SetLocalPosition(p); });
}

TweenHandle Tweens::MoveX(GameObject* object, float worldX, float duration)
{
    Transform* t = &object->GetTransform();
    return AddFloat(
        object, worldX, duration, [t] { return t->Position().x; },
        [t](float x) {
            // The other axis is read afresh each time, so a MoveX and a MoveY can run together on
            // one object.
            t->SetPosition({x, t->Position().y});
        });
}

TweenHandle Tweens::MoveY(GameObject* object, float worldY, float duration)
{
    Transform* t = &object->GetTransform();
    return AddFloat(
        object, worldY, duration, [t] { return t->Position().y; },
        [t](float y) {
            t->SetPosition({t->Position().x, y});
        });
}

TweenHandle Tweens::Scale(GameObject* object, Vec2 to, float duration)
{
    Transform* t = &object->GetTransform();
    return AddVec2(
        object, to, duration, [t] { return t->LocalScale(); }, [t](Vec2 s) { t->SetLocalScale(s); });
}

TweenHandle Tweens::Rotate(GameObject* object, float degrees, float duration)
{
    ORVELLE_ASSERT(object);
    Transform* t = &object->GetTransform();
    // Degrees are interpolated as plain numbers, with no search for the shorter way round: from
    // 350 to 10 it turns back through 180.
    return AddFloat(
        object, degrees, duration, [t] { return t->LocalRotation(); },
        [t](float r) { t->SetLocalRotation(r); });
}

TweenHandle Tweens::Color(IColored* target, Engine::Color to, float duration)
{
    ORVELLE_ASSERT(target);
    TweenManager::Recipe recipe;
    // A coloured thing that is not an Object gives null here. Its tween then has no target to
    // watch and Tweens::Kill cannot find it by that object, so the caller must kill it through the
    // handle before the thing is destroyed.
    recipe.target = dynamic_cast<const Object*>(target);
    recipe.get = [target] { return Four(target->GetColor()); };
    recipe.set = [target](const TweenValues& v) { target->SetColor({v.v[0], v.v[1], v.v[2], v.v[3]}); };
    recipe.end = Four(to);
    recipe.duration = duration;
    return World::Current().Tweens().Add(std::move(recipe));
}

TweenHandle Tweens::Fade(IColored* target, float alpha, float duration)
{
    ORVELLE_ASSERT(target);
    return AddFloat(
        dynamic_cast<const Object*>(target), alpha, duration, [target] { return target->GetColor().a; },
        [target](float a)
        {
            // Only the alpha is replaced, so a tint changed elsewhere during the fade is kept. A
            // Color tween writes the alpha as well; when both run on one target, the one added
            // later wins each frame.
            Engine::Color c = target->GetColor();
            c.a = a;
            target->SetColor(c);
        });
}

TweenHandle Tweens::Float(const Object* owner, std::function<float()> get, std::function<void(float)> set,
                          float to, float duration)
{
    return AddFloat(owner, to, duration, std::move(get), std::move(set));
}

TweenHandle Tweens::Value(const Object* owner, float from, float to, float duration,
                          std::function<void(float)> set)
{
    // The start is a constant rather than something read back, so nothing needs to hold the
    // current value; set receives each new one. With SetRelative the tween ends at from + to.
    return AddFloat(
        owner, to, duration, [from] { return from; }, std::move(set));
}

TweenHandle Tweens::Delay(const Object* owner, float seconds, std::function<void()> callback)
{
    // The wait is the duration of a tween that writes nothing. It follows game time unless the
    // returned handle is set to unscaled. Zero seconds still waits for the manager's next Update
    // instead of calling back at once.
    TweenHandle h = AddFloat(
        owner, 1.0f, seconds, [] { return 0.0f; }, [](float) {});
    // This takes the tween's single completion slot, so calling OnComplete on the returned handle
    // replaces the callback.
    h.SetEase(Ease::Linear).OnComplete(std::move(callback));
    return h;
}

void Tweens::Kill(const Object* target, bool complete)
{
    // Matches the exact object a tween was added with: the moves, Scale and Rotate use the
    // GameObject, Color and Fade the coloured object itself. Killing by one does not end tweens
    // registered under the other.
    World::Current().Tweens().KillTarget(target, complete);
}

} // namespace Orvelle::Engine
