// The transitions of a window or of the dimming backdrop, driven by named triggers ("show", "hide") the way
// state machines of game engines are: a set trigger stays pending until the next frame's update takes it,
// ResetTrigger withdraws it first. A transition fades the object's canvas group and scales a target between
// two values over its duration (wall time, so windows also animate while the game is paused) and then reports
// its trigger on OnFinished: the calls bound to the end of a transition (closing a window, hiding the
// blocking image).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "game/UI/Windows/TransitionClip.h"

#include <map>
#include <string_view>
#include <vector>

namespace Orvelle::Engine
{
class CanvasGroup;
class GameObject;
} // namespace Orvelle::Engine

namespace Orvelle::UI::Windows
{

class TransitionController : public Engine::Component
{
public:
    static constexpr const char* ShowName = "show";
    static constexpr const char* HideName = "hide";

    // The key of a trigger name; callers compute theirs once.
    static int StringToHash(std::string_view name);

    // The transition a trigger starts. A trigger without a clip is never taken.
    void SetClip(int trigger, TransitionClip clip) { _clips[trigger] = clip; }
    // Where the transitions act: the opacity of a canvas group and the scale of an object (both optional).
    void SetTargets(Engine::CanvasGroup* group, Engine::GameObject* scaled);
    // Set before the first frame: this trigger is set when the object starts (a window's opening).
    void SetTriggerOnStart(int trigger) { _startTrigger = trigger; }

    void SetTrigger(int trigger);
    void ResetTrigger(int trigger);
    bool IsSet(int trigger) const;
    // The trigger whose transition runs now or ran last; 0 before any.
    int Current() const { return _current; }
    bool IsPlaying() const { return _playing; }

    // The trigger of every transition that reached its end.
    Engine::Signal<int>& OnFinished() { return _onFinished; }

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void Begin(int trigger);
    void Apply(float alpha, float scale);
    void Finish();

    std::map<int, TransitionClip> _clips;
    std::vector<int> _pending; // in the order they were set
    Engine::Ref<Engine::CanvasGroup> _group;
    Engine::Ref<Engine::GameObject> _scaled;
    int _startTrigger = 0;
    int _current = 0;
    bool _playing = false;
    float _elapsed = 0;
    float _alphaFrom = 0, _scaleFrom = 1;
    Engine::Signal<int> _onFinished;
};

} // namespace Orvelle::UI::Windows
