// The animals of the farm scene: builds an object for every animal record of the shown farm, creates new
// animals (bought, won, merged, from the cave) together with their records, removes them and finds the
// object of a record. One per farm scene; the templates are indexed by breed (0: the diamond animal).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/Model/Data/AnimalData.h"

#include <memory>
#include <string>
#include <vector>

namespace Orvelle::Model
{
class GameSession;
namespace Models
{
class FarmModel;
}
} // namespace Orvelle::Model

namespace Orvelle::Components::Session
{
class CheckTaskComponent;
}

namespace Orvelle::Components::Animals
{

class IAnimalScene;

class AnimalSpawner : public Engine::Component
{
public:
    struct Settings
    {
        std::vector<std::string> templates;     // template names by breed
        Engine::Ref<Engine::GameObject> parent; // animals are created under it (none: under the spawner)
        IAnimalScene* scene = nullptr;          // the rest of the farm scene; outlives the spawner
        float spawnSpread = 0.4f;               // random offset of a new animal on each axis
        float spawnManyDelay = 0.2f;            // seconds between animals of SpawnMany
    };

    AnimalSpawner() = default;
    explicit AnimalSpawner(Settings settings) : _settings(std::move(settings)) {}

    // A new animal of that breed near the spawner or, when bought, on a pasture or pond near the camera.
    Engine::GameObject* Spawn(int type, bool buy);
    // A new animal at a point, without effects (merges).
    Engine::GameObject* Spawn(Engine::Vec2 position, int type);
    // count new animals, one every 0.2 seconds.
    void SpawnMany(int type, int count);
    // Takes the animal's record out of the farm and its object out of the list; the caller destroys it.
    void RemoveFromList(Engine::GameObject* animal);
    Engine::GameObject* GetAnimal(const Model::Data::AnimalData& data) const;
    // The live animal objects, in creation order.
    std::vector<Engine::GameObject*> Animals() const;
    // The same into the caller's storage, which keeps its room from one call to the next.
    void CollectAnimals(std::vector<Engine::GameObject*>& out) const;

    IAnimalScene& Scene() const;
    Model::Models::FarmModel* FarmModel() const { return _farmModel; }
    Model::GameSession* GameSession() const { return _gameSession.Get(); }
    Session::CheckTaskComponent* CheckTasks() const { return _checkTaskComponent.Get(); }
    // Highest template index.
    int MaxType() const { return static_cast<int>(_settings.templates.size()) - 1; }
    // Builds the herd now if it was not yet built (the spawner does it before its first frame).
    void BuildHerd();

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::GameObject* Create(int type, Engine::Vec2 position, bool buy);
    Engine::GameObject* Instantiate(int type, Engine::Vec2 position);
    void TakeSession();
    Engine::Routine SpawnManyRoutine(int type, int count);

    Settings _settings;
    Engine::Ref<Model::GameSession> _gameSession;
    Engine::Ref<Session::CheckTaskComponent> _checkTaskComponent;
    Model::Models::FarmModel* _farmModel = nullptr;
    std::vector<Engine::Ref<Engine::GameObject>> _animals;
    bool _built = false;
};

} // namespace Orvelle::Components::Animals
