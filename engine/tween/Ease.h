// The easing curves a tween can take (Easing evaluates them).
#pragma once

namespace Orvelle::Engine
{

enum class Ease
{
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InSine,
    OutSine,
    InOutSine,
    OutBack,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash
};

} // namespace Orvelle::Engine
