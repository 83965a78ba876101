// Something drawn over the world after the sprites (the interface canvases).
#pragma once

#include "engine/render/DrawContext.h"

namespace Orvelle::Engine
{

class IOverlay
{
public:
    virtual ~IOverlay() = default;
    virtual void DrawOverlay(DrawContext& context) = 0;
};

} // namespace Orvelle::Engine
