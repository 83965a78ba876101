/*
 * Moves the board's RectTransform with tweens: a slide on x held in _slide, and a bounce or settle
 * on y sharing _animation. SetX and SetY each keep the other coordinate, so the two can run at
 * once. HideTaskBoard ends the bounce and goes on to Hide, which builds a card of the old task,
 * starts the board's own slide through ShowTaskBoard and tweens the card away. _bouncing tells the
 * two uses of _animation apart, so it has to change together with that handle.
 */
#include "game/UI/TaskBoard/TaskBoardAnimationController.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/TaskBoard/InActiveTaskBoardWidget.h"

namespace Orvelle::UI::TaskBoard
{

using Engine::Ease;
using Engine::Tweens;

void TaskBoardAnimationController::SetX(float x)
{
    if (auto* rect = _settings.taskBoard.Get())
        rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
}

void TaskBoardAnimationController::SetY(float y)
{
    if (auto* rect = _settings.taskBoard.Get())
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
}

void TaskBoardAnimationController::ShowTaskBoard(Callback callback)
{
    // Raised at the call and not at the first move, so the delay counts as part of the slide: 0.3
    // + 1.0 = 1.3 seconds with the defaults.
    _animationIsOn = true;
    // A slide still running would go on writing x against the new one.
    _slide.Kill();
    if (auto* rect = _settings.taskBoard.Get())
        rect->SetAnchoredPosition({_settings.startX, _settings.mainY});
    _slide = Tweens::Value(this, _settings.startX, _settings.mainX, _settings.duration,
                           [this](float x) { SetX(x); })
                 .SetDelay(_settings.slideDelay)
                 .SetEase(Ease::OutQuad)
                 .OnComplete(
                     [this, callback]
                     {
                         // Cleared first, so the callback already sees AnimationIsOn as false.
                         _animationIsOn = false;
                         if (callback)
                             callback();
                     });
}

void TaskBoardAnimationController::DoneAnimation()
{
    // A repeated call leaves a running bounce alone; restarting it would make the board jump back
    // to mainY.
    if (Bouncing())
        return;
    _animation.Kill();
    _bouncing = true;
    SetY(_settings.mainY);
    // Loops until killed: with the defaults from -140 to -160 and back, 0.3 seconds a step.
    _animation = Tweens::Value(this, _settings.mainY, _settings.mainY - _settings.offsetY,
                               _settings.stepSeconds, [this](float y) { SetY(y); })
                     .SetLoops(-1, Engine::LoopType::Yoyo)
                     .SetEase(Ease::Linear);
}

void TaskBoardAnimationController::StopDoneAnimation(Callback callback)
{
    _animation.Kill();
    _bouncing = false;
    // Settling starts at the present height, so a bounce cut off at -150 doesn't jump. With the
    // board gone the tween still runs, to deliver the callback.
    const float from = _settings.taskBoard ? _settings.taskBoard->AnchoredPosition().y : _settings.mainY;
    _animation =
        Tweens::Value(this, from, _settings.mainY, _settings.stepSeconds, [this](float y) { SetY(y); })
            .OnComplete(
                [callback]
                {
                    if (callback)
                        callback();
                });
}

void TaskBoardAnimationController::HideTaskBoard(const Model::Definitions::Tasks::Task& task,
                                                 Callback callback)
{
    // A bounce needs no settling here, as ShowTaskBoard puts the board back at mainY. Otherwise
    // Hide waits for the settle, and the lambda keeps its own copy of the task until then.
    if (Bouncing())
    {
        _animation.Kill();
        _bouncing = false;
        Hide(task, std::move(callback));
        return;
    }
    StopDoneAnimation([this, task, callback] { Hide(task, callback); });
}

void TaskBoardAnimationController::Hide(const Model::Definitions::Tasks::Task& task, Callback callback)
{
    _animationIsOn = true;
    Engine::RectTransform* board = _settings.taskBoard.Get();
    Engine::GameObject* card = nullptr;
    // The card goes beside the board, not under it, or the board's slide would carry it along.
    if (board && !_settings.cardTemplate.empty())
        card =
            GetGameObject()->GetWorld().Instantiate(_settings.cardTemplate, board->GetTransform().Parent());
    if (card)
    {
        if (auto* widget = card->GetComponent<InActiveTaskBoardWidget>())
            widget->SetData(task);
        if (auto* rect = card->GetComponent<Engine::RectTransform>())
        {
            // Equal anchors and pivot come first: without them the same anchored position would be
            // another place on screen.
            rect->SetAnchors(board->AnchorMin(), board->AnchorMax());
            rect->SetPivot(board->Pivot());
            rect->SetAnchoredPosition({_settings.mainX, _settings.mainY});
        }
    }
    ShowTaskBoard(nullptr);
    _animationIsOn = true;
    Engine::Ref<Engine::GameObject> cardRef(card);
    auto finish = [this, cardRef, callback]
    {
        if (Engine::GameObject* c = cardRef.Get())
            c->GetWorld().Destroy(c);
        _animationIsOn = false;
        if (callback)
            callback();
    };
    // Without a card the callback still comes, after the same duration.
    if (!card)
    {
        Tweens::Delay(this, _settings.duration, finish);
        return;
    }
    auto* rect = card->GetComponent<Engine::RectTransform>();
    Engine::Ref<Engine::RectTransform> rectRef(rect);
    Tweens::Value(this, _settings.mainX, _settings.endX, _settings.duration,
                  [rectRef](float x)
                  {
                      if (auto* r = rectRef.Get())
                          r->SetAnchoredPosition({x, r->AnchoredPosition().y});
                  })
        .SetEase(Ease::InFlash)
        .OnComplete(finish);
}

} // namespace Orvelle::UI::TaskBoard
