/*
 * Steps through the frames of the current clip against the world's game time. Update first settles
 * whether the object is in view, then waits for the due time, then either shows one frame or
 * handles the end of the clip. _currentFrame is the frame to show next, so it equals the frame
 * count once the last one is on show. Start, SetClip, enabling and coming back into view all make
 * the next frame due at once, so time spent at rest is not caught up.
 */
#include "game/Components/Animations/SpriteAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace Orvelle::Components::Animations
{

namespace
{
bool Overlaps(const Engine::Rect& a, const Engine::Rect& b)
{
    // Edges that merely touch count as overlapping.
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}
} // namespace

SpriteAnimation::SpriteAnimation() : SpriteAnimation(Settings{}) {}

SpriteAnimation::SpriteAnimation(Settings settings)
    : _frameRate(settings.frameRate > 0.0f ? settings.frameRate : 10.0f), _clips(std::move(settings.clips))
{
}

void SpriteAnimation::Awake()
{
    _renderer = GetGameObject()->GetComponent<Engine::SpriteRenderer>();
}

void SpriteAnimation::Start()
{
    _secPerFrame = 1.0f / _frameRate;
    _nextFrameTime = GetGameObject()->GetWorld().GameTime();
    _isPlaying = true;
    SetEnabled(true);
    // Only the frame is reset: a clip chosen by SetClip before the first frame stays chosen.
    _currentFrame = 0;
}

void SpriteAnimation::OnEnable()
{
    _nextFrameTime = GetGameObject()->GetWorld().GameTime();
}

bool SpriteAnimation::OnScreen() const
{
    const Engine::Camera* camera = Engine::Camera::Main();
    // With no camera or renderer to judge by, the clip keeps running and its end is still
    // signalled.
    if (!camera || !_renderer)
        return true;
    return Overlaps(_renderer->Bounds(), camera->ViewRect());
}

void SpriteAnimation::OnBecameInvisible()
{
    _visible = false;
}

void SpriteAnimation::OnBecameVisible()
{
    _visible = true;
    if (_isPlaying)
        _nextFrameTime = GetGameObject()->GetWorld().GameTime(); // as when enabled: the next frame is due now
}

void SpriteAnimation::Update()
{
    // Resting off screen stands for being disabled there: the component keeps its update to notice its
    // return.
    const bool onScreen = OnScreen();
    if (onScreen != _visible)
        onScreen ? OnBecameVisible() : OnBecameInvisible();
    if (!_visible || _clips.empty())
        return;
    if (GetGameObject()->GetWorld().GameTime() < _nextFrameTime)
        return;

    if (_currentClip < 0 || _currentClip >= static_cast<int>(_clips.size()))
        _currentClip = 0; // the list was changed under it
    AnimationClip& clip = _clips[static_cast<size_t>(_currentClip)];
    if (_currentFrame < static_cast<int>(clip.Frames.size()))
    {
        if (_renderer)
            _renderer->SetSprite(clip.Frames[static_cast<size_t>(_currentFrame)]);
        // Counted from the due time, not from now, so late updates do not slow the rate: at 10
        // frames per second a frame due at 2.0 and shown at 2.03 is followed by one due at 2.1.
        _nextFrameTime += _secPerFrame;
        ++_currentFrame;
        return;
    }
    if (clip.Loop)
    {
        _currentFrame = 0; // shown at the next update
        return;
    }
    // Reached one frame period after the last frame was shown, so that frame gets its full time.
    const bool next = clip.AllowNextClip;
    _isPlaying = next;
    // State is settled before the signals go out, so when the animator stops here, a handler that
    // calls SetClip can start it again.
    SetEnabled(next);
    clip.OnComplete.Emit();
    _onComplete.Emit(clip.Name);
    if (next)
    {
        // With three clips, index 2 is followed by 0; a single clip follows itself.
        _currentClip = (_currentClip + 1) % static_cast<int>(_clips.size());
        _currentFrame = 0;
    }
}

void SpriteAnimation::SetClip(const std::string& clipName)
{
    for (size_t i = 0; i < _clips.size(); ++i)
    {
        if (_clips[i].Name == clipName)
        {
            _currentClip = static_cast<int>(i);
            _currentFrame = 0;
            _isPlaying = true;
            SetEnabled(true);
            _nextFrameTime = GetGameObject()->GetWorld().GameTime();
            return;
        }
    }
    // Clip and frame indices are left alone, so the last picture stays on show.
    _isPlaying = false;
    SetEnabled(false);
}

} // namespace Orvelle::Components::Animations
