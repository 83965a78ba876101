/*
 * Keeps a fan of task cards in step with the farm's tasks and animates it open and shut. The
 * subscription made in Start leads to UpdateState, which sorts the tasks, builds or refills the
 * cards and sets the block flag; Update looks for reasons to close an open list. One number,
 * _spread, from 0 (rolled up) to 1 (unrolled), places both the cards and the progress control, and
 * both tweens drive it through Spread. _isOpen changes only when a tween completes, so
 * _animationIsOn is what stops a second tween from starting in between.
 */
#include "game/UI/TaskBoard/TasksListWidget.h"
#include "game/Utils/Cameras/InterfaceState.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/Components/Session/Economy/CheckTaskComponent.h"
#include "game/Model/Models/FarmModel.h"
#include "game/UI/Hints/HintsController.h"
#include "game/UI/TaskBoard/InActiveTaskBoardWidget.h"
#include "game/UI/Windows/ModalController.h"
#include "game/Utils/Cameras/CameraController.h"

#include <algorithm>

namespace Orvelle::UI::TaskBoard
{

using Model::Definitions::Tasks::Task;
using Utils::Cameras::CameraController;

// The cooldown reads _settings and not the moved-from parameter. This relies on _settings being
// declared before _cooldown in the class, because members are initialised in that order.
TasksListWidget::TasksListWidget(Settings settings)
    : _settings(std::move(settings)), _cooldown(_settings.autoCloseSeconds)
{
    _rectComponent = _settings.rectComponent;
    _progressButton = _settings.progressButton;
    _taskComponent = _settings.taskComponent;
    _hintsController = _settings.hintsController;
    _modalController = _settings.modalController;
}

std::vector<Task> TasksListWidget::Sorted(const std::vector<Task>& tasks)
{
    std::vector<Task> sorted = tasks;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Task& a, const Task& b)
                     {
                         // For example, a done task with Sort 1 and open ones with Sort 3 and 2
                         // come out as open 2, open 3, done 1.
                         if (a.Done != b.Done)
                             return !a.Done;
                         return a.Sort < b.Sort;
                     });
    return sorted;
}

void TasksListWidget::Start()
{
    if (_rectComponent)
    {
        _startPosition = _rectComponent->AnchoredPosition();
        _rectComponent->GetGameObject()->SetActive(false);
    }
    // Read before subscribing, because the callback can reach Spread, which places the control
    // relative to this position.
    if (_progressButton)
        _startButtonPosition = _progressButton->AnchoredPosition();
    if (auto* tasks = _taskComponent.Get())
        _trash = tasks->Subscribe([this] { UpdateState(); });
}

void TasksListWidget::OnDestroy()
{
    // The callback holds a raw this, so the subscription must end before the widget does.
    if (_trash)
        _trash->Dispose();
}

void TasksListWidget::UpdateState()
{
    Components::Session::CheckTaskComponent* tasks = _taskComponent.Get();
    Model::Models::FarmModel* farm = tasks ? tasks->FarmModel() : nullptr;
    const Task* current = tasks ? tasks->GetCurrentTask() : nullptr;
    if (!farm || !current)
    {
        // Without a farm or a current task there is nothing to show; the block also makes Update
        // roll up a list that is open.
        RemoveCards();
        _block = true;
        return;
    }
    _tasks = Sorted(farm->PartTasks);
    // Existing cards stay where they are and card i takes task i, so a changed sort order shows
    // without moving any card.
    if (_boards.empty())
        CreateCards();
    else
        for (size_t i = 0; i < _boards.size() && i < _tasks.size(); ++i)
            if (auto* card = _boards[i].Get())
                card->SetData(_tasks[i]);
    _block = current->Done;
}

void TasksListWidget::CreateCards()
{
    RemoveCards();
    if (!_rectComponent || _settings.cardTemplate.empty())
        return;
    Engine::World& world = GetGameObject()->GetWorld();
    for (const Task& task : _tasks)
    {
        Engine::GameObject* card = world.Instantiate(_settings.cardTemplate, &_rectComponent->GetTransform());
        auto* widget = card ? card->GetComponent<InActiveTaskBoardWidget>() : nullptr;
        if (!widget)
            continue;
        // The card template sits at the board's place on the heads-up display; inside the panel it starts at
        // 0.
        if (auto* rect = card->GetComponent<Engine::RectTransform>())
        {
            rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rect->SetPivot({0.5f, 0.5f});
        }
        widget->SetData(task);
        _boards.emplace_back(widget);
    }
    // Places the new cards at the present spread, so cards built while the list is open do not
    // pile up at the top.
    Spread(_spread);
}

