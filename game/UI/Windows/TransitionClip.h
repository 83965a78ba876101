// One transition of a window: how long it runs, its curve, and the opacity and scale it goes between.
#pragma once

#include "engine/tween/Ease.h"

namespace Orvelle::UI::Windows
{

struct TransitionClip
{
    float duration = 0.2f; // seconds
    Engine::Ease ease = Engine::Ease::OutQuad;
    float alphaFrom = 0.0f;
    float alphaTo = 1.0f;
    float scaleFrom = 1.0f;
    float scaleTo = 1.0f;
};

} // namespace Orvelle::UI::Windows
