#include "game/Components/Session/Economy/BalanceComponent.h"

#include "game/Model/GameSession.h"

namespace Orvelle::Components::Session
{

void BalanceComponent::SetGameSession(Model::GameSession* gameSession)
{
    _gameSession = gameSession;
}

using Model::FarmType;

void BalanceComponent::Awake()
{
    if (!_gameSession)
        _gameSession = GetComponent<Model::GameSession>();
}

void BalanceComponent::Start()
{
    // Created at once whether or not the game has loaded yet: each balance reads the session's current
    // model whenever it computes, so a load needs no new balance.
    Create();
}

void BalanceComponent::Create()
{
    Model::GameSession* session = _gameSession.Get();
    if (!session)
        return;
    _sheepFarm = std::make_unique<FarmBalance>(session, FarmType::Sheep);
    _chickenFarm = std::make_unique<FarmBalance>(session, FarmType::Chicken);
    _cowFarm = std::make_unique<FarmBalance>(session, FarmType::Cow);
}

FarmBalance* BalanceComponent::Farm(FarmType farm) const
{
    switch (farm)
    {
    case FarmType::Sheep:
        return _sheepFarm.get();
    case FarmType::Chicken:
        return _chickenFarm.get();
    case FarmType::Cow:
        return _cowFarm.get();
    }
    return nullptr;
}

void BalanceComponent::CalculateBalance()
{
    Model::GameSession* session = _gameSession.Get();
    if (!_sheepFarm || !session)
        return;
    for (FarmType farm : {FarmType::Sheep, FarmType::Chicken, FarmType::Cow})
    {
        const Model::Models::FarmModel* model = session->Farm(farm);
        if (model && model->Part.Value() > 0)
            Farm(farm)->CalculateBalance();
    }
}

} // namespace Orvelle::Components::Session
