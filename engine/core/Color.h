// A colour with opacity, each channel 0..1.
#pragma once

namespace Orvelle::Engine
{

// Holds a colour as four floats and builds colours by blending or from packed hex. Nothing clamps
// the channels or the blend factor.
struct Color
{
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr bool operator==(const Color&) const = default;
    static constexpr Color Lerp(Color x, Color y, float t)
    {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // From 0xRRGGBB and an opacity.
    static constexpr Color Hex(unsigned rgb, float alpha = 1.0f)
    {
        // 0xFF8000 gives r = 1, g = 128 / 255 = 0.502 and b = 0.
        return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    // White at zero opacity, so blending towards White changes only the alpha.
    static constexpr Color Clear() { return {1, 1, 1, 0}; }
};

} // namespace Orvelle::Engine
