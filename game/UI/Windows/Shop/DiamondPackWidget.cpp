/*
 * Fills one pack card from the package settings and sends its purchase to a store. SetLayout must
 * run before SetId, which writes straight into the layout's parts; Buy does nothing until SetId
 * has given a positive number.
 */
#include "game/UI/Windows/Shop/DiamondPackWidget.h"

#include "engine/core/GameObject.h"
#include "engine/services/IStore.h"
#include "engine/services/Services.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Model/Definitions/DefsFacade.h"
#include "game/UI/Buttons/MeshProButton.h"

#include <cstdio>

namespace Orvelle::UI::Windows::Widgets
{

void DiamondPackWidget::SetLayout(const Layout& layout)
{
    _layout = layout;
    if (layout.buyButton)
        layout.buyButton->OnClick().Connect([this] { Buy(); });
}

void DiamondPackWidget::SetId(int id)
{
    _id = id;
    _productId = std::to_string(id);
    // Pack 1 uses image 0. Number 0 would wrap to a huge index, and the id test beside the size
    // test rules it out as well.
    const auto index = static_cast<size_t>(id - 1);
    if (_layout.bg && id >= 1 && index < _layout.images.size())
        _layout.bg->SetSprite(_layout.images[index]);
    // The matching pack is copied, so the card does not depend on the settings list afterwards.
    // Without a match _settings keeps its earlier contents.
    for (const auto& pack : Model::Definitions::DefsFacade::I().PackagesSettings().Packages)
        if (pack.Id == id)
        {
            _settings = pack;
            break;
        }
    if (_settings.Stock > 0 && _layout.stockText)
        _layout.stockText->SetText("+" + std::to_string(_settings.Stock) + "%");
    if (_layout.stockBadge)
        _layout.stockBadge->SetActive(_settings.Stock > 0);
    // The count already includes the bonus: 100 diamonds with a bonus of 20 show "120" here and
    // "+20" in the bonus text.
    if (_layout.countText)
        _layout.countText->SetText(std::to_string(_settings.Diamonds + _settings.Bonus));
    if (_layout.bonusText)
    {
        _layout.bonusText->SetText("+" + std::to_string(_settings.Bonus));
        _layout.bonusText->GetGameObject()->SetActive(_settings.Bonus > 0);
    }
    if (_layout.buyButton)
    {
        char price[32];
        std::snprintf(price, sizeof price, "%.2f$", static_cast<double>(_settings.Dollars));
        _layout.buyButton->SetRightText(price);
    }
}

void DiamondPackWidget::Buy()
{
    if (_id <= 0)
        return;
    Engine::IStore& store = _layout.store ? *_layout.store : Engine::Services::Store();
    store.Purchase(_productId);
}

} // namespace Orvelle::UI::Windows::Widgets
