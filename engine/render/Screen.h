// The size of what we draw into, in pixels (origin bottom-left, y up, as every screen point in the engine).
// The backend sets it when the window or the offscreen surface changes; tests set it to try window shapes.
#pragma once

#include "engine/core/Math.h"

namespace Orvelle::Engine
{

class Screen
{
public:
    static int Width();
    static int Height();
    static Vec2 Size() { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
    static void SetSize(int width, int height);
    // Bumped on every size change, so that layouts notice a resize cheaply.
    static unsigned Version();
};

} // namespace Orvelle::Engine
