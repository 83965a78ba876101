/*
 * Lays an egg when the volume passed in reaches the threshold, then empties the gauge whether or
 * not an egg was laid. The egg's record goes into the cell's data first, and its view is created
 * and bound afterwards, so a view that cannot be created still leaves the egg stored. A breed 0
 * animal may leave the farm within the same call.
 */
#include "game/Components/Animals/ResourceSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Components/Animals/AnimalEffects.h"
#include "game/Components/Animals/AnimalSpawner.h"
#include "game/Components/Animals/ControlVolumeComponent.h"
#include "game/Components/Animals/IAnimalScene.h"
#include "game/Components/FarmSceneContext.h"
#include "game/Model/Data/ResourceData.h"

namespace Orvelle::Components::Animals
{

void ResourceSpawner::Start()
{
    _controlComponent = GetGameObject()->GetComponent<ControlVolumeComponent>();
}

void ResourceSpawner::TrySpawnEgg(int volume)
{
    if (volume < _settings.volumeForSpawn)
        return;
    // TrySpawnEgg may be called before Start has cached the component, so it is looked up here on
    // demand.
    if (!_controlComponent)
        _controlComponent = GetGameObject()->GetComponent<ControlVolumeComponent>();
    auto* control = _controlComponent.Get();
    // Copying the shared_ptr keeps the record alive through the Destroy below, since its volume is
    // still reset at the end.
    const auto record = control ? control->Data() : nullptr;
    auto* spawner = FarmSceneContext::Of(GetGameObject()->GetWorld()).Animals();
    if (!record || !spawner)
        return;
    auto& world = GetGameObject()->GetWorld();
    const Engine::Vec2 here = GetTransform().Position();
    const auto cell = spawner->Scene().TerritoryAt(here);
    // With maxResource 5, a cell holding 4 eggs takes a fifth and a cell holding 5 refuses.
    if (cell && cell->IsGrassOrWater() && cell->data &&
        static_cast<int>(cell->data->Resources().size()) < _settings.maxResource)
    {
        auto egg = std::make_shared<Model::Data::ResourceData>(here.x, here.y, record->Type());
        cell->data->AddResource(egg);
        Engine::GameObject* container = world.Find(ContainerName);
        if (!container)
            container = world.CreateObject(ContainerName);
        if (Engine::GameObject* view = world.Instantiate(_settings.eggTemplate, &container->GetTransform()))
        {
            view->GetTransform().SetPosition(here);
            const auto breed = static_cast<size_t>(record->Type());
            if (auto* renderer = view->GetComponentInChildren<Engine::SpriteRenderer>(true);
                renderer && breed < _settings.eggSprites.size())
                renderer->SetSprite(_settings.eggSprites[breed]);
            spawner->Scene().BindResourceView(view, egg);
        }
        // The type test comes first, so other breeds do not advance the diamond count.
        if (record->Type() == 0 && record->IncrementAndCheckDiamonds())
        {
            if (auto* effects = GetGameObject()->GetComponent<AnimalEffects>())
                effects->SpawnAll();
            spawner->RemoveFromList(GetGameObject());
            world.Destroy(GetGameObject());
        }
    }
    // Produce a chicken could not lay is lost.
    record->Volume.SetValue(0);
}

} // namespace Orvelle::Components::Animals
