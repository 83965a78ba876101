// One pack of the money tab: a number of diamonds exchanged for the farm's money at the rate of its current
// chapter. An exchange closes the shop and sends coins to the money counter.
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/UI/Bars/HudWidget.h"

#include <vector>

namespace Orvelle::Engine
{
class Image;
class Text;
} // namespace Orvelle::Engine
namespace Orvelle::UI::Buttons
{
class MeshProButton;
}

namespace Orvelle::UI::Windows
{
class BasicWindow;
}

namespace Orvelle::UI::Windows::Widgets
{

class MoneyPackWidget : public Bars::HudWidget
{
public:
    struct Layout
    {
        Buttons::MeshProButton* buyButton = nullptr;
        Engine::Text* moneyCount = nullptr;
        Engine::Image* image = nullptr;
        std::vector<Engine::Sprite> sprites; // by farm
        BasicWindow* shopWindow = nullptr;
    };
    void SetLayout(const Layout& layout);
    void SetCount(int count);

    void ExchangeDiamonds();
    int Count() const { return _count; }

protected:
    void Bind(Model::GameSession& session) override;

private:
    void Show();

    Layout _layout;
    Engine::Ref<Buttons::MeshProButton> _buyButton;
    Engine::Ref<Engine::Text> _moneyCount;
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<BasicWindow> _shopWindow;
    int _count = 0;
};

} // namespace Orvelle::UI::Windows::Widgets
