// Coins that burst out of a point and fly to the money counter (or diamonds to the diamond counter): three
// bursts of six coins, 0.2, 0.3 and 0.4 s after the start. Each coin spreads, spins, then flies home and is
// destroyed on arrival. Used by the money packs, the donate window and the daily award.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "game/Components/Animations/FlyingResource.h"

#include <string>
#include <vector>

namespace Orvelle::Components::Animations
{

class MoneyAnimation : public Engine::Component
{
public:
    struct Settings
    {
        Engine::Ref<Engine::GameObject> targetPosition;  // where money coins land: the money counter
        Engine::Ref<Engine::GameObject> diamondPosition; // where diamonds land
        Engine::Ref<Engine::GameObject> startPosition;   // where the coins come out
        std::string coinTemplate;                        // one coin: an image or a sprite
        std::vector<FlyingResource> resources;
        FlyingType type = FlyingType::SheepMoney;
    };

    MoneyAnimation();
    explicit MoneyAnimation(Settings settings);

    void StartAnimation();
    void StartAnimation(FlyingType type);

    // Raised at each start.
    Engine::Signal<>& OnStartAnimation() { return _onStartAnimation; }
    FlyingType Type() const { return _type; }

protected:
    void Awake() override;

private:
    Engine::Routine CoinRoutine();
    void Burst();
    static void FlyOut(Engine::GameObject* coin, float scaleX, const Engine::Ref<Engine::GameObject>& home);

    Engine::Ref<Engine::GameObject> _targetPosition;
    Engine::Ref<Engine::GameObject> _diamondPosition;
    Engine::Ref<Engine::GameObject> _startPosition;
    std::string _coinTemplate;
    std::vector<FlyingResource> _resources;
    Engine::Signal<> _onStartAnimation;
    FlyingType _type;
    const FlyingResource* _resource = nullptr;
};

} // namespace Orvelle::Components::Animations
