/*
 * Keeps the scene's animal objects in step with the farm's animal records. The herd is built once
 * from the existing records; later animals go through Create, which makes the object and a new
 * record, links them and reports to the tasks. The session, the farm and the task component are
 * looked up on demand by TakeSession. Removal drops the record and the list entry, and readers of
 * the list skip empty references.
 */
#include "game/Components/Animals/AnimalSpawner.h"

#include "engine/core/World.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "game/Components/Animals/AnimalEffects.h"
#include "game/Components/Animals/ControlVolumeComponent.h"
#include "game/Components/Animals/IAnimalScene.h"
#include "game/Components/FarmSceneContext.h"
#include "game/Components/Session/Economy/CheckTaskComponent.h"
#include "game/Components/Session/Services/AdsUtils.h"
#include "game/Model/GameSession.h"
#include "game/Utils/Utility.h"

#include <algorithm>

namespace Orvelle::Components::Animals
{

using Model::Definitions::Tasks::TaskType;

namespace
{
// Stand-by scene that lets Scene() return a reference even when none is set. It creates an
// IAnimalScene directly, so that interface must keep default bodies; a pure virtual method would
// stop this from compiling.
IAnimalScene& NoScene()
{
    static IAnimalScene none;
    return none;
}
} // namespace

IAnimalScene& AnimalSpawner::Scene() const
{
    return _settings.scene ? *_settings.scene : NoScene();
}

// Entering the context comes before the herd is built, because the animals' brains and volume
// components find the spawner through it.
void AnimalSpawner::Awake()
{
    FarmSceneContext::Of(GetGameObject()->GetWorld()).Enter(this);
}

void AnimalSpawner::Start()
{
    BuildHerd();
}

// Once a session is found this returns at once, so the farm stays the one that was active then.
// Without a session each call tries again.
void AnimalSpawner::TakeSession()
{
    if (_gameSession)
        return;
    auto& world = GetGameObject()->GetWorld();
    _gameSession = Model::GameSession::Find(world);
    _checkTaskComponent = FarmSceneContext::Of(world).Tasks();
    if (_gameSession)
        _farmModel = _gameSession->Farm(_gameSession->ActiveFarm());
}

void AnimalSpawner::BuildHerd()
{
    if (_built)
        return;
    TakeSession();
    if (!_farmModel)
    {
        Engine::Log::Once("AnimalSpawner.noFarm", "animal spawner: no farm to show, the field stays empty");
        return;
    }
    // Set only after a farm was found, so a call that came too early can be repeated. From here on
    // a second call adds no duplicates.
    _built = true;
    for (const auto& data : _farmModel->Animals())
    {
        Engine::GameObject* animal = Instantiate(data->Type(), {});
        if (!animal)
            continue;
        // Subscribing also delivers the record's current volume at once, so a restored animal
        // starts with the right state.
        if (auto* volume = animal->GetComponent<ControlVolumeComponent>())
            volume->Subscribe(data);
        _animals.emplace_back(animal);
    }
}

Engine::GameObject* AnimalSpawner::Instantiate(int type, Engine::Vec2 position)
{
    if (_settings.templates.empty())
        return nullptr;
    // The empty check above must come first: with no templates MaxType() is -1, and std::clamp
    // with its upper bound below its lower one is undefined. With five templates, type 9 becomes
    // 4.
    type = std::clamp(type, 0, MaxType());
    auto& world = GetGameObject()->GetWorld();
    Engine::Transform* parent = _settings.parent ? &_settings.parent->GetTransform() : &GetTransform();
    Engine::GameObject* animal = world.Instantiate(_settings.templates[static_cast<size_t>(type)], parent);
    if (animal)
        animal->GetTransform().SetPosition(position);
    return animal;
}

Engine::GameObject* AnimalSpawner::Spawn(int type, bool buy)
{
    TakeSession();
    // Clamped here too, since this type also goes into the record and the task reports. The inner
    // max keeps the bounds valid when there are no templates.
    type = std::clamp(type, 0, std::max(0, MaxType()));
    const float s = _settings.spawnSpread;
    const Engine::Vec2 offset{Engine::Random::Range(-s, s), Engine::Random::Range(-s, s)};
    Engine::Vec2 position = GetTransform().Position() + offset;
    if (buy)
    {
        Session::AdsUtils::TryShowInterstitial("ad_interstitial_buy_animal");
        const Engine::Vec2 pasture = Scene().TerritoryForAnimalSpawn();
        // A zero vector means the scene offers no pasture. Then, or with the camera at the top,
        // the animal stays near the spawner; otherwise a pasture at (2, -3) with offset (0.1,
        // -0.2) gives (2.1, -3.2).
        if (!(pasture == Engine::Vec2{}) && !Scene().CameraAtTop())
            position = pasture + offset;
    }
    return Create(type, position, buy);
}

Engine::GameObject* AnimalSpawner::Spawn(Engine::Vec2 position, int type)
{
    TakeSession();
    return Create(std::clamp(type, 0, std::max(0, MaxType())), position, false);
}

Engine::GameObject* AnimalSpawner::Create(int type, Engine::Vec2 position, bool buy)
{
    Engine::GameObject* animal = Instantiate(type, position);
    if (!animal)
        return nullptr;
    // The new id is what GetAnimal later matches on. The volume component and the farm receive the
    // same shared record.
    auto data = std::make_shared<Model::Data::AnimalData>(Utils::Utility::GetRandomString(24), type, 0, 0);
    if (auto* volume = animal->GetComponent<ControlVolumeComponent>())
        volume->Subscribe(data);
    if (_farmModel)
        _farmModel->AddAnimal(data);
    _animals.emplace_back(animal);
    if (auto* tasks = _checkTaskComponent.Get())
    {
        tasks->TryDoneTask(TaskType::GetAnimal, type, 1, -1);
        tasks->TryDoneTask(TaskType::AnimalOnFarm, 0, 0, -1);
        if (type == 0)
            tasks->TryDoneTask(TaskType::TakeDiamondsAnimal, 0, 1, -1);
    }
    if (buy)
        if (auto* effects = animal->GetComponent<AnimalEffects>())
            effects->Spawn("firework");
    return animal;
}

void AnimalSpawner::SpawnMany(int type, int count)
{
    StartRoutine(SpawnManyRoutine(type, count));
}

// Each animal counts as bought, so each goes through the ad call, the pasture placement and the
// firework. There is no wait before the first, and a count of zero or less creates none.
Engine::Routine AnimalSpawner::SpawnManyRoutine(int type, int count)
{
    for (int i = 0; i < count; ++i)
    {
        Spawn(type, true);
        co_await Engine::Wait(_settings.spawnManyDelay);
    }
}

// The record is reached through the animal's own volume component, so call this before the object
// is destroyed. The same pass also drops list entries whose reference has become empty.
void AnimalSpawner::RemoveFromList(Engine::GameObject* animal)
{
    if (!animal)
        return;
    if (auto* volume = animal->GetComponent<ControlVolumeComponent>())
        if (_farmModel && volume->Data())
            _farmModel->RemoveAnimal(volume->Data());
    std::erase_if(_animals,
                  [&](const Engine::Ref<Engine::GameObject>& a) { return !a || a.Get() == animal; });
}

// Matches by id, not by address, so a copy of the record finds the object too. Returns nullptr
// when no listed animal has it.
Engine::GameObject* AnimalSpawner::GetAnimal(const Model::Data::AnimalData& data) const
{
    for (const auto& animal : _animals)
        if (animal)
            if (auto* volume = animal->GetComponent<ControlVolumeComponent>())
                if (volume->Data() && volume->Data()->Id() == data.Id())
                    return animal.Get();
    return nullptr;
}

std::vector<Engine::GameObject*> AnimalSpawner::Animals() const
{
    std::vector<Engine::GameObject*> out;
    out.reserve(_animals.size());
    CollectAnimals(out);
    return out;
}

void AnimalSpawner::CollectAnimals(std::vector<Engine::GameObject*>& out) const
{
    // The result replaces whatever the caller's vector held.
    out.clear();
    for (const auto& animal : _animals)
        if (animal)
            out.push_back(animal.Get());
}

} // namespace Orvelle::Components::Animals
