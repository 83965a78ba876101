// Layout values of the error screen: a dimmed full-screen backdrop with a card, a title, a short
// explanation, the technical detail in small print, and Retry and Quit buttons, in the canvas's reference
// pixels; and the builder that lays it out.
#pragma once

#include "engine/core/Math.h"

namespace Orvelle::Engine
{
class World;
} // namespace Orvelle::Engine

namespace Orvelle::UI
{
class ErrorScreen;
} // namespace Orvelle::UI

namespace Orvelle::Layouts::Session
{

struct ErrorScreenLayout
{
    int sortOrder = 1000; // above every farm interface
    Engine::Color backdrop = Engine::Color::Hex(0x1f2a1a, 0.85f);
    const char* cardPicture = "engine/ui/panel";
    Engine::Vec2 cardSize{640, 620};
    Engine::Vec2 titlePosition{0, 215};
    Engine::Vec2 titleSize{560, 80};
    float titleFontSize = 48;
    Engine::Color titleColor = Engine::Color::Hex(0x8a2b1a);
    Engine::Vec2 textPosition{0, 70};
    Engine::Vec2 textSize{570, 210};
    float textFontSize = 28;
    Engine::Color textColor = Engine::Color::Hex(0x3b2a1a);
    Engine::Vec2 detailPosition{0, -75};
    Engine::Vec2 detailSize{540, 64};
    float detailFontSize = 19;
    Engine::Color detailColor = Engine::Color::Hex(0x7a6a58);
    const char* buttonPicture = "engine/ui/button";
    Engine::Vec2 retryPosition{-140, -200};
    Engine::Vec2 buttonPosition{140, -200}; // quit
    Engine::Vec2 buttonSize{260, 110};
    float buttonFontSize = 42;
    float buttonTextMargin = 24; // each side of a caption
    Engine::Color buttonTextColor = Engine::Color::White();
    Engine::Color buttonPressed = Engine::Color::Hex(0x9a9a9a);
};

// A hidden error screen, a root object kept across scene loads.
UI::ErrorScreen* BuildErrorScreen(Engine::World& world, const ErrorScreenLayout& layout = {});

} // namespace Orvelle::Layouts::Session
