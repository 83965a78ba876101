// The shop: four tabs (diamonds, money, animals, boosts). It opens on the tab the session holds and writes
// every tab the player switches to back there, so during one run it reopens on the last tab seen.
#pragma once

#include "engine/core/Ref.h"
#include "game/UI/Windows/BasicWindow.h"
#include "game/UI/Windows/Shop/ShopTabs.h"

#include <array>

namespace Orvelle::UI::Windows::Widgets
{
class TabWidget;
}

namespace Orvelle::UI::Windows
{

class ShopWindow : public BasicWindow
{
public:
    // The four tabs, by ShopTabs.
    void SetTabs(const std::array<Widgets::TabWidget*, 4>& tabs);

    void OnDiamondClick() { Select(ShopTabs::Diamond); }
    void OnMoneyClick() { Select(ShopTabs::Money); }
    void OnAnimalClick() { Select(ShopTabs::Animal); }
    void OnBoostsClick() { Select(ShopTabs::Boost); }
    void Select(ShopTabs tab);
    ShopTabs Current() const { return _current; }

protected:
    void Initialize() override;

private:
    std::array<Engine::Ref<Widgets::TabWidget>, 4> _tabs;
    ShopTabs _current = ShopTabs::Diamond;
};

} // namespace Orvelle::UI::Windows
