// The reward flights of the heads-up display: coins of a farm and diamonds fly from a point of the screen to
// the money or diamond counter, in a straight line at constant speed, then vanish. Sits on an interface
// object of the HUD canvas; positions given to it are screen pixels.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/Components/Animations/FlyingResource.h"
#include "game/Components/Animations/FlyingType.h"

#include <string>
#include <vector>

namespace Orvelle::Components::Resources
{

class FlyingResourcesSpawner : public Engine::Component
{
public:
    static constexpr float DelayStep = 0.1f;

    struct Settings
    {
        std::string iconTemplate; // the flying icon; none: a plain picture
        Engine::Vec2 iconSize{72, 72};
        std::vector<Animations::FlyingResource> resources;
        float duration = 3.0f;
        float coinSpread = 50.0f; // canvas units between the coins of a delayed three-coin flight
        Engine::Ref<Engine::GameObject> moneyTarget;
        Engine::Ref<Engine::GameObject> diamondTarget;
    };

    FlyingResourcesSpawner() = default;
    explicit FlyingResourcesSpawner(Settings settings) : _settings(std::move(settings)) {}

    // One flight from a screen point to a point of the canvas; the icon, or nullptr for a kind without a
    // look.
    Engine::GameObject* FlyResource(Engine::Vec2 screen, Engine::Vec2 target, Animations::FlyingType type);
    // Three coins at once.
    void CollectMoney(Engine::Vec2 screen, Animations::FlyingType type);
    // Up to three diamonds at once.
    void CollectDiamonds(Engine::Vec2 screen, int count);
    // Three chicken coins one after another.
    void CollectFromEgg(Engine::Vec2 screen)
    {
        CollectWithDelay(screen, Animations::FlyingType::ChickenMoney);
    }
    // Three coins of that kind one after another.
    void CollectWithDelay(Engine::Vec2 screen, Animations::FlyingType type);

    // The counters' places on the canvas.
    Engine::Vec2 MoneyTarget() const;
    Engine::Vec2 DiamondTarget() const;
    float Duration() const { return _settings.duration; }

protected:
    void Awake() override;

private:
    Engine::Vec2 ToCanvas(Engine::Vec2 screen) const;
    Engine::Routine CollectWithDelayRoutine(Engine::Vec2 canvas, Animations::FlyingType type);
    Engine::GameObject* FlyFromCanvas(Engine::Vec2 canvas, Engine::Vec2 target, Animations::FlyingType type);

    Settings _settings;
};

} // namespace Orvelle::Components::Resources
