// Eating and drinking, once a second on the farm shown: every animal that stands (not held) on a pasture
// takes its breed's share of grass, on a pond its share of water. Lives on the session object; it finds the
// field's grid and animals again whenever the farm shown changes or its field was rebuilt.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Model/Data/TerritoryData.h"
#include "game/Model/FarmType.h"

#include <memory>
#include <optional>
#include <vector>

namespace Orvelle::Model
{
class GameSession;
}
namespace Orvelle::Components::Animals
{
class AnimalSpawner;
}

namespace Orvelle::Components::Territories
{

class TerritorySpawner;

class EatingTerritoryComponent : public Engine::Component
{
public:
    void SetGameSession(Model::GameSession* session) { _gameSession = session; }

    // Takes the farm shown and its field's grid and animals.
    void SetSettings();
    // One second of eating and drinking.
    void EatingTerritory();

protected:
    void Start() override { SetSettings(); }

private:
    Model::GameSession* Session() const;

    Engine::Ref<Model::GameSession> _gameSession;
    Engine::Ref<TerritorySpawner> _territorySpawner;
    Engine::Ref<Animals::AnimalSpawner> _animalSpawner;
    std::optional<Model::FarmType> _currentFarm;
    // The herd and the farm's territories of the second being eaten, kept so a tick allocates nothing.
    std::vector<Engine::GameObject*> _herd;
    std::vector<std::shared_ptr<Model::Data::TerritoryData>> _records;
};

} // namespace Orvelle::Components::Territories
