// Layout values of the error screen: a dimmed full-screen backdrop with a card, a title, a short
// explanation and a quit button, in the canvas's reference pixels; and the builder that lays it out.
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
    Engine::Vec2 cardSize{620, 560};
    Engine::Vec2 titlePosition{0, 170};
    Engine::Vec2 titleSize{560, 90};
    float titleFontSize = 48;
    Engine::Color titleColor = Engine::Color::Hex(0x8a2b1a);
    Engine::Vec2 textPosition{0, 20};
    Engine::Vec2 textSize{540, 200};
    float textFontSize = 30;
    Engine::Color textColor = Engine::Color::Hex(0x3b2a1a);
    const char* buttonPicture = "engine/ui/button";
    Engine::Vec2 buttonPosition{0, -175};
    Engine::Vec2 buttonSize{340, 120};
    float buttonFontSize = 42;
    Engine::Color buttonTextColor = Engine::Color::White();
    Engine::Color buttonPressed = Engine::Color::Hex(0x9a9a9a);
};

// A hidden error screen, a root object kept across scene loads.
UI::ErrorScreen* BuildErrorScreen(Engine::World& world, const ErrorScreenLayout& layout = {});

} // namespace Orvelle::Layouts::Session
