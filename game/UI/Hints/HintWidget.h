// The farmer's hint bubble: a message that appears at once and, after `_delay` seconds, fades away over
// `_duration` seconds. The object stays in place, fully transparent, until the next message.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace Orvelle::Engine
{
class Image;
class Text;
} // namespace Orvelle::Engine

namespace Orvelle::UI::Hints
{

class HintWidget : public Engine::Component
{
public:
    // The opacity of the bubble's outer background while the hint is shown.
    static constexpr float MainBackgroundAlpha = 0.43f;

    struct Layout
    {
        Engine::Image* mainBg = nullptr;
        Engine::Image* textBg = nullptr;
        Engine::Image* triangle = nullptr;
        Engine::Image* farmer = nullptr;
        Engine::Text* text = nullptr;
        float delay = 2.5f;    // seconds at full opacity
        float duration = 1.0f; // seconds of fading
    };
    void SetLayout(const Layout& layout);

    void DOShow(const std::string& message);
    bool IsHidden() const { return _isHidden; }

private:
    Engine::Ref<Engine::Image> _mainBg;
    Engine::Ref<Engine::Image> _textBg;
    Engine::Ref<Engine::Image> _triangle;
    Engine::Ref<Engine::Image> _farmer;
    Engine::Ref<Engine::Text> _text;
    float _delay = 2.5f;
    float _duration = 1.0f;
    bool _isHidden = true;
};

} // namespace Orvelle::UI::Hints
