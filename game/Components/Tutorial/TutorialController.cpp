/*
 * Moves a farm's tutorial along by its Tutorial value, with TryShowNextStep as the one place that
 * picks a step. Start takes the farm at once, or from a WhenLoaded callback when the session is
 * still loading. DoneCurrentStep hides the step, raises the value and starts NextStepAfter, which
 * leads back to TryShowNextStep after the pause. SkipTutorial writes end values and goes through
 * the same method, so both paths finish in its end branch. An empty _currentStep means that
 * nothing waits for a tap.
 */
#include "game/Components/Tutorial/TutorialController.h"
#include "game/Utils/Cameras/InterfaceState.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "engine/system/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Components/Tutorial/AdditionalTutorialController.h"
#include "game/Model/GameSession.h"
#include "game/Model/Models/FarmModel.h"
#include "game/Model/Models/UserModel.h"
#include "game/UI/Windows/ModalController.h"
#include "game/Utils/Cameras/CameraController.h"

namespace Orvelle::Components::Tutorial
{

using Engine::GameObject;
using Utils::Cameras::CameraController;

namespace
{
// What skipping leaves on each farm: the sheep farm past its last step, the others completed.
constexpr int SheepSkipped = 101;
constexpr int OtherFarmSkipped = 10;
} // namespace

void TutorialController::Start()
{
    auto& slot = GetGameObject()->GetWorld().State<TutorialHooks>();
    slot.hooks = this;
    // Runs before the farm is known, so objects the layout left active do not show while the
    // session loads.
    HideTutorial();
    if (TakeSession())
        return;
    // Shown before the load: the tutorial takes its farm once the game has loaded.
    if (Model::GameSession* session = Model::GameSession::Find(GetGameObject()->GetWorld()))
        session->WhenLoaded(*this,
                            [this]
                            {
                                // A second TakeSession would call OnReady again, so a farm already
                                // taken is kept.
                                if (!_farmModel)
                                    TakeSession();
                            });
}

void TutorialController::OnDestroy()
{
    auto& slot = GetGameObject()->GetWorld().State<TutorialHooks>();
    // Another controller may have filled the slot since; its registration must survive this one's
    // end.
    if (slot.hooks == this)
        slot.hooks = nullptr;
}

// Prefers a loaded session over previewFarm. With neither it returns false before OnReady or any
// change to the value, so it can be called again later.
bool TutorialController::TakeSession()
{
    Model::GameSession* session = Model::GameSession::Find(GetGameObject()->GetWorld());
    if (session && session->IsLoad())
    {
        _gameSession = session;
        _farmModel = session->Farm(_settings.farm);
    }
    else if (_settings.previewFarm)
        _farmModel = _settings.previewFarm;
    if (!_farmModel)
        return false;
    // Raises but does not lower: with firstStep 10, a value of 0 becomes 10 while a resumed 40
    // stays.
    if (_farmModel->Tutorial.Value() < _settings.firstStep)
        _farmModel->Tutorial.SetValue(_settings.firstStep);
    OnReady();
    TryShowNextStep();
    return true;
}

void TutorialController::TryShowNextStep()
{
    // When the pause routine makes this call, the handle names the routine now running; clearing
    // it keeps a later DoneCurrentStep from stopping one that has finished.
    _pending = {};
    if (!_farmModel)
        return;
    const int value = _farmModel->Tutorial.Value();
    // Strictly above: with lastStep 100, a value of 100 still looks for its step and 101 ends the
    // tutorial.
    if (value > _settings.lastStep)
    {
        _currentStep.reset();
        // _over limits the clearing to the first pass through here; later calls leave the shared
        // flag as they find it.
        if (!_over)
            Utils::Cameras::InterfaceState::Of(GetGameObject()->GetWorld()).Tutorial = false;
        _over = true;
        return;
    }
    _currentStep.reset();
    // The first entry with a matching number wins, and it is copied. No match leaves _currentStep
    // empty.
    for (const TutorialStep& step : _settings.steps)
        if (step.Step() == value)
        {
            _currentStep = step;
            break;
        }
    if (_currentStep)
        ShowTutorial();
}

void TutorialController::ShowTutorial()
{
    if (!_currentStep)
        return;
    // Stays set during the pauses between steps, because HideTutorial does not touch it.
    Utils::Cameras::InterfaceState::Of(GetGameObject()->GetWorld()).Tutorial = true;
    if (auto* modals = Modals())
        modals->CloseModals();
    if (GameObject* background = _settings.background.Get())
    {
        background->SetActive(true);
        if (auto* group = background->GetComponent<Engine::CanvasGroup>())
        {
            Engine::Tweens::Kill(group);
            Engine::Tweens::Fade(group, 1.0f, _settings.backgroundFade);
        }
    }
    if (GameObject* object = _currentStep->Object())
        object->SetActive(true);
}

void TutorialController::HideTutorial()
{
    if (_currentStep)
        if (GameObject* object = _currentStep->Object())
            object->SetActive(false);
    // Every step object: a resumed or skipped tutorial may leave any of them shown.
    for (const TutorialStep& step : _settings.steps)
        if (GameObject* object = step.Object())
            object->SetActive(false);
    if (GameObject* background = _settings.background.Get())
    {
        if (auto* group = background->GetComponent<Engine::CanvasGroup>())
        {
            // A fade still running would overwrite the zero alpha, so it is killed first.
            Engine::Tweens::Kill(group);
            group->SetAlpha(0.0f);
        }
        background->SetActive(false);
    }
    if (GameObject* skip = _settings.skipTutorial.Get())
        skip->SetActive(false);
}

bool TutorialController::BackgroundIsActive() const
{
    const GameObject* background = _settings.background.Get();
    return background && background->ActiveSelf();
}

void TutorialController::OnBackgroundClick()
{
    if (_currentStep && _currentStep->GeneralClick())
        DoneCurrentStep();
}

void TutorialController::DoneCurrentStep()
{
    if (!_currentStep || !_farmModel)
        return;
    // The step's increment and pause are read before the reset. The reset comes before the wait,
    // so a second tap during the pause finds no step and cannot raise the value twice.
    HideTutorial();
    _farmModel->IncrementTutorial(_currentStep->DoneCount());
    _settings.delayBetweenSteps = _currentStep->DelayToNextStep();
    _currentStep.reset();
    if (_pending)
        StopRoutine(_pending);
    _pending = StartRoutine(NextStepAfter(_settings.delayBetweenSteps));
}

Engine::Routine TutorialController::NextStepAfter(float seconds)
{
    co_await Engine::Wait(seconds);
    TryShowNextStep();
}

void TutorialController::SkipTutorial()
{
    Engine::Services::Analytics().LogEvent("tutorial", {{"step", std::string("skip")}});
    HideTutorial();
    // Otherwise the waiting routine would look for a step again after the skip.
    if (_pending)
        StopRoutine(_pending);
    _pending = {};
    _currentStep.reset();
    // _gameSession is set from a loaded session alone, so a preview farm keeps its value here.
    if (Model::GameSession* session = _gameSession.Get())
    {
        session->SheepFarm().Tutorial.SetValue(SheepSkipped);
        session->ChickenFarm().Tutorial.SetValue(OtherFarmSkipped);
        session->CowFarm().Tutorial.SetValue(OtherFarmSkipped);
        auto& flags = session->User().Tutorials;
        flags.Balance = flags.Cave = flags.Boost = flags.Collector = true;
    }
    TryShowNextStep();
}

void TutorialController::ShowAdditionalTutorial(const std::string& name)
{
    if (auto* additional = _settings.additional.Get())
        additional->ShowTutorial(name);
    else
        Engine::Log::Once("tutorial.additional." + name,
                          "no additional tutorial in this scene for '" + name + "'");
}

} // namespace Orvelle::Components::Tutorial
