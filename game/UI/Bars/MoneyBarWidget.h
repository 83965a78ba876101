// The money of the farm on screen and the player's diamonds, as short texts. A rise counts up on the label
// over a moment and raises its increment event with min(rise, 3) (the counter's little jump); a fall shows at
// once and raises nothing. Tapping either counter opens the shop on its tab once the first tutorial is done.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/render/Sprite.h"
#include "game/UI/Bars/HudWidget.h"
#include "game/UI/Bars/MoneyIcon.h"

#include <cstdint>
#include <vector>

namespace Orvelle::Engine
{
class Image;
class Text;
} // namespace Orvelle::Engine

namespace Orvelle::UI::Bars
{

class MoneyBarWidget : public HudWidget
{
public:
    struct Layout
    {
        Engine::Text* moneyText = nullptr;
        Engine::Text* diamondText = nullptr;
        Engine::Image* moneyIcon = nullptr;
        std::vector<Engine::Sprite> icons; // by MoneyIcon
        MoneyIcon currentIcon = MoneyIcon::Sheep;
        float countSeconds = 0.5f; // how long a rise takes to count up on the label
    };
    void SetLayout(const Layout& layout);

    void OpenDiamondTab();
    void OpenMoneyTab();

    Engine::Signal<int>& OnMoneyIncrement() { return _onMoneyIncrement; }
    Engine::Signal<int>& OnDiamondIncrement() { return _onDiamondIncrement; }
    // What the labels show now (they trail the models while counting up).
    uint64_t ShownMoney() const { return _money.shown; }
    int64_t ShownDiamonds() const { return static_cast<int64_t>(_diamonds.shown); }

protected:
    void Bind(Model::GameSession& session) override;
    void Update() override;

private:
    // One label counting towards its value.
    struct Counter
    {
        uint64_t shown = 0;
        uint64_t from = 0;
        uint64_t target = 0;
        float elapsed = 0;
        bool counting = false;
    };
    void Change(Counter& counter, uint64_t now, uint64_t before, Engine::Signal<int>& rise);
    void Step(Counter& counter, Engine::Text* text, float delta);
    void OpenShop(int tab);

    Layout _layout;
    Engine::Ref<Engine::Text> _moneyText;
    Engine::Ref<Engine::Text> _diamondText;
    Counter _money;
    Counter _diamonds;
    Engine::Signal<int> _onMoneyIncrement;
    Engine::Signal<int> _onDiamondIncrement;
};

} // namespace Orvelle::UI::Bars
