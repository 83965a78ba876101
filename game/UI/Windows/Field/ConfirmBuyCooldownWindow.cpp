/*
 * Lets the player end a cell's countdown for diamonds or shorten it with an advertisement.
 * Initialize subscribes to the countdown, and OnCooldown then refreshes the timer, price and
 * buttons on each change and closes the window at zero. Both ways of skipping change the cell
 * through the purchase model and use CompleteNow to finish it, whether or not the field shows it.
 */
#include "game/UI/Windows/Field/ConfirmBuyCooldownWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/Components/Session/Services/AdsUtils.h"
#include "game/Components/Territories/CooldownComponent.h"
#include "game/Components/Territories/Territory.h"
#include "game/Components/Territories/TerritorySpawner.h"
#include "game/Model/GameSession.h"
#include "game/UI/Buttons/MeshProButton.h"
#include "game/UI/Windows/Field/FieldWindowContext.h"
#include "game/Utils/Utility.h"

namespace Orvelle::UI::Windows
{

using Components::Session::AdsUtils;
using Model::Data::TerritoriesType;

void ConfirmBuyCooldownWindow::Initialize()
{
    _data = SelectedTerritory();
    if (!_data)
        return;
    // A closed cell is a forest being cleared; any other type is treated as land being built. The
    // choice affects only the texts.
    const bool forest = _data->Type() == TerritoriesType::Closed;
    SetHeader(Localize(forest ? "speedUpForest" : "boughtLand"));
    if (_layout.text)
        _layout.text->SetText(Localize(forest ? "confirmBuyCooldownForest" : "confirmBuyCooldownBuild"));
    if (_layout.button)
    {
        _layout.button->SetLeftText(Localize(forest ? "speedUpForest" : "speedUpBuild"));
        _layout.button->SetIconSprite(Buttons::ButtonIconType::Diamond);
    }
    if (_layout.skipButton)
    {
        _layout.skipButton->SetCenterText(Localize("skipFiveMinutes"));
        _layout.skipButton->GetGameObject()->SetActive(AdsUtils::ReadyAd);
    }
    // The handler also runs at once, which fills in the timer and price on opening, or closes the
    // window if the countdown is already out. _trash holds the subscription until OnDestroy,
    // because the handler uses this window.
    _trash.Retain(_data->Cooldown.SubscribeAndInvoke([this](int value, int) { OnCooldown(value); }));
}

void ConfirmBuyCooldownWindow::OnCooldown(int value)
{
    if (value <= 0)
    {
        Finish();
        return;
    }
    if (_layout.timer)
        _layout.timer->SetText(Utils::Utility::Timer(value));
    _price = Model::Models::FieldPurchases::SkipPrice(value);
    if (_layout.button)
    {
        _layout.button->SetRightText(std::to_string(_price));
        MarkShortage(_layout.button, true, static_cast<uint64_t>(_price));
    }
    // Checked again on each change, since an advertisement may become ready or stop being so while
    // the window is open. The column is then stacked anew to match.
    if (_layout.skipButton)
        _layout.skipButton->GetGameObject()->SetActive(AdsUtils::ReadyAd);
    StackShown({_layout.button, _layout.skipButton}, _column);
}

void ConfirmBuyCooldownWindow::CompleteNow(Engine::World& world,
                                           const std::shared_ptr<Model::Data::TerritoryData>& cell)
{
    // A cell whose type already equals its bought type has nothing left to complete, so a repeated
    // call stops here.
    if (!cell || !cell->Bought() || cell->Type() == cell->BoughtType())
        return;
    cell->Cooldown.SetValue(0);
    // The display hears the change and completes the cell; this runs the step for a cell nobody shows.
    if (auto* spawner = world.State<FieldWindowContext>().territories.Get())
        if (auto* territory = spawner->GetTerritoryFromData(*cell))
            if (auto* cooldown = territory->GetGameObject()
                                     ->GetComponentInChildren<Components::Territories::CooldownComponent>())
                cooldown->UpdateTerritory();
}

void ConfirmBuyCooldownWindow::SkipCooldown()
{
    if (!BeginAction() || !_data)
        return;
    auto data = _data;
    CheckAndRun(Components::Session::ResourceType::Diamond, static_cast<uint64_t>(_price),
                [this, data]
                {
                    Engine::World& world = GetGameObject()->GetWorld();
                    // Priced at the moment of pressing: the countdown kept running while the window was open.
                    if (!RunNow([data](auto& p) { return p.SkipCooldown(*data); }))
                        return;
                    // Reaching zero makes OnCooldown call Finish as well; the base window ignores
                    // whichever call comes second.
                    CompleteNow(world, data);
                    Finish();
                },
                TerritoryAction::None, {});
}

void ConfirmBuyCooldownWindow::SkipMinutes()
{
    if (!_data)
        return;
    // The advertisement may end after this window has closed, so the callback holds the world and
    // the cell but not the window. The session and farm are looked up only when it runs.
    Engine::World* world = &GetGameObject()->GetWorld();
    auto data = _data;
    AdsUtils::ShowRewarded(
        "ad_rewarded_cooldown", "speed_up_cooldown",
        [world, data]
        {
            auto* session = Model::GameSession::Find(*world);
            auto* farm = session ? session->Farm(session->ActiveFarm()) : nullptr;
            if (!farm)
                return;
            // Stays false when the countdown was merely shortened; the cell then goes on counting
            // and an open window shows the new time and price.
            bool completed = false;
            Model::Models::FieldPurchases::For(*farm, session->User()).SkipMinutes(*data, &completed);
            // The window, if still open, closes itself when it hears the countdown end.
            if (completed)
                CompleteNow(*world, data);
        });
}

} // namespace Orvelle::UI::Windows
