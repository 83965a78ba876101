// One named sound of a PlaySoundsComponent: layouts and events ask for it by its id.
#pragma once

#include "engine/audio/AudioClip.h"

#include <string>

namespace Orvelle::Components::Audio
{

struct AudioData
{
    std::string Id;
    Engine::AudioClip Clip;
};

} // namespace Orvelle::Components::Audio
