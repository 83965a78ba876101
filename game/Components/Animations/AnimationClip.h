// One named run of pictures for the frame animator: whether it repeats, whether the animator goes on to the
// next clip when it ends, and an event raised at its end.
#pragma once

#include "engine/core/Signal.h"
#include "engine/render/Sprite.h"

#include <string>
#include <vector>

namespace Orvelle::Components::Animations
{

struct AnimationClip
{
    std::string Name;
    std::vector<Engine::Sprite> Frames;
    bool Loop = false;
    bool AllowNextClip = false;
    Engine::Signal<> OnComplete;
};

} // namespace Orvelle::Components::Animations
