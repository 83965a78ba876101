// The chapter award's flight over the farm, after the chapter window has closed: the backdrop dims, the
// award's picture flies from its row to the middle growing, bursts, and the award of the new chapter shows
// (the chicken farm, a herd of diamond animals, or diamonds). Paying clears the chapter-animation flag, marks
// the chapter award taken and, for the sheep farm's tenth chapter, moves on to the chicken farm.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>

namespace Orvelle::Engine
{
class GameObject;
}
namespace Orvelle::Model
{
class GameSession;
}
namespace Orvelle::Components::Animals
{
class AnimalSpawner;
}
namespace Orvelle::Components::Animations
{
class BurstAnimation;
}
namespace Orvelle::Components::Resources
{
class FlyingResourcesSpawner;
}

namespace Orvelle::UI::Windows::Progress
{

class ProgressAwardAnimation;

class ProgressItemAnimation : public Engine::Component
{
public:
    struct Settings
    {
        Engine::GameObject* bg = nullptr; // the dimming backdrop
        Components::Resources::FlyingResourcesSpawner* resourceSpawner = nullptr;
        Engine::Vec2 pictureSize{100, 100};
        ProgressAwardAnimation* diamondAward = nullptr;
        ProgressAwardAnimation* sheepAward = nullptr;
        ProgressAwardAnimation* chickenAward = nullptr;
        ProgressAwardAnimation* cowAward = nullptr;
        ProgressAwardAnimation* chickenFarmAward = nullptr;
        Components::Animations::BurstAnimation* burstAnimation = nullptr;
        Components::Animals::AnimalSpawner* animalSpawner = nullptr;
        std::string chickenScene = "ChickenFarm";
        // The flight: to the middle growing, a swell, the burst, gone.
        float flightScale = 2.6f;
        float flightSeconds = 0.7f;
        float swellScale = 5.0f;
        float swellSeconds = 0.4f;
        float burstScale = 6.0f;
        float burstSeconds = 0.2f;
        float fadeSeconds = 0.1f;
    };

    ProgressItemAnimation() = default;
    explicit ProgressItemAnimation(Settings settings);

    // The flight from a screen point with that picture; ignored while one runs.
    void PartProgressAnimation(Engine::Vec2 screen, const std::string& picture);
    // Takes the award at once (a tap over the award view); nothing while the flight runs.
    void OnClick();
    void GetAward();

    bool AnimationIsOn() const { return _animationIsOn; }
    bool AwardShown() const { return _awardController.Get() != nullptr; }

protected:
    void Start() override;

private:
    void CreateAward();
    Engine::Vec2 Centre() const;

    Settings _settings;
    Engine::Ref<Engine::GameObject> _bg;
    Engine::Ref<Components::Resources::FlyingResourcesSpawner> _resourceSpawner;
    Engine::Ref<ProgressAwardAnimation> _diamondAward, _sheepAward, _chickenAward, _cowAward,
        _chickenFarmAward;
    Engine::Ref<Components::Animations::BurstAnimation> _burstAnimation;
    Engine::Ref<Components::Animals::AnimalSpawner> _animalSpawner;
    Engine::Ref<Model::GameSession> _gameSession;
    Engine::Ref<ProgressAwardAnimation> _awardController;
    bool _animationIsOn = false;
};

} // namespace Orvelle::UI::Windows::Progress
