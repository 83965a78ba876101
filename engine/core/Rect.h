// An axis-aligned rectangle, from its bottom-left corner.
#pragma once

#include "engine/core/Vec2.h"

namespace Orvelle::Engine
{

struct Rect
{
    float x = 0.0f; // left
    float y = 0.0f; // bottom
    float width = 0.0f;
    float height = 0.0f;

    constexpr bool Contains(Vec2 p) const
    {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
};

} // namespace Orvelle::Engine
