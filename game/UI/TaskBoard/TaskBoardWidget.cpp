/*
 * Draws the current task and drives the board's animations from it. UpdateState is the centre: it
 * fetches the task from the task component, picks one of four Set...State methods, and these
 * switch the controls and refresh the texts. _data points at the live task, while _oldData is a
 * copy of an earlier look at it, and comparing the two reveals a new task or a rise in progress.
 * _oldState and _newState together decide whether the done mark still has to fly. The two button
 * handlers start the animation or closing step and hand the change to the task component.
 */
#include "game/UI/TaskBoard/TaskBoardWidget.h"
#include "game/Utils/Cameras/InterfaceState.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Components/Animations/DoneMarkAnimation.h"
#include "game/Components/Animations/FlyingType.h"
#include "game/Components/Resources/FlyingResourcesSpawner.h"
#include "game/Components/Session/Economy/CheckTaskComponent.h"
#include "game/Model/Models/FarmModel.h"
#include "game/UI/TaskBoard/TaskBoardAnimationController.h"
#include "game/UI/TaskBoard/TaskBoardTexts.h"
#include "game/UI/Windows/ModalController.h"
#include "game/Utils/Cameras/CameraController.h"

#include <algorithm>

namespace Orvelle::UI::TaskBoard
{

using Model::Definitions::Tasks::AwardType;
using Model::Definitions::Tasks::Task;

TaskBoardWidget::TaskBoardWidget(Settings settings) : _settings(std::move(settings))
{
    _icon = _settings.icon;
    _awardIcon = _settings.awardIcon;
    _title = _settings.title;
    _progressText = _settings.progressText;
    _awardCount = _settings.awardCount;
    _takeButton = _settings.takeButton;
    _donepartButton = _settings.donepartButton;
    _doneFarmText = _settings.doneFarmText;
    _mainInfo = _settings.mainInfo;
    _awardGroup = _settings.awardGroup;
    _partWidget = _settings.partWidget;
    _animationController = _settings.animationController;
    _taskComponent = _settings.taskComponent;
    _resourcesSpawner = _settings.resourcesSpawner;
    _doneMarkAnimation = _settings.doneMarkAnimation;
    _modalController = _settings.modalController;
}

void TaskBoardWidget::Start()
{
    // The end of the slide checks for a done task, because SetDoneTaskState holds its celebration
    // back while the board is moving.
    if (auto* animation = _animationController.Get())
        animation->ShowTaskBoard([this] { TrySetCompleteAnimation(); });
    // Without a task component there is nothing to subscribe to, so the board is drawn once here.
    if (auto* tasks = _taskComponent.Get())
        _trash = tasks->Subscribe([this] { UpdateState(); });
    else
        UpdateState();
}

void TaskBoardWidget::OnDestroy()
{
    // The subscription's lambda holds this widget's pointer, so it must not outlive the widget.
    // _trash stays empty when Start found no task component.
    if (_trash)
        _trash->Dispose();
}

void TaskBoardWidget::UpdateState()
{
    Components::Session::CheckTaskComponent* tasks = _taskComponent.Get();
    _data = tasks ? tasks->GetCurrentTask() : nullptr;
    if (_data)
    {
        // Going from task "1-1" to "1-2" is a change; the first task ever seen is not, since Start
        // has already begun the slide for it.
        const bool changed = _oldData && _oldData->Id != _data->Id;
        // The slide has to start before the state is set below: SetDoneTaskState reads
        // AnimationIsOn, and a new task that is already done then celebrates when the board has
        // arrived.
        if (changed)
            if (auto* animation = _animationController.Get())
                animation->ShowTaskBoard([this] { TrySetCompleteAnimation(); });
        // For the same Id the old copy is kept on purpose. UpdateTexts needs the earlier Progress
        // to notice a rise, and overwriting it here would end the pulse.
        if (!_oldData || changed)
            _oldData = *_data;
        if (_data->Done)
            SetDoneTaskState();
        else
            SetActiveState();
        return;
    }
    if (tasks && tasks->CheckLastPart())
    {
        SetDoneFarmState();
        return;
    }
    // With no task left in the chapter, this call starts the bounce that draws the eye to the
    // close control; the done mark doesn't fly, as there is no current task.
    TrySetCompleteAnimation();
    SetDonePartState();
}

void TaskBoardWidget::SetActiveState()
{
    if (_mainInfo)
        _mainInfo->SetActive(true);
    if (_icon)
        _icon->GetGameObject()->SetActive(true);
    // Shown again here because SetDoneTaskState hides it.
    if (_progressText)
        _progressText->GetGameObject()->SetActive(true);
    if (_takeButton)
        _takeButton->SetActive(false);
    if (_donepartButton)
        _donepartButton->SetActive(false);
    if (_doneFarmText)
        _doneFarmText->SetActive(false);
    _newState = TaskBoardState::Active;
    // Asked first, because StopDoneAnimation would start a settle tween even on a resting board.
    // The settle moves y alone and leaves a running slide undisturbed.
    if (auto* animation = _animationController.Get())
        if (animation->Bouncing())
            animation->StopDoneAnimation(nullptr);
    UpdateTexts();
}

void TaskBoardWidget::SetDoneTaskState()
{
    if (_mainInfo)
        _mainInfo->SetActive(true);
    if (_icon)
        _icon->GetGameObject()->SetActive(true);
    if (_takeButton)
        _takeButton->SetActive(true);
    if (_progressText)
        _progressText->GetGameObject()->SetActive(false);
    if (_donepartButton)
        _donepartButton->SetActive(false);
    if (_doneFarmText)
        _doneFarmText->SetActive(false);
    // Set before the call below, which compares it with _oldState to decide on the done mark.
    _newState = TaskBoardState::DoneTask;
    auto* animation = _animationController.Get();
    if (!animation || !animation->AnimationIsOn())
        TrySetCompleteAnimation();
    UpdateTexts();
}

void TaskBoardWidget::SetDonePartState()
{
    if (_mainInfo)
        _mainInfo->SetActive(false);
    if (_takeButton)
        _takeButton->SetActive(false);
    if (_doneFarmText)
        _doneFarmText->SetActive(false);
    if (_donepartButton)
        _donepartButton->SetActive(true);
    // Both states move together, so a later done task is seen as coming from DonePart and its mark
    // flies.
    _oldState = _newState = TaskBoardState::DonePart;
}

void TaskBoardWidget::SetDoneFarmState()
{
    if (_mainInfo)
        _mainInfo->SetActive(false);
    if (_takeButton)
        _takeButton->SetActive(false);
    if (_donepartButton)
        _donepartButton->SetActive(false);
    if (_doneFarmText)
        _doneFarmText->SetActive(true);
    if (auto* animation = _animationController.Get())
        if (animation->Bouncing())
            animation->StopDoneAnimation(nullptr);
    _oldState = _newState = TaskBoardState::DoneFarm;
}

// Starts the bounce and, once per finished task, the done mark. It runs from state updates and at
// the end of slides, so it must bear repeated calls: DoneAnimation ignores a running bounce, and
// the state pair stops a second mark.
void TaskBoardWidget::TrySetCompleteAnimation()
{
    Components::Session::CheckTaskComponent* tasks = _taskComponent.Get();
    const Task* current = tasks ? tasks->GetCurrentTask() : nullptr;
    if (current && !current->Done)
        return;
    // When CheckLastPart is true the board doesn't bounce, yet the mark below can still fly.
    if (tasks && !tasks->CheckLastPart())
        if (auto* animation = _animationController.Get())
            animation->DoneAnimation();
    // The first call finds Active against DoneTask and goes on; it then makes both DoneTask, so
    // the next call returns here.
    if (!current || _oldState == _newState || _newState != TaskBoardState::DoneTask)
        return;
    _oldData = *current;
    _oldState = _newState;
    ++_doneMarks;
    if (auto* mark = _doneMarkAnimation.Get())
        if (_icon)
            mark->DoAnimation(_icon->GetTransform().Position());
}

void TaskBoardWidget::UpdateTexts()
{
    if (!_data)
        return;
    if (_title)
        _title->SetText(TaskBoardTexts::Title(*_data));
    if (_progressText)
        _progressText->SetText(TaskBoardTexts::Progress(*_data, true));
    const std::string award = TaskBoardTexts::Award(*_data);
    // The text is set again just when the shortened amount differs from the one on show.
    if (_awardCount && award != _shownAward)
    {
        _awardCount->SetText(award);
        _shownAward = award;
    }
    if (_awardIcon)
        _awardIcon->SetSprite(
            _settings.awardIcons[static_cast<size_t>(TaskBoardTexts::AwardIcon(*_data, _settings.farm))]);
    if (_icon)
        _icon->SetSprite(_data->Icon);
    // Progress going from 1 to 2 on the same task pulses once, and the copy taken below keeps the
    // next update with 2 from pulsing again.
    if (_oldData && _oldData->Id == _data->Id && _oldData->Progress < _data->Progress)
    {
        if (_progressText)
            Pulse(_progressText->GetGameObject());
        _oldData = *_data;
    }
}

void TaskBoardWidget::Pulse(Engine::GameObject* target)
{
    // A pulse cut short would leave the target partly enlarged, so the old tween is killed and the
    // scale put back to 1. With the defaults it then grows to 1.2 in 0.3 seconds and shrinks back
    // in 0.2.
    Engine::Tweens::Kill(target);
    target->GetTransform().SetLocalScale({1, 1});
    const float down = _settings.pulseDown;
    Engine::Tweens::Scale(target, _settings.pulseScale, _settings.pulseUp)
        .OnComplete([target, down] { Engine::Tweens::Scale(target, 1.0f, down); });
}

Engine::Vec2 TaskBoardWidget::ScreenPoint(Engine::GameObject* object) const
{
    const Engine::Vec2 at = object->GetTransform().Position();
    // Under a canvas the position is converted to screen coordinates; without one it is returned
    // as it is.
    if (auto* canvas = GetGameObject()->GetComponentInParent<Engine::Canvas>())
        return canvas->CanvasToScreenPoint(at);
    return at;
}

void TaskBoardWidget::OnTakeButton()
{
    Components::Session::CheckTaskComponent* tasks = _taskComponent.Get();
    Model::Models::FarmModel* farm = tasks ? tasks->FarmModel() : nullptr;
    // A second tap while the board changes, or on a task not (or no longer) waiting, takes nothing.
    if (!farm || !_data || !_data->Done || _data->AwardTaken)
        return;
    if (auto* animation = _animationController.Get(); animation && animation->AnimationIsOn())
        return;
    // _data is read-only, so the farm's own entry with the same Id is looked up for TakeAward.
    auto task = std::find_if(farm->PartTasks.begin(), farm->PartTasks.end(),
                             [this](const Task& t) { return t.Id == _data->Id; });
    if (task == farm->PartTasks.end())
        return;

    if (auto* flights = _resourcesSpawner.Get())
    {
        const Engine::Vec2 from = ScreenPoint(_takeButton ? _takeButton.Get() : GetGameObject());
        // The cap limits the flying icons: an award of 10 diamonds sends 3.
        if (task->AwardType == AwardType::Diamonds)
            flights->CollectDiamonds(from, std::min(task->Award, _settings.maxDiamondIcons));
        else
            flights->CollectMoney(from, static_cast<Components::Animations::FlyingType>(_settings.farm));
    }
    if (_partWidget)
        Pulse(_partWidget.Get());
    // The card has to show the task as it was, so it is copied and handed over before TakeAward
    // changes anything.
    const Task shown = *task;
    if (auto* animation = _animationController.Get())
        animation->HideTaskBoard(shown,
                                 [this]
                                 {
                                     if (_data)
                                         _oldData = *_data;
                                 });
    // Reset before TakeAward, so that an update following from it can fly the mark for a next task
    // that is already done.
    _oldState = TaskBoardState::Active;
    tasks->TakeAward(*task);
}

void TaskBoardWidget::OnDonePart()
{
    Components::Session::CheckTaskComponent* tasks = _taskComponent.Get();
    // Once the chapter window is up, a second tap closes nothing more; nor does the second tap of a double
    // tap on the last award's take control, which lands here while the board slides.
    if (!tasks || tasks->GetCurrentTask() || _newState != TaskBoardState::DonePart ||
        Utils::Cameras::InterfaceState::Of(GetGameObject()->GetWorld()).Modal)
        return;
    if (auto* animation = _animationController.Get(); animation && animation->AnimationIsOn())
        return;
    // A controller not given in the settings is looked up in the world on first need and then
    // kept.
    if (!_modalController)
        _modalController = GetGameObject()->GetWorld().FindObjectOfType<Windows::ModalController>();
    // The chapter is closed before its window opens, so the window comes up on the state after the
    // change.
    tasks->DonePart();
    if (auto* modals = _modalController.Get())
        modals->OpenModal(Windows::Modals::FarmProgressWindow);
}

} // namespace Orvelle::UI::TaskBoard
