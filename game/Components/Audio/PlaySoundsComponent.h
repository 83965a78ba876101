// A small table of named effects; Play(id) plays the first one with that id over what the effects source
// is playing. An unknown id plays nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Components/Audio/AudioData.h"

#include <string>
#include <vector>

namespace Orvelle::Engine
{
class AudioSource;
}

namespace Orvelle::Components::Audio
{

class PlaySoundsComponent : public Engine::Component
{
public:
    explicit PlaySoundsComponent(std::vector<AudioData> sounds = {}) : _sounds(std::move(sounds)) {}

    void Play(const std::string& id);
    const std::vector<AudioData>& Sounds() const { return _sounds; }

private:
    std::vector<AudioData> _sounds;
    Engine::Ref<Engine::AudioSource> _source;
};

} // namespace Orvelle::Components::Audio
