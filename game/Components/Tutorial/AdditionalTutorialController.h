// The short tutorials that explain a feature when it first matters, once per player: the collector (the
// sheep farm's shearers stopped), the grass and water balance (the sheep farm is short), the cave's diamond
// animal (sheep chapter 3) and the boosts (sheep chapter 6). Their conditions always read the sheep farm and
// are watched every frame while no window, first tutorial or chapter animation holds the screen; a done
// tutorial sets its flag in the user model, which is saved with the user.
//
// Lifetime: one in the sheep farm's scene, on the tutorial canvas. Steps asked for later ("cave2" after
// "cave1", "boost2" over the open shop) are requested every frame once due until one is shown.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/Components/Tutorial/AdditionalTutorialStep.h"

#include <optional>
#include <string>
#include <vector>

namespace Orvelle::Model
{
class GameSession;
}
namespace Orvelle::UI::Windows
{
class ModalController;
}
namespace Orvelle::Utils::Cameras
{
class FollowPointController;
}
namespace Orvelle::Components::Animals
{
class AnimalSpawner;
}
namespace Orvelle::Components::Session
{
class CollectorComponent;
}

namespace Orvelle::Components::Tutorial
{

class AdditionalTutorialController : public Engine::Component
{
public:
    struct Settings
    {
        Engine::Ref<Engine::GameObject> background; // the dimming behind a step
        std::vector<AdditionalTutorialStep> steps;
        Engine::Vec2 cave2Position;   // world point where the diamond animal is shown in "cave2"
        float collectorDelay = 10.0f; // seconds without a collector before "collector" shows
        float caveDelay = 1.0f;       // before "cave1" and between "cave1" and "cave2"
        float boostDelay = 1.0f;      // before "boost1"
        float boostShopDelay = 0.3f;  // between "boost1" and "boost2" (over the open shop)
        int caveChapter = 3;          // the sheep chapter in which the cave opens
        int boostChapter = 6;         // the sheep chapter in which boosts are explained
        Engine::Ref<Animals::AnimalSpawner> animalSpawner;
        Engine::Ref<UI::Windows::ModalController> modalController;
        Engine::Ref<Utils::Cameras::FollowPointController> followPoint;
    };

    AdditionalTutorialController() = default;
    explicit AdditionalTutorialController(Settings settings) : _settings(std::move(settings)) {}

    // Shows the step of that id now (also asked for by produce collection with "cave3").
    void ShowTutorial(const std::string& id);

    void DoneCollectorTutorial();
    void DoneBalanceTutorial();
    void DoneCaveTutor1();
    void DoneCaveTutor2();
    void DoneCaveTutor3();
    void DoneBoostTutor1();
    void DoneBoostTutor2();

    // The id of the step on screen, or empty.
    std::string CurrentId() const { return _currentStep ? _currentStep->Id() : std::string(); }
    // The id requested for later, or empty.
    const std::string& ScheduledId() const { return _scheduled; }
    float CollectorTimer() const { return _collectorTimer; }

protected:
    void Update() override;

private:
    Model::GameSession* Session();
    Session::CollectorComponent* Collectors();
    bool BackgroundShown() const;
    void Schedule(const std::string& id, float seconds);
    void Prepare(const std::string& id);
    void HideTutorial();
    void CloseModals();

    Settings _settings;
    Engine::Ref<Model::GameSession> _gameSession;
    std::optional<AdditionalTutorialStep> _currentStep;
    Engine::Ref<Engine::GameObject> _diamondAnimal;
    float _collectorTimer = 0.0f;
    std::string _scheduled;
    float _scheduledIn = 0.0f;
};

} // namespace Orvelle::Components::Tutorial
