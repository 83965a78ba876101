// Plays one effect over whatever the shared effects source is playing: from a control or an event of a
// layout, or once before the first frame.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Orvelle::Engine
{
class AudioSource;
}

namespace Orvelle::Components::Audio
{

class PlaySfxSound : public Engine::Component
{
public:
    explicit PlaySfxSound(Engine::AudioClip clip = {}, bool playOnStart = false)
        : _clip(std::move(clip)), _playOnStart(playOnStart)
    {
    }

    void Play();
    const Engine::AudioClip& Clip() const { return _clip; }

protected:
    void Start() override;

private:
    Engine::AudioClip _clip;
    bool _playOnStart = false;
    Engine::Ref<Engine::AudioSource> _source;
};

} // namespace Orvelle::Components::Audio
