// The task board's moves: it slides in from the left, bounces while a done task or a finished chapter waits,
// settles back at its rest height, and on a taken award sends a card of the old task off to the right while
// the board, already showing the next task, slides in again. Positions are the board's anchored position in
// interface units; while a slide runs AnimationIsOn is true (the take control waits for it).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "game/Model/Definitions/Tasks/Task.h"
#include "game/Model/FarmType.h"

#include <functional>
#include <string>

namespace Orvelle::Engine
{
class RectTransform;
}

namespace Orvelle::UI::TaskBoard
{

class TaskBoardAnimationController : public Engine::Component
{
public:
    using Callback = std::function<void()>;

    struct Settings
    {
        Engine::Ref<Engine::RectTransform> taskBoard;
        std::string cardTemplate; // an InActiveTaskBoardWidget
        Model::FarmType farm = Model::FarmType::Sheep;
        float startX = -1100;
        float mainX = 11;
        float endX = 1100;
        float duration = 1.0f;
        float offsetY = 20;
        float mainY = -140;
        float slideDelay = 0.3f;  // before the board starts sliding in
        float stepSeconds = 0.3f; // one bounce step, and the settle
    };

    TaskBoardAnimationController() = default;
    explicit TaskBoardAnimationController(Settings settings) : _settings(std::move(settings)) {}

    void ShowTaskBoard(Callback callback);
    // The card shows `task` (the one the board showed before the change).
    void HideTaskBoard(const Model::Definitions::Tasks::Task& task, Callback callback);
    void DoneAnimation();
    void StopDoneAnimation(Callback callback);

    bool AnimationIsOn() const { return _animationIsOn; }
    bool Bouncing() const { return _animation.IsActive() && _bouncing; }
    const Settings& Values() const { return _settings; }

private:
    void Hide(const Model::Definitions::Tasks::Task& task, Callback callback);
    void SetX(float x);
    void SetY(float y);

    Settings _settings;
    Engine::TweenHandle _animation;
    Engine::TweenHandle _slide;
    bool _bouncing = false;
    bool _animationIsOn = false;
};

} // namespace Orvelle::UI::TaskBoard
