/*
 * Looks up the unlock chapter of the forest it sits on, writes it on the badge and then watches
 * the farm's chapter. The territory's farm type and position must be set before Start, since the
 * lookup uses both.
 */
#include "game/Components/Territories/LockTerritoryComponent.h"

#include "engine/core/World.h"
#include "engine/render/WorldText.h"
#include "game/Components/Territories/ClosedTerritory.h"
#include "game/Model/Definitions/DefsFacade.h"
#include "game/Model/Definitions/Localization/LocalizationManager.h"
#include "game/Model/Models/FarmModel.h"

namespace Orvelle::Components::Territories
{

void LockTerritoryComponent::Start()
{
    ClosedTerritory* territory = _territoryComponent.Get();
    if (!territory)
        territory = GetGameObject()->GetComponentInParent<ClosedTerritory>();
    if (!territory)
        return;
    const auto& unlocks = Model::Definitions::DefsFacade::I().FarmUnlocks(territory->Field().farmType);
    if (const auto* entry =
            Model::Definitions::Settings::UnlockTerritoriesSettings::Find(unlocks, territory->Position))
        _unlock = entry->PartUnlock;

    if (auto* text = _text.Get())
        text->SetText(Model::Definitions::Localization::LocalizationManager::I().Localize("part") + " " +
                      std::to_string(_unlock));

    // The subscription reports the present chapter at once, so a badge whose chapter was reached
    // earlier goes away on loading.
    if (auto* farm = territory->FarmModel())
        _trash.Retain(farm->Part.SubscribeAndInvoke(
            [this](int value, int)
            {
                // An unlock of 0 means no entry was found, and no chapter then removes the badge.
                // With an unlock of 3, chapter 2 keeps it and chapter 3 destroys it.
                if (_unlock > 0 && value >= _unlock)
                    GetGameObject()->GetWorld().Destroy(GetGameObject());
            }));
}

} // namespace Orvelle::Components::Territories
