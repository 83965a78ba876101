// Anything with a colour and opacity that tweens can fade or tint: sprites, interface images and texts,
// canvas groups (which only have an opacity: they keep the colour's alpha).
#pragma once

#include "engine/core/Math.h"

namespace Orvelle::Engine
{

class IColored
{
public:
    virtual ~IColored() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
};

} // namespace Orvelle::Engine
