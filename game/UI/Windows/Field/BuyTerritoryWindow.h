// Buying a forest for the farm's money: the price while its chapter has come, the chapter it waits for
// before.
#pragma once

#include "engine/core/Ref.h"
#include "game/UI/Windows/Field/FieldWindow.h"

#include <cstdint>

namespace Orvelle::UI::Buttons
{
class MeshProButton;
}

namespace Orvelle::UI::Windows
{

class BuyTerritoryWindow : public FieldWindow
{
public:
    struct Layout
    {
        Buttons::MeshProButton* buyButton = nullptr;    // hidden in the template
        Buttons::MeshProButton* lockedButton = nullptr; // hidden in the template
    };
    void SetButtons(const Layout& layout);

    // Bound to the buy button.
    void BuyTerritory();
    uint64_t MoneyPrice() const { return _moneyPrice; }
    int PartUnlock() const { return _partUnlock; }

protected:
    void Initialize() override;

private:
    Engine::Ref<Buttons::MeshProButton> _buyButton;
    Engine::Ref<Buttons::MeshProButton> _lockedButton;
    std::shared_ptr<Model::Data::TerritoryData> _data;
    uint64_t _moneyPrice = 0;
    int _partUnlock = 0;
};

} // namespace Orvelle::UI::Windows
