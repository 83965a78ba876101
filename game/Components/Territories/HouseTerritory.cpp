/*
 * Ties the house to the farm's collector level rather than to its own record: Subscribe turns
 * level changes into the improvement signal.
 */
#include "game/Components/Territories/HouseTerritory.h"

#include "game/Model/Models/FarmModel.h"
#include "game/UI/Windows/ModalController.h"

namespace Orvelle::Components::Territories
{

void HouseTerritory::Subscribe(std::shared_ptr<Model::Data::TerritoryData> data)
{
    Territory::Subscribe(std::move(data));
    if (auto* farm = FarmModel())
        Trash.Retain(farm->CollectorLevel.SubscribeAndInvoke(
            [this](int value, int old)
            {
                // A call that reports equal values is no improvement and must not play the
                // reaction.
                if (value != old)
                    _onImprovement.Emit();
            }));
}

void HouseTerritory::OnTap()
{
    if (!TapAllowed())
        return;
    if (auto* modal = ModalControllerComponent())
        modal->OpenModal(UI::Windows::Modals::ImproveCollectorWindow);
}

} // namespace Orvelle::Components::Territories
