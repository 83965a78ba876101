/*
 * Runs spawners held in a list, either all in list order or one picked by name. Entries whose
 * spawner is unset produce nothing.
 */
#include "game/Components/SpawnListComponent.h"

namespace Orvelle::Components
{

void SpawnListComponent::SpawnAll()
{
    for (const SpawnData& entry : _spawners)
        if (SpawnComponent* spawner = entry.Component.Get())
            spawner->SpawnInstance();
}

Engine::GameObject* SpawnListComponent::Spawn(const std::string& id)
{
    for (const SpawnData& entry : _spawners)
        if (entry.Id == id)
        {
            // The first match ends the search even if its spawner is unset; a later entry of the
            // same name is not tried.
            SpawnComponent* spawner = entry.Component.Get();
            return spawner ? spawner->SpawnInstance() : nullptr;
        }
    return nullptr;
}

} // namespace Orvelle::Components
