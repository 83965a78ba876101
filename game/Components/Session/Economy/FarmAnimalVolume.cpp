#include "game/Components/Session/Economy/FarmAnimalVolume.h"

#include "game/Components/Session/Economy/BalanceComponent.h"
#include "game/Components/Session/Economy/FarmBalance.h"
#include "game/Components/Session/SessionStartComponent.h"
#include "game/Model/Definitions/DefsFacade.h"
#include "game/Model/GameSession.h"

#include <algorithm>

namespace Orvelle::Components::Session
{

using Model::FarmType;
using Model::Data::AnimalData;
using Model::Definitions::DefsFacade;

namespace
{
int BadPercent(FarmType farm)
{
    const auto& general = DefsFacade::I().GeneralSettings();
    switch (farm)
    {
    case FarmType::Sheep:
        return general.SheepBadPercent;
    case FarmType::Chicken:
        return general.ChickenBadPercent;
    case FarmType::Cow:
        return general.CowBadPercent;
    }
    return 0;
}
} // namespace

FarmAnimalVolume::FarmAnimalVolume(Model::GameSession* gameSession, FarmType farmType)
    : _gameSession(gameSession), _farmType(farmType)
{
    InitSettings();
}

FarmAnimalVolume::FarmAnimalVolume(Model::Models::FarmModel& farmModel, FarmBalance* balance)
    : _farmType(farmModel.Type), _farmModel(&farmModel), _balance(balance)
{
    InitSettings();
}

void FarmAnimalVolume::InitSettings()
{
    if (_gameSession)
    {
        _farmModel = _gameSession->Farm(_farmType);
        auto* start = SessionStartComponent::Of(*_gameSession);
        auto* balances = start ? start->Balance() : nullptr;
        _balance = balances ? balances->Farm(_farmType) : nullptr;
    }
    _badPercent = BadPercent(_farmType);
}

int FarmAnimalVolume::Growth(int resourceGrowth, int breed, bool alarm, int badPercent)
{
    if (!alarm || breed == 0)
        return resourceGrowth;
    return std::max(1, badPercent * (resourceGrowth / 100));
}

void FarmAnimalVolume::IncrementAnimalsVolume()
{
    // The session's model may have been replaced by a load: read it again every second.
    if (!_balance || _gameSession)
        InitSettings();
    Model::Models::FarmModel* farm = _farmModel;
    if (!farm || !_balance)
        return; // the balance is not there yet: the next second tries again

    // Sheep grow from the first tutorial's step 40 on; the other farms once their first tutorial is done.
    if (_farmType == FarmType::Sheep ? farm->Tutorial.Value() < 40 : !farm->TutorialCompleted())
        return;
    if (farm->Part.Value() == 0)
        return;
    if (!_balance->HasGrassRecovery() || !_balance->HasWaterRecovery())
        return;

    const auto& defs = DefsFacade::I();
    const bool alarm = _balance->Alarm.Value();
    // Whoever watches a volume may change the herd: walk a copy, in storage kept from the last second.
    const auto& animals = farm->AnimalsInPlace();
    _walk.assign(animals.begin(), animals.end());
    for (const auto& animal : _walk)
    {
        const int volume = animal->Volume.Value();
        if (volume > AnimalData::FullVolume - 1)
            continue;
        const auto* breed = defs.Animal(_farmType, animal->Type());
        if (!breed)
            continue;
        const int growth = Growth(breed->ResourceGrowth, animal->Type(), alarm, _badPercent);
        animal->Volume.SetValue(std::min(volume + growth, AnimalData::FullVolume));
    }
    _walk.clear();
}

} // namespace Orvelle::Components::Session
