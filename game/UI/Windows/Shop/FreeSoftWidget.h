// Free money for a rewarded advertisement: twice the exchange rate of the farm's next chapter, then a wait of
// five minutes on the farm's own timer. Shown only while an advertisement is ready.
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/UI/Bars/HudWidget.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvelle::Engine
{
class Button;
class GameObject;
class Image;
class Text;
} // namespace Orvelle::Engine

namespace Orvelle::UI::Windows::Widgets
{

class FreeSoftWidget : public Bars::HudWidget
{
public:
    static constexpr int WaitSeconds = 300;

    struct Layout
    {
        Engine::GameObject* content =
            nullptr; // optional: what hides with the button when no advertisement is ready
        Engine::Button* takeButton = nullptr;
        Engine::GameObject* timer = nullptr;
        Engine::Text* timerText = nullptr;
        Engine::Text* count = nullptr;
        Engine::Image* icon = nullptr;
        std::vector<Engine::Sprite> icons; // by farm
    };
    void SetLayout(const Layout& layout);

    void OnClickButton();
    uint64_t CountMoney() const { return _countMoney; }
    // The reward for a watched advertisement (also what OnClickButton runs after one).
    void TakeReward();

protected:
    void Bind(Model::GameSession& session) override;

private:
    void ShowTimer(int seconds);

    Layout _layout;
    Engine::Ref<Engine::GameObject> _content;
    Engine::Ref<Engine::Button> _takeButton;
    Engine::Ref<Engine::GameObject> _timer;
    Engine::Ref<Engine::Text> _timerText;
    uint64_t _countMoney = 0;
};

} // namespace Orvelle::UI::Windows::Widgets
