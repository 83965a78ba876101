/*
 * Turns a tween's linear progress into eased progress. Evaluate clamps the time first and then
 * picks a formula; the in-out power curves share one helper and the flash curves another. Up to
 * rounding, each curve starts at 0 and ends at 1, except a flash with an even count, which ends at
 * 0. OutBack rises to about 1.1 on its way, so a caller must accept values above 1.
 */
#include "engine/tween/Easing.h"

#include <algorithm>
#include <cmath>

namespace Orvelle::Engine
{

namespace
{
constexpr float Pi = 3.14159265358979f;
float InOut(float t, float power)
{
    return t < 0.5f ? 0.5f * std::pow(2.0f * t, power) : 1.0f - 0.5f * std::pow(2.0f * (1.0f - t), power);
}
// One swing of a flash: s in [0,1] within a segment, shaped by the curve.
float Flash(Ease ease, float t, float flashes)
{
    int count = std::max(1, static_cast<int>(std::lround(flashes)));
    float p = t * static_cast<float>(count);
    // At t = 1 the floor equals count; the min keeps the last segment with s = 1. With 2 flashes,
    // t = 1 gives segment 1 and the result 0.
    int segment = std::min(count - 1, static_cast<int>(std::floor(p)));
    float s = p - static_cast<float>(segment);
    switch (ease)
    {
    case Ease::InFlash:
        s = s * s;
        break;
    case Ease::OutFlash:
        s = 1.0f - (1.0f - s) * (1.0f - s);
        break;
    case Ease::InOutFlash:
        s = InOut(s, 2.0f);
        break;
    default:
        break;
    }
    return segment % 2 == 0 ? s : 1.0f - s;
}
} // namespace

float Easing::Evaluate(Ease ease, float t, float flashes)
{
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease)
    {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad:
        return InOut(t, 2.0f);
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic:
        return InOut(t, 3.0f);
    case Ease::InQuart:
        return t * t * t * t;
    case Ease::OutQuart:
        return 1.0f - std::pow(1.0f - t, 4.0f);
    case Ease::InOutQuart:
        return InOut(t, 4.0f);
    case Ease::InSine:
        return 1.0f - std::cos(t * Pi / 2.0f);
    case Ease::OutSine:
        return std::sin(t * Pi / 2.0f);
    case Ease::InOutSine:
        return -(std::cos(Pi * t) - 1.0f) / 2.0f;
    case Ease::OutBack:
    {
        const float c1 = 1.70158f, c3 = c1 + 1.0f;
        return 1.0f + c3 * std::pow(t - 1.0f, 3.0f) + c1 * std::pow(t - 1.0f, 2.0f);
    }
    case Ease::Flash:
    case Ease::InFlash:
    case Ease::OutFlash:
    case Ease::InOutFlash:
        return Flash(ease, t, flashes);
    }
    return t;
}

} // namespace Orvelle::Engine
