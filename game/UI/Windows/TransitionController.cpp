#include "game/UI/Windows/TransitionController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Easing.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

namespace Orvelle::UI::Windows
{

int TransitionController::StringToHash(std::string_view name)
{
    // FNV-1a, folded to a positive int: stable across runs, never 0 for the names we use.
    uint32_t h = 2166136261u;
    for (char c : name)
    {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h & 0x7fffffff) | 1;
}

void TransitionController::SetTargets(Engine::CanvasGroup* group, Engine::GameObject* scaled)
{
    _group = group;
    _scaled = scaled;
}

void TransitionController::SetTrigger(int trigger)
{
    if (!IsSet(trigger))
        _pending.push_back(trigger);
}

void TransitionController::ResetTrigger(int trigger)
{
    std::erase(_pending, trigger);
}

bool TransitionController::IsSet(int trigger) const
{
    return std::find(_pending.begin(), _pending.end(), trigger) != _pending.end();
}

void TransitionController::Start()
{
    if (_startTrigger != 0)
        SetTrigger(_startTrigger);
    // Draw the first frame already at the start of the opening, not at the object's resting look.
    if (_startTrigger != 0)
        if (auto clip = _clips.find(_startTrigger); clip != _clips.end())
            Apply(clip->second.alphaFrom, clip->second.scaleFrom);
}

void TransitionController::Update()
{
    // Every trigger with a clip is taken. One that leads where the controller already rests re-enters that
    // state at once (nothing moves, the end is reported); one that leads where it is heading joins the
    // running transition.
    for (size_t i = 0; i < _pending.size(); ++i)
    {
        int trigger = _pending[i];
        if (!_clips.count(trigger))
            continue;
        _pending.erase(_pending.begin() + static_cast<long>(i));
        if (trigger != _current)
            Begin(trigger);
        else if (!_playing)
        {
            _onFinished.Emit(trigger);
            return;
        }
        break;
    }
    if (!_playing)
        return;
    const TransitionClip& clip = _clips[_current];
    _elapsed += Engine::Time::UnscaledDelta();
    float t = clip.duration > 0 ? std::min(1.0f, _elapsed / clip.duration) : 1.0f;
    float k = Engine::Easing::Evaluate(clip.ease, t);
    Apply(_alphaFrom + (clip.alphaTo - _alphaFrom) * k, _scaleFrom + (clip.scaleTo - _scaleFrom) * k);
    if (t >= 1.0f)
        Finish();
}

void TransitionController::OnDisable()
{
    // A hidden backdrop rests at the end of what it was doing; no callback fires for a cut transition.
    if (_playing)
    {
        const TransitionClip& clip = _clips[_current];
        Apply(clip.alphaTo, clip.scaleTo);
        _playing = false;
    }
}

void TransitionController::Begin(int trigger)
{
    const TransitionClip& clip = _clips[trigger];
    // Interrupting a running transition continues from where it is, so nothing jumps.
    if (_playing)
    {
        _alphaFrom = _group ? _group->Alpha() : clip.alphaFrom;
        _scaleFrom = _scaled ? _scaled->GetTransform().LocalScale().x : clip.scaleFrom;
    }
    else
    {
        _alphaFrom = clip.alphaFrom;
        _scaleFrom = clip.scaleFrom;
    }
    _current = trigger;
    _playing = true;
    _elapsed = 0;
}

void TransitionController::Apply(float alpha, float scale)
{
    if (_group)
        _group->SetAlpha(alpha);
    if (_scaled)
        _scaled->GetTransform().SetLocalScale({scale, scale});
}

void TransitionController::Finish()
{
    _playing = false;
    _onFinished.Emit(_current);
}

} // namespace Orvelle::UI::Windows
