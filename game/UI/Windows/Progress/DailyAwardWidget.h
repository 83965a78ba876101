// One day of the seven-day award: its title "Day N", what it gives, and its look against the player's day
// (taken days pale with a done mark, the current day highlighted and pulsing, later days as laid out).
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace Orvelle::Engine
{
class GameObject;
class Image;
class Text;
} // namespace Orvelle::Engine

namespace Orvelle::UI::Windows::Progress
{

class DailyAwardWidget : public Engine::Component
{
public:
    enum class Look
    {
        Later,
        Current,
        Taken,
    };

    struct Layout
    {
        int day = 1;
        Engine::Image* background = nullptr;
        Engine::Text* count = nullptr;
        Engine::Text* title = nullptr;
        Engine::GameObject* doneIcon = nullptr;
        Engine::Image* icon = nullptr;
        Engine::Color takenColor = Engine::Color::White();
        Engine::Color currentColor = Engine::Color::White();
        Engine::Color outline = Engine::Color::White();
        const char* doneBackground = "";
        float pulseScale = 1.06f;
        float pulseSeconds = 0.6f;
    };

    explicit DailyAwardWidget(Layout layout) : _layout(layout) {}

    void Show(int daily);
    void SetCount(const std::string& text);
    Look Shown() const { return _look; }
    int Day() const { return _layout.day; }

private:
    Layout _layout;
    Look _look = Look::Later;
};

} // namespace Orvelle::UI::Windows::Progress