void TasksListWidget::RemoveCards()
{
    for (auto& card : _boards)
        if (auto* widget = card.Get())
            widget->GetGameObject()->GetWorld().Destroy(widget->GetGameObject());
    _boards.clear();
}

std::vector<std::string> TasksListWidget::ShownIds() const
{
    std::vector<std::string> ids;
    for (const auto& card : _boards)
        if (auto* widget = card.Get())
            ids.push_back(widget->Data().Id);
    return ids;
}

// Cards fan out downwards from behind the board; the progress control follows from the second chapter on.
void TasksListWidget::Spread(float amount)
{
    // Remembered so that the next tween starts from where the cards are now.
    _spread = amount;
    // Card 0 stays put and each further one sits a row lower: with a row height of 150 and a
    // spread of 0.5, card 2 is at -150.
    for (size_t i = 0; i < _boards.size(); ++i)
        if (auto* widget = _boards[i].Get())
            if (auto* rect = widget->GetComponent<Engine::RectTransform>())
                rect->SetAnchoredPosition({0, -static_cast<float>(i) * _settings.elementHeight * amount});
    Components::Session::CheckTaskComponent* tasks = _taskComponent.Get();
    const bool follow = tasks && tasks->FarmModel() && tasks->FarmModel()->Part.Value() > 1;
    if (auto* button = _progressButton.Get())
    {
        // The size is raised to at least 1 before subtracting, as an unsigned 0 - 1 would wrap to
        // a huge number.
        const float rows = static_cast<float>(std::max<size_t>(_boards.size(), 1) - 1);
        // With three cards and the default sizes the full drop is 145 + 2 * 150 = 445; in the
        // first chapter it is 0 and the control stays in place.
        const float drop = follow ? _settings.progressButtonDrop + rows * _settings.elementHeight : 0.0f;
        // Worked out from the start position and not from the current one, so repeated calls do
        // not add up.
        button->SetAnchoredPosition({_startButtonPosition.x, _startButtonPosition.y - drop * amount});
    }
}

bool TasksListWidget::HintShown() const
{
    auto* hints = _hintsController.Get();
    return hints && !hints->IsHidden();
}

void TasksListWidget::SwitchState()
{
    Components::Session::CheckTaskComponent* tasks = _taskComponent.Get();
    if (!tasks || !tasks->FarmModel() || !tasks->FarmModel()->TutorialCompleted())
        return;
    // While the list is still unrolling _isOpen is false, so a tap goes to OpenAnimation, which
    // ignores it; during closing CloseAnimation ignores it likewise.
    if (_isOpen)
        CloseAnimation();
    else
        OpenAnimation();
}

void TasksListWidget::OpenAnimation()
{
    if (_animationIsOn || _isOpen || _block || HintShown() || _boards.empty())
        return;
    _animationIsOn = true;
    // Shown before the tween starts, so the cards are visible while they unroll.
    if (_rectComponent)
        _rectComponent->GetGameObject()->SetActive(true);
    Engine::Tweens::Value(this, _spread, 1.0f, _settings.openSeconds, [this](float v) { Spread(v); })
        .SetEase(Engine::Ease::InOutQuad)
        .OnComplete(
            [this]
            {
                // The auto-close time is restarted here, once the list is fully open, so the
                // unrolling does not use any of it up.
                _cooldown.SetValue(_settings.autoCloseSeconds);
                _cooldown.Reset();
                _animationIsOn = false;
                _isOpen = true;
            });
}

void TasksListWidget::CloseAnimation()
{
    if (_animationIsOn || !_isOpen)
        return;
    _animationIsOn = true;
    Engine::Tweens::Value(this, _spread, 0.0f, _settings.closeSeconds, [this](float v) { Spread(v); })
        .SetEase(Engine::Ease::InOutQuad)
        .OnComplete(
            [this]
            {
                // The panel is hidden only after the cards have rolled up, otherwise the closing
                // movement would not be seen.
                if (_rectComponent)
                    _rectComponent->GetGameObject()->SetActive(false);
                _animationIsOn = false;
                _isOpen = false;
            });
}

void TasksListWidget::OpenProgressWindow()
{
    if (auto* modals = _modalController.Get())
        modals->OpenModal(Windows::Modals::FarmProgressWindow);
}

void TasksListWidget::Update()
{
    if (!_isOpen)
        return;
    // These conditions can hold for many frames while _isOpen is still true; CloseAnimation
    // returns early on the repeats because its tween is already running.
    if (Utils::Cameras::InterfaceState::Of(GetGameObject()->GetWorld()).Modal || _block ||
        _cooldown.IsReady() || HintShown())
        CloseAnimation();
}

} // namespace Orvelle::UI::TaskBoard
