/*
 * A closed cell that answers a tap with one of two purchase windows and shows a forest picture
 * chosen by index.
 */
#include "game/Components/Territories/ClosedTerritory.h"

#include "engine/render/SpriteRenderer.h"
#include "game/UI/Windows/ModalController.h"

namespace Orvelle::Components::Territories
{

using UI::Windows::Modals;

ClosedTerritory::ClosedTerritory(Settings settings)
    : Territory(Model::Data::TerritoriesType::Closed, settings.arrow), _forests(std::move(settings.forests)),
      _forestSprite(settings.forestSprite)
{
}

void ClosedTerritory::OnTap()
{
    if (!TapAllowed() || !Data)
        return;
    // Any cooldown above 0 leads to the confirmation window; at 0 the ordinary purchase window
    // opens.
    if (auto* modal = ModalControllerComponent())
        modal->OpenModal(
            Data->Cooldown.Value() > 0 ? Modals::ConfirmBuyCooldownWindow : Modals::BuyTerritoryWindow, Data);
}

// An index outside the list leaves the current picture: with four forests, 0 to 3 are accepted and
// 4 or -1 do nothing.
void ClosedTerritory::SetForestSprite(int index)
{
    auto* renderer = _forestSprite.Get();
    if (!renderer || index < 0 || index >= static_cast<int>(_forests.size()))
        return;
    renderer->SetSprite(_forests[static_cast<size_t>(index)]);
}

Engine::Sprite ClosedTerritory::ForestSprite() const
{
    auto* renderer = _forestSprite.Get();
    return renderer ? renderer->GetSprite() : Engine::Sprite();
}

} // namespace Orvelle::Components::Territories
