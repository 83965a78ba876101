/*
 * Turns a reward into icons that fly to a counter and destroy themselves on arrival. Public calls
 * take a screen point, convert it once with ToCanvas and hand the canvas point to FlyFromCanvas,
 * the single place where an icon is built, dressed and sent off. The delayed variant goes through
 * a routine on this component, so its coins keep coming after the caller is gone. Awake enters the
 * spawner in the scene context, where other components look it up.
 */
#include "game/Components/Resources/FlyingResourcesSpawner.h"

#include "engine/core/World.h"
#include "engine/routine/Scheduler.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Components/FarmSceneContext.h"

#include <algorithm>

namespace Orvelle::Components::Resources
{

void FlyingResourcesSpawner::Awake()
{
    FarmSceneContext::Of(GetGameObject()->GetWorld()).Enter(this);
}

using Animations::FlyingType;

// Without a canvas above this object the screen point passes through unchanged.
Engine::Vec2 FlyingResourcesSpawner::ToCanvas(Engine::Vec2 screen) const
{
    if (auto* canvas = GetGameObject()->GetComponentInParent<Engine::Canvas>())
        return canvas->ScreenToCanvasPoint(screen);
    return screen;
}

// The position is read anew on each call, so a counter that moved is followed by later flights;
// with no counter the flight heads for the origin.
Engine::Vec2 FlyingResourcesSpawner::MoneyTarget() const
{
    auto* target = _settings.moneyTarget.Get();
    return target ? target->GetTransform().Position() : Engine::Vec2{};
}

Engine::Vec2 FlyingResourcesSpawner::DiamondTarget() const
{
    auto* target = _settings.diamondTarget.Get();
    return target ? target->GetTransform().Position() : Engine::Vec2{};
}

Engine::GameObject* FlyingResourcesSpawner::FlyResource(Engine::Vec2 screen, Engine::Vec2 target,
                                                        FlyingType type)
{
    return FlyFromCanvas(ToCanvas(screen), target, type);
}

// Expects a point already in canvas space: passing a screen point here would skip the conversion,
// and converting twice would shift the start.
Engine::GameObject* FlyingResourcesSpawner::FlyFromCanvas(Engine::Vec2 canvas, Engine::Vec2 target,
                                                          FlyingType type)
{
    // The look is checked before anything is created, so a kind without one leaves no empty icon
    // behind.
    const Animations::FlyingResource* look = Animations::FlyingResource::Find(_settings.resources, type);
    if (!look)
        return nullptr;
    Engine::World& world = GetGameObject()->GetWorld();
    Engine::GameObject* icon = nullptr;
    if (!_settings.iconTemplate.empty())
        icon = world.Instantiate(_settings.iconTemplate, &GetTransform());
    if (!icon)
    {
        icon = world.CreateObject("FlyingResource", &GetTransform());
        icon->AddComponent<Engine::RectTransform>()->SetSizeDelta(_settings.iconSize);
    }
    Engine::Image* image = icon->GetComponentInChildren<Engine::Image>();
    if (!image)
        image = icon->AddComponent<Engine::Image>();
    image->SetSprite(look->Picture());
    image->SetRaycastTarget(false);
    icon->GetTransform().SetLocalScale({look->ScaleX(), look->ScaleY()});
    icon->GetTransform().SetPosition(canvas);
    // The tween may outlast the icon, so the callback holds a Ref and checks it instead of keeping
    // a raw pointer.
    Engine::Ref<Engine::GameObject> ref(icon);
    Engine::Tweens::Move(icon, target, _settings.duration)
        .SetEase(Engine::Ease::Linear)
        .OnComplete(
            [ref]
            {
                if (auto* o = ref.Get())
                    o->GetWorld().Destroy(o);
            });
    return icon;
}

// For a tap at canvas (400, 300) the coins start at (300, 300), (400, 360) and (500, 300); they
// share one duration, so they land together although their paths differ in length.
void FlyingResourcesSpawner::CollectMoney(Engine::Vec2 screen, FlyingType type)
{
    const Engine::Vec2 p = ToCanvas(screen);
    const Engine::Vec2 target = MoneyTarget();
    FlyFromCanvas({p.x - 100.0f, p.y}, target, type);
    FlyFromCanvas({p.x, p.y + 60.0f}, target, type);
    FlyFromCanvas({p.x + 100.0f, p.y}, target, type);
}

// A count of 5 sends three icons; 0 or less sends none.
void FlyingResourcesSpawner::CollectDiamonds(Engine::Vec2 screen, int count)
{
    const Engine::Vec2 p = ToCanvas(screen);
    for (int i = 0; i < std::min(count, 3); ++i)
        FlyFromCanvas(p, DiamondTarget(), FlyingType::Diamond);
}

void FlyingResourcesSpawner::CollectWithDelay(Engine::Vec2 screen, FlyingType type)
{
    // Converted now, before the first wait, so the coins start from where the reward was earned.
    StartRoutine(CollectWithDelayRoutine(ToCanvas(screen), type));
}

// Parameters are taken by value because they must survive each suspension. With a spread of 50 and
// x = 400, coins leave from 350, 400 and 450, one DelayStep apart.
Engine::Routine FlyingResourcesSpawner::CollectWithDelayRoutine(Engine::Vec2 p, FlyingType type)
{
    co_await Engine::Wait(DelayStep);
    FlyFromCanvas({p.x - _settings.coinSpread, p.y}, MoneyTarget(), type);
    co_await Engine::Wait(DelayStep);
    FlyFromCanvas(p, MoneyTarget(), type);
    co_await Engine::Wait(DelayStep);
    FlyFromCanvas({p.x + _settings.coinSpread, p.y}, MoneyTarget(), type);
}

} // namespace Orvelle::Components::Resources
