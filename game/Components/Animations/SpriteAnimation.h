// Frame-by-frame animation of a field object's sprite through named clips, at a fixed frame rate and at most
// one frame per update. A looping clip starts over; another one either stops the animator on its last frame
// or hands over to the next clip in the list (after the last, the first). Off screen it rests.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "game/Components/Animations/AnimationClip.h"

#include <string>
#include <vector>

namespace Orvelle::Engine
{
class SpriteRenderer;
}

namespace Orvelle::Components::Animations
{

class SpriteAnimation : public Engine::Component
{
public:
    struct Settings
    {
        float frameRate = 10.0f; // frames per second
        std::vector<AnimationClip> clips;
    };

    SpriteAnimation();
    explicit SpriteAnimation(Settings settings);

    // The first clip of that name plays from its first frame; with no such clip the animator stops.
    void SetClip(const std::string& clipName);

    // Raised with the clip's name when a clip that does not loop ends.
    Engine::Signal<const std::string&>& OnComplete() { return _onComplete; }
    std::vector<AnimationClip>& Clips() { return _clips; }
    bool IsPlaying() const { return _isPlaying; }
    int CurrentClip() const { return _currentClip; }
    int CurrentFrame() const { return _currentFrame; }

    // Off screen the animator is disabled; back on screen it is enabled again if it is playing. Called by the
    // animator itself from the camera's view each update, and by tests.
    void OnBecameInvisible();
    void OnBecameVisible();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    bool OnScreen() const;

    float _frameRate;
    Engine::Signal<const std::string&> _onComplete;
    std::vector<AnimationClip> _clips;
    Engine::SpriteRenderer* _renderer = nullptr;
    float _secPerFrame = 0.1f;
    double _nextFrameTime = 0.0;
    int _currentFrame = 0;
    bool _isPlaying = true;
    int _currentClip = 0;
    bool _visible = true;
};

} // namespace Orvelle::Components::Animations
