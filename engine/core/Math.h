// Small value types of the 2D world in one include: vectors, colours, rectangles, and the degree constant.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"

namespace Orvelle::Engine
{

constexpr float Deg2Rad = 3.14159265358979f / 180.0f;

} // namespace Orvelle::Engine
