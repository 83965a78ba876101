/*
 * Builds the chapter rows, scrolls the column to the current chapter and, when an award is
 * waiting, plays the walk and sends the award off. Start creates the rows and starts
 * TrackAnimation, which ends in NextStep unless it stops early; a tap on the block button calls
 * NextStep sooner. _stepDone lets that step happen once and tells OnDestroy whether the
 * chapter-animation flag is still its to clear. Column positions are counted in rows, and
 * LateUpdate hides the rows that leave the visible band.
 */
#include "game/UI/Windows/Progress/ProgressItemsSpawner.h"
#include "game/Utils/Cameras/InterfaceState.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/Model/Definitions/DefsFacade.h"
#include "game/Model/GameSession.h"
#include "game/UI/Windows/Progress/FarmProgressWindow.h"
#include "game/UI/Windows/Progress/ProgressItemAnimation.h"
#include "game/UI/Windows/Progress/ProgressItemWidget.h"
#include "game/Utils/Cameras/CameraController.h"

#include <algorithm>

namespace Orvelle::UI::Windows::Progress
{

using Utils::Cameras::CameraController;

// _startIndex reads the member, not the moved-from parameter, which relies on _settings being
// declared before it.
ProgressItemsSpawner::ProgressItemsSpawner(Settings settings)
    : _settings(std::move(settings)), _startIndex(_settings.startIndex)
{
    _container = _settings.container;
    _window = _settings.window;
    _blockButton = _settings.blockButton;
}

// An index outside the list gives null, so asking for the row before the first chapter is fine.
ProgressItemWidget* ProgressItemsSpawner::Row(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= _list.size())
        return nullptr;
    return _list[static_cast<size_t>(index)].Get();
}

void ProgressItemsSpawner::SetColumn(float rows)
{
    // Kept in rows for the scroll arithmetic and turned into units here: 7 rows of 150 put the
    // column at 1050.
    _columnTop = rows;
    if (auto* column = _container.Get())
        column->SetAnchoredPosition({column->AnchoredPosition().x, rows * _settings.itemHeight});
}

void ProgressItemsSpawner::Start()
{
    Engine::World& world = GetGameObject()->GetWorld();
    _animationController = world.FindObjectOfType<ProgressItemAnimation>();
    Model::GameSession* session = Model::GameSession::Find(world);
    _farmModel = session ? session->Farm(session->ActiveFarm()) : nullptr;
    // Without a farm or a column the routine never starts, so the chapter-animation flag is not
    // raised either.
    if (!_farmModel || !_container)
        return;
    const auto& parts = Model::Definitions::DefsFacade::I().FarmParts(_farmModel->Type);
    for (size_t i = 0; i < parts.size(); ++i)
    {
        Engine::GameObject* row = world.Instantiate(_settings.rowTemplate, &_container->GetTransform());
        auto* widget = row ? row->GetComponent<ProgressItemWidget>() : nullptr;
        if (!widget)
            continue;
        row->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({0, RowY(static_cast<int>(i))});
        widget->SetIndex(static_cast<int>(i), i + 1 == parts.size(), *_farmModel);
        _list.emplace_back(widget);
    }
    // The target stops short of the end so the last rows still fill the band: 20 rows give 17, and
    // 17 is also the upper limit for longer tracks.
    const int last = std::max(static_cast<int>(_list.size()) - 3, 0);
    _targetIndex = std::min(_farmModel->Part.Value() - 1, std::min(17, last));
    // The scroll runs from a later milestone back to the current chapter, so the start must lie
    // beyond the target. With the default start of 10, chapter 5 (target 4) keeps it, while
    // chapter 12 (target 11) moves it to 18.
    if (_targetIndex >= _startIndex)
        _startIndex = 18;
    SetColumn(static_cast<float>(_startIndex - 3));
    if (_blockButton)
        _blockButton->SetActive(false);
    StartRoutine(TrackAnimation());
}

