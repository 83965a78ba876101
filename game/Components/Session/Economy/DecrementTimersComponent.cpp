/*
 * Counts the free-offer timers of the user and the three farms down by one second per call, and
 * needs the session to be set beforehand.
 */
#include "game/Components/Session/Economy/DecrementTimersComponent.h"

#include "engine/core/Assert.h"
#include "game/Model/GameSession.h"

namespace Orvelle::Components::Session
{

void DecrementTimersComponent::DecrementTimers()
{
    ORVELLE_ASSERT(_gameSession && "the timers sit on the session root");
    auto& user = _gameSession->User();
    // A timer already at 0 is left alone, so it does not go negative.
    if (user.TakeFreeDiamondTime.Value() > 0)
        user.DecrementFreeDiamondTime(1);
    for (auto* farm : {&_gameSession->SheepFarm(), &_gameSession->ChickenFarm(), &_gameSession->CowFarm()})
        if (farm->FreeSoftTimer.Value() > 0)
            farm->DecrementFreeSoftTimer(1);
}

} // namespace Orvelle::Components::Session
