/*
 * Ties two warning objects to the lacking-water and lacking-grass flags of the active farm's
 * balance. Bind subscribes to both flags, and Show decides whether a change may reach the screen.
 * SetLayout has to come before Bind, since Show drops a value that has no object to act on.
 */
#include "game/UI/Bars/BalanceBarWidget.h"
#include "game/Components/Session/SessionStartComponent.h"

#include "engine/core/GameObject.h"
#include "game/Components/Session/Economy/BalanceComponent.h"
#include "game/Model/GameSession.h"

namespace Orvelle::UI::Bars
{

void BalanceBarWidget::SetLayout(Engine::GameObject* waterBg, Engine::GameObject* grassBg)
{
    _waterBg = waterBg;
    _grassBg = grassBg;
    if (_waterBg)
        _waterBg->SetActive(false);
    if (_grassBg)
        _grassBg->SetActive(false);
}

void BalanceBarWidget::Bind(Model::GameSession& session)
{
    auto* start = Components::Session::SessionStartComponent::Of(session);
    // The balance belongs to the farm active at the time of binding; without a start component or
    // balance nothing is subscribed.
    auto* balance = start && start->Balance() ? start->Balance()->Farm(session.ActiveFarm()) : nullptr;
    if (!balance)
        return;
    _trash.Retain(balance->NotEnoughtWater.SubscribeAndInvoke([this](const bool& lacking, const bool&)
                                                              { Show(_waterBg.Get(), lacking); }));
    _trash.Retain(balance->NotEnoughtGrass.SubscribeAndInvoke([this](const bool& lacking, const bool&)
                                                              { Show(_grassBg.Get(), lacking); }));
}

void BalanceBarWidget::Show(Engine::GameObject* warning, bool lacking)
{
    Model::GameSession* session = Session();
    // A change that arrives while the bar is inactive is dropped, not kept for later.
    if (!warning || !session || !GetGameObject()->ActiveInHierarchy())
        return;
    // The sheep farm's first tutorial teaches the balance itself: no warnings before it is done.
    if (session->ActiveFarm() == Model::FarmType::Sheep && !session->SheepFarm().TutorialCompleted())
        return;
    warning->SetActive(lacking);
}

} // namespace Orvelle::UI::Bars
