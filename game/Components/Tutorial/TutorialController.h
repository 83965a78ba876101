// Runs the first tutorial of a farm: the step whose number equals the farm's Tutorial value is shown over a
// dimmed background; finishing it adds the step's increment to the value and, after the step's pause, the
// next one is shown. Once the value passes the last step the tutorial is over and the interface-state flag
// of tutorials is cleared. The skip control ends the first tutorials of every farm and the additional ones.
//
// Lifetime: one per farm scene, on the tutorial's canvas; it fills the World's TutorialHooks slot from its
// start until it is destroyed. Steps with no entry show nothing and wait for a caller to raise the value.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/Components/Tutorial/ITutorialHooks.h"
#include "game/Components/Tutorial/TutorialStep.h"
#include "game/Model/FarmType.h"

#include <optional>
#include <vector>

namespace Orvelle::Engine
{
class CanvasGroup;
}
namespace Orvelle::Model
{
class GameSession;
namespace Models
{
class FarmModel;
}
} // namespace Orvelle::Model
namespace Orvelle::UI::Windows
{
class ModalController;
}

namespace Orvelle::Components::Tutorial
{

class AdditionalTutorialController;

class TutorialController : public Engine::Component, public ITutorialHooks
{
public:
    struct Settings
    {
        Model::FarmType farm = Model::FarmType::Sheep;
        Engine::Ref<Engine::GameObject> background; // the dimming behind steps; its CanvasGroup fades it in
        float delayBetweenSteps = 2.0f;             // replaced by each finished step's own pause
        float backgroundFade = 0.3f;                // seconds the dimming takes to appear
        int firstStep = 0;                          // a new farm's value is raised to it at start
        int lastStep = 0;                           // once the value is above it the tutorial is over
        Engine::Ref<UI::Windows::ModalController> modalController;
        std::vector<TutorialStep> steps;
        Engine::Ref<Engine::GameObject> skipTutorial; // the skip control (none: the farm has no skip)
        // Where additional tutorials offered by the field go (the sheep farm's scene has one).
        Engine::Ref<AdditionalTutorialController> additional;
        // The farm shown while the World has no loaded session root (previews, tests); it outlives the scene.
        Model::Models::FarmModel* previewFarm = nullptr;
    };

    TutorialController() = default;
    explicit TutorialController(Settings settings) : _settings(std::move(settings)) {}

    void TryShowNextStep();
    void HideTutorial();
    virtual void ShowTutorial();
    // Bound to the dimming: finishes a step that any tap finishes.
    void OnBackgroundClick();
    // Bound to the skip control.
    virtual void SkipTutorial();

    // ITutorialHooks. The first tutorials other than the sheep farm's wait for no action of the field.
    void DoneStep20() override {}
    void DoneStep40() override {}
    void DoneStep70() override {}
    void DoneCurrentStep() override;
    void ShowAdditionalTutorial(const std::string& name) override;

    // The step on screen, or none (also between steps and once the tutorial is over).
    const TutorialStep* CurrentStep() const { return _currentStep ? &*_currentStep : nullptr; }
    bool BackgroundIsActive() const;
    // The session has loaded and the farm is taken.
    bool Ready() const { return _farmModel != nullptr; }
    Model::Models::FarmModel* FarmModel() const { return _farmModel; }
    Model::GameSession* GameSession() const { return _gameSession.Get(); }
    const Settings& GetSettings() const { return _settings; }

protected:
    void Start() override;
    void OnDestroy() override;

    // Called once the session is loaded and the farm taken, before the first step is looked for.
    virtual void OnReady() {}
    // The current step's value when one is shown, else -1.
    int ShownStep() const { return _currentStep ? _currentStep->Step() : -1; }
    UI::Windows::ModalController* Modals() const { return _settings.modalController.Get(); }

private:
    bool TakeSession();
    Engine::Routine NextStepAfter(float seconds);

    Settings _settings;
    Engine::Ref<Model::GameSession> _gameSession;
    Model::Models::FarmModel* _farmModel = nullptr;
    std::optional<TutorialStep> _currentStep;
    Engine::RoutineHandle _pending;
    bool _over = false;
};

} // namespace Orvelle::Components::Tutorial
