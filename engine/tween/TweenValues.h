// The value a tween drives: up to four floats (a float, a position or scale, a colour), so that one tween
// record serves every kind of target.
#pragma once

#include <array>

namespace Orvelle::Engine
{

struct TweenValues
{
    std::array<float, 4> v{};
    int count = 1;
};

} // namespace Orvelle::Engine
