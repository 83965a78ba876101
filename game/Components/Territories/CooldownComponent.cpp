/*
 * Takes a bought cell from its countdown to the kind that was ordered. Start binds to the record's
 * Cooldown, and OnCooldown either shows the time left or, at zero, hands over to UpdateTerritory.
 * That step changes the record first, then passes it to the spawner and reports the purchase to
 * the tasks. SkipCooldown only opens a confirmation window; it does not touch the countdown
 * itself.
 */
#include "game/Components/Territories/CooldownComponent.h"

#include "engine/render/WorldText.h"
#include "game/Components/Session/Economy/CheckTaskComponent.h"
#include "game/Components/Territories/Territory.h"
#include "game/Components/Territories/TerritorySpawner.h"
#include "game/Model/Models/FarmModel.h"
#include "game/UI/Windows/ModalController.h"
#include "game/Utils/Cameras/InterfaceState.h"
#include "game/Utils/Utility.h"

#include <algorithm>

namespace Orvelle::Components::Territories
{

using Model::Data::TerritoriesType;

Territory* CooldownComponent::Owner() const
{
    if (auto* t = _territoryComponent.Get())
        return t;
    return GetGameObject()->GetComponentInParent<Territory>();
}

void CooldownComponent::Start()
{
    Territory* territory = Owner();
    if (!territory || !territory->Data)
        return;
    // The handler also runs once on subscribing, so a countdown already at zero is dealt with here
    // and needs no further change.
    _trash.Retain(
        territory->Data->Cooldown.SubscribeAndInvoke([this](int value, int) { OnCooldown(value); }));
}

void CooldownComponent::OnCooldown(int value)
{
    if (value > 0)
    {
        if (auto* display = _cooldownObject.Get())
            if (!display->ActiveSelf())
                display->SetActive(true);
        if (auto* timer = _timer.Get())
            timer->SetText(Utils::Utility::Timer(value));
        return;
    }
    UpdateTerritory();
}

void CooldownComponent::UpdateTerritory()
{
    Territory* territory = Owner();
    if (!territory || !territory->Data)
        return;
    const std::shared_ptr<Model::Data::TerritoryData> data = territory->Data;
    // A cell with nothing on order also reports zero, so this lets through only a bought cell
    // whose kind is not switched yet.
    if (!data->Bought() || data->Type() == data->BoughtType())
        return;
    data->Cooldown.SetValue(0);
    // A listener of that change may have completed the cell already.
    if (data->Type() == data->BoughtType())
        return;
    const TerritoriesType bought = data->BoughtType();
    data->SetType(bought);
    if (bought != TerritoriesType::NotPurchased)
    {
        // The new cell starts one level below the farm's chapter but never under 1: chapter 5
        // gives level 4, chapter 1 gives level 1.
        const int part = territory->FarmModel() ? territory->FarmModel()->Part.Value() : 1;
        data->SetLevel(std::max(1, part - 1));
    }
    // Taken as a copy beforehand because the spawner may replace the territory, which is not read
    // again after that call.
    const TerritoryField field = territory->Field();
    if (auto* spawner = field.spawner.Get())
        spawner->UpdateTerritory(data);
    if (auto* tasks = field.checkTaskComponent.Get())
        tasks->TryDoneTask(Model::Definitions::Tasks::TaskType::BuyTerritory, static_cast<int>(bought), 1,
                           -1);
}

void CooldownComponent::SkipCooldown()
{
    Territory* territory = Owner();
    if (!territory || !territory->Data ||
        Utils::Cameras::InterfaceState::Of(GetGameObject()->GetWorld()).Moving)
        return;
    if (auto* modal = territory->ModalControllerComponent())
        modal->OpenModal(UI::Windows::Modals::ConfirmBuyCooldownWindow, territory->Data);
}

} // namespace Orvelle::Components::Territories
