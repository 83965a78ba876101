// The icon a tab shows on one farm: a picture and its scale.
#pragma once

#include "engine/render/Sprite.h"

namespace Orvelle::UI::Windows::Widgets
{

struct TabIcon
{
    Engine::Sprite Icon;
    float ScaleX = 1.0f;
    float ScaleY = 1.0f;
};

} // namespace Orvelle::UI::Windows::Widgets
