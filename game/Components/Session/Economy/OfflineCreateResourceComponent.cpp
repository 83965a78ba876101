/*
 * Turns full chickens into eggs on the chicken farm's territories while that farm is not the
 * active one. TryCreate checks the active farm on each call and hands its reusable list to
 * CreateEggs, which does the laying.
 */
#include "game/Components/Session/Economy/OfflineCreateResourceComponent.h"

#include "game/Model/GameSession.h"

namespace Orvelle::Components::Session
{

void OfflineCreateResourceComponent::SetGameSession(Model::GameSession* gameSession)
{
    _gameSession = gameSession;
}

void OfflineCreateResourceComponent::Awake()
{
    if (!_gameSession)
        _gameSession = GetComponent<Model::GameSession>();
}

void OfflineCreateResourceComponent::TryCreate()
{
    Model::GameSession* session = _gameSession.Get();
    if (!session || session->ActiveFarm() == Model::FarmType::Chicken)
        return;
    CreateEggs(session->ChickenFarm(), _walk);
}

void OfflineCreateResourceComponent::CreateEggs(Model::Models::FarmModel& chickenFarm,
                                                std::vector<std::shared_ptr<Model::Data::AnimalData>>& walk)
{
    // A diamond hen may leave the farm on the way: walk a copy, in storage kept from the last second.
    const auto& animals = chickenFarm.AnimalsInPlace();
    walk.assign(animals.begin(), animals.end());
    for (const auto& animal : walk)
    {
        if (animal->Volume.Value() != Model::Data::AnimalData::FullVolume)
            continue;
        const bool diamond = animal->Type() == 0;
        auto territory = chickenFarm.GetMinResourceTerritory(diamond);
        // With no territory to take the egg the hen stays full, so the next call tries her again
        // and nothing is lost.
        if (!territory)
            continue;
        territory->AddResource(std::make_shared<Model::Data::ResourceData>(0.0f, 0.0f, animal->Type()));
        animal->Volume.SetValue(0);
        // The check counts as it tests, so it runs only for a diamond hen whose egg was really
        // placed.
        if (diamond && animal->IncrementAndCheckDiamonds())
            chickenFarm.RemoveAnimal(animal);
    }
    // Releases the shared pointers but keeps the capacity, so a removed hen is not held until the
    // next call.
    walk.clear();
}

} // namespace Orvelle::Components::Session