Engine::Routine ProgressItemsSpawner::TrackAnimation()
{
    Utils::Cameras::InterfaceState::Of(GetGameObject()->GetWorld()).ProgressAnimation = true;
    // Leaves the current chapter third from the top: start 10 and target 4 give 5, so the column
    // goes from 7 to 2 and row 4 follows rows 2 and 3. The limit of 7 keeps the first chapters
    // from scrolling past the top, as 7 - 7 = 0.
    const int a = std::min(_startIndex - _targetIndex - 1, 7);
    if (auto* milestone = Row(_startIndex == 10 ? 9 : 19))
        milestone->ShowGlow(true);
    const float target = _columnTop - static_cast<float>(a);
    const bool taken = _farmModel->TakenPartAward();
    if (taken)
    {
        // Jumps straight to the chapter, with no scroll or walk.
        SetColumn(target);
        // Nothing to hand out: the screen is free again.
        Utils::Cameras::InterfaceState::Of(GetGameObject()->GetWorld()).ProgressAnimation = false;
        co_return;
    }
    if (a != 0)
    {
        co_await Engine::Wait(_settings.waitSeconds);
        const float from = _columnTop;
        Engine::Tweens::Value(this, from, target, _settings.scrollSeconds,
                              [this](float rows) { SetColumn(rows); })
            .SetEase(Engine::Ease::InOutQuart);
        // The tween runs beside this wait for the same time; setting the column afterwards puts it
        // exactly on target, whatever value the tween gave last.
        co_await Engine::Wait(_settings.scrollSeconds);
        SetColumn(target);
    }
    const int current = _farmModel->Part.Value() - 1;
    ProgressItemWidget* row = Row(current);
    if (!row)
    {
        Utils::Cameras::InterfaceState::Of(GetGameObject()->GetWorld()).ProgressAnimation = false;
        co_return;
    }
    bool walked = false;
    // The walk reports through walked, which is checked once a frame; the pulse must not start
    // before the avatar has arrived.
    row->Advance(Row(current - 1), [&walked] { walked = true; });
    while (!walked)
        co_await Engine::NextFrame();
    row->PulseAward();
    // Hidden since Start, so a tap cannot cut the scroll or the walk short.
    if (_blockButton)
        _blockButton->SetActive(true);
    co_await Engine::Wait(_settings.awardWait);
    // Does nothing if a tap has already taken the step.
    NextStep();
}

void ProgressItemsSpawner::OnBlockClick()
{
    NextStep();
}

float ProgressItemsSpawner::RowY(int index) const
{
    // Centre of a row below the band's top, with the column at zero: by default row 0 is at 300 -
    // 75 = 225 and row 1 at 75.
    return _settings.viewTop - _settings.itemHeight / 2 - static_cast<float>(index) * _settings.itemHeight;
}

void ProgressItemsSpawner::OnDestroy()
{
    // Closed before the award flew: the award stays pending and the screen is free again.
    if (!_stepDone)
        Utils::Cameras::InterfaceState::Of(GetGameObject()->GetWorld()).ProgressAnimation = false;
}

void ProgressItemsSpawner::NextStep()
{
    if (_stepDone)
        return;
    // Set before the window closes, so OnDestroy leaves the chapter-animation flag to the flight,
    // which clears it when the award is paid.
    _stepDone = true;
    ProgressItemWidget* row = Row(std::max(_farmModel ? _farmModel->Part.Value() - 1 : 0, 0));
    Engine::GameObject* picture = row ? row->AwardPicture() : nullptr;
    if (auto* animation = _animationController.Get(); animation && picture)
    {
        // Read while the row is still there, since the window closes below; the flight expects a
        // screen point.
        Engine::Vec2 at = picture->GetTransform().Position();
        if (auto* canvas = picture->GetComponentInParent<Engine::Canvas>())
            at = canvas->CanvasToScreenPoint(at);
        animation->PartProgressAnimation(at, row->AwardPictureName());
    }
    else
        Utils::Cameras::InterfaceState::Of(GetGameObject()->GetWorld()).ProgressAnimation = false;
    if (auto* window = _window.Get())
        window->CloseWithoutAnimation();
}

// Rows outside the window's band are not drawn (the column is taller than the window).
void ProgressItemsSpawner::LateUpdate()
{
    auto* column = _container.Get();
    if (!column)
        return;
    const float top = column->AnchoredPosition().y;
    for (size_t i = 0; i < _list.size(); ++i)
        if (auto* row = _list[i].Get())
        {
            const float y = top + RowY(static_cast<int>(i));
            // A row must fit whole, with one unit of slack for rounding. With the column at 7
            // rows, row 7 spans 150 to 300 and shows, while row 6 reaches 450 and is hidden.
            const bool inside = y - _settings.itemHeight / 2 >= _settings.viewBottom - 1 &&
                                y + _settings.itemHeight / 2 <= _settings.viewTop + 1;
            if (row->GetGameObject()->ActiveSelf() != inside)
                row->GetGameObject()->SetActive(inside);
        }
}

} // namespace Orvelle::UI::Windows::Progress
