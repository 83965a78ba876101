/*
 * Opens one of two windows on a tap, chosen by whether the cell's cooldown is above zero, and
 * hands the cell's data to it.
 */
#include "game/Components/Territories/NotPurchasedTerritory.h"

#include "game/UI/Windows/ModalController.h"

namespace Orvelle::Components::Territories
{

using UI::Windows::Modals;

void NotPurchasedTerritory::OnTap()
{
    if (!TapAllowed() || !Data)
        return;
    if (auto* modal = ModalControllerComponent())
        modal->OpenModal(
            Data->Cooldown.Value() > 0 ? Modals::ConfirmBuyCooldownWindow : Modals::SetTerritoryWindow, Data);
}

} // namespace Orvelle::Components::Territories
