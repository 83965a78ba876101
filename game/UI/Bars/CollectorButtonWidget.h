// The bar's collector button: the collector's time left as a clock text, blinking between two colour states
// while no collector runs, and the picture of the feed boost in force. A press on an idle collector starts
// the free one (with a burst of stars); on a running one it opens the shop's boost tab.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/UI/Bars/ArrowWidget.h"

#include <vector>

namespace Orvelle::Components::Animations
{
class BurstAnimation;
}
namespace Orvelle::Engine
{
class Button;
class Image;
class Text;
} // namespace Orvelle::Engine

namespace Orvelle::UI::Bars
{

class CollectorButtonWidget : public ArrowWidget
{
public:
    struct Layout
    {
        Engine::Text* text = nullptr;
        Engine::Image* background = nullptr;
        Engine::Button* button = nullptr;
        Engine::Color pulseColor = Engine::Color::White();
        float frameRate = 10.0f;
        Engine::Image* boostIcon = nullptr;
        std::vector<Engine::Sprite> boostsIcon; // by multiplier - 1
        Components::Animations::BurstAnimation* burstAnimation = nullptr;
    };
    void SetLayout(const Layout& layout);

    void OnButtonClick();
    void BurstAnimation();

    bool Pulsing() const { return _pulseState; }
    int PulseStage() const { return _pulseStage; }

protected:
    void Bind(Model::GameSession& session) override;
    void Update() override;

private:
    void SetPulse(bool on);

    Engine::Ref<Engine::Text> _text;
    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::Image> _boostIcon;
    std::vector<Engine::Sprite> _boostsIcon;
    Engine::Ref<Components::Animations::BurstAnimation> _burstAnimation;
    Engine::Color _pulseColor = Engine::Color::White();
    Engine::Color _normalColor = Engine::Color::White();
    float _secPerFrame = 0.1f;
    double _nextPulseTime = 0;
    bool _pulseState = false;
    int _pulseStage = 0;
};

} // namespace Orvelle::UI::Bars
