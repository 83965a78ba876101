// The game's visual language in numbers: the palette, outlines, corner radii and sizes of the interface at
// the 720 x 1280 reference (data/art/README.md describes the same sheet for the pictures).
#pragma once

#include "engine/core/Math.h"

namespace Orvelle::Layouts::UI
{

class UiStyle
{
public:
    // Palette.
    static constexpr Engine::Color Ink = Engine::Color::Hex(0x4a2e16);        // outlines and body text
    static constexpr Engine::Color Paper = Engine::Color::Hex(0xfff6e0);      // window insides
    static constexpr Engine::Color PaperShade = Engine::Color::Hex(0xf3dfb8); // plates inside windows
    static constexpr Engine::Color Wood = Engine::Color::Hex(0xc98b4a);
    static constexpr Engine::Color WoodDark = Engine::Color::Hex(0x8a5a2b);
    static constexpr Engine::Color Leaf = Engine::Color::Hex(0x62c544);
    static constexpr Engine::Color LeafDark = Engine::Color::Hex(0x2f7d1f);
    static constexpr Engine::Color Sun = Engine::Color::Hex(0xffb42e);
    static constexpr Engine::Color SunDark = Engine::Color::Hex(0xc47a0a);
    static constexpr Engine::Color Berry = Engine::Color::Hex(0xe5483b);
    static constexpr Engine::Color BerryDark = Engine::Color::Hex(0x9e2a20);
    static constexpr Engine::Color Sky = Engine::Color::Hex(0x4fb8f0);
    static constexpr Engine::Color SkyDark = Engine::Color::Hex(0x1e6fa8);
    static constexpr Engine::Color Muted = Engine::Color::Hex(0xcfc4b0); // inactive steps, locked things
    static constexpr Engine::Color Backdrop = {0.12f, 0.07f, 0.03f, 0.6f};

    // Text sizes (reference pixels).
    static constexpr float TitleSize = 44;
    static constexpr float ButtonTextSize = 40;
    static constexpr float BodySize = 32;
    static constexpr float LabelSize = 34;
    static constexpr float BadgeTextSize = 30;
    // Outline widths of texts on coloured grounds.
    static constexpr float TitleOutline = 3.5f;
    static constexpr float ButtonOutline = 3.0f;

    // Sizes: touch targets are never smaller than 84 reference pixels (about 9 mm on a phone).
    static constexpr Engine::Vec2 WindowSize{640, 800};
    static constexpr Engine::Vec2 SmallWindowSize{640, 560};
    static constexpr Engine::Vec2 RibbonSize{460, 110};
    static constexpr Engine::Vec2 WideButtonSize{380, 112};
    static constexpr Engine::Vec2 HalfButtonSize{250, 112};
    static constexpr Engine::Vec2 RoundButtonSize{96, 96};
    static constexpr Engine::Vec2 StepButtonSize{88, 88};
    static constexpr Engine::Vec2 BadgeSize{56, 56};
    static constexpr Engine::Vec2 IconSize{64, 64};
    static constexpr Engine::Vec2 TabSize{160, 120};

    // Window transitions (seconds, scales).
    static constexpr float WindowShowSeconds = 0.22f;
    static constexpr float WindowHideSeconds = 0.16f;
    static constexpr float WindowShowScale = 0.85f;
    static constexpr float WindowHideScale = 0.92f;
    static constexpr float BackdropShowSeconds = 0.2f;
    static constexpr float BackdropHideSeconds = 0.16f;
};

} // namespace Orvelle::Layouts::UI
