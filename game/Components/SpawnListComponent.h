// A list of named spawners: spawn all of them in order, or the first one of a name.
#pragma once

#include "engine/core/Component.h"
#include "game/Components/SpawnData.h"

#include <string>
#include <vector>

namespace Orvelle::Components
{

class SpawnListComponent : public Engine::Component
{
public:
    explicit SpawnListComponent(std::vector<SpawnData> spawners = {}) : _spawners(std::move(spawners)) {}

    void SpawnAll();
    // Nothing happens for a name no entry has; returns the new object or nullptr.
    Engine::GameObject* Spawn(const std::string& id);

private:
    std::vector<SpawnData> _spawners;
};

} // namespace Orvelle::Components
