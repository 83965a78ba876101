// A short burst of coins or stars around a button: two bursts of six pieces 0.1 s apart, each piece flying
// outwards, growing and fading, and destroyed when its move ends. Pieces show the farm's coin unless the kind
// is a star or a diamond.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "game/Components/Animations/FlyingResource.h"

#include <string>
#include <vector>

namespace Orvelle::Components::Animations
{

class BurstAnimation : public Engine::Component
{
public:
    struct Settings
    {
        Engine::Ref<Engine::GameObject> startPosition; // where the pieces come out (this object when unset)
        std::string pieceTemplate;
        std::vector<FlyingResource> resources;
        int randomMin = 60;    // smallest offset per axis
        int randomMax = 200;   // offsets stay below this
        float duration = 0.4f; // seconds of every move
        FlyingType type = FlyingType::SheepMoney;
    };

    BurstAnimation();
    explicit BurstAnimation(Settings settings);

    void StartAnimation();
    void StartAnimation(FlyingType type);

    Engine::Signal<>& OnStartAnimation() { return _onStartAnimation; }

protected:
    void Awake() override;

private:
    Engine::Routine BurstRoutine();
    void Burst();

    Engine::Ref<Engine::GameObject> _startPosition;
    std::string _pieceTemplate;
    std::vector<FlyingResource> _resources;
    Engine::Signal<> _onStartAnimation;
    int _randomMin;
    int _randomMax;
    float _duration;
    FlyingType _type;
    const FlyingResource* _resource = nullptr; // the farm's coin
};

} // namespace Orvelle::Components::Animations
