/*
 * Sends a picture of the animal's produce to a repository that still has room. Spawn picks the
 * sprite from the breed, finds the repository in the farm's territory order, asks the scene for
 * its position and only then creates the object, so every refusal returns nullptr with nothing to
 * clean up. A linear tween carries the picture, which is destroyed on arrival. No stored volume
 * changes here.
 */
#include "game/Components/Animals/FlyingResourceSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "game/Components/Animals/AnimalSpawner.h"
#include "game/Components/Animals/ControlVolumeComponent.h"
#include "game/Components/Animals/IAnimalScene.h"
#include "game/Components/FarmSceneContext.h"
#include "game/Model/Models/FarmModel.h"
#include "game/Utils/SessionUtils.h"

#include <algorithm>

namespace Orvelle::Components::Animals
{

Engine::GameObject* FlyingResourceSpawner::Spawn()
{
    auto& world = GetGameObject()->GetWorld();
    auto* spawner = FarmSceneContext::Of(world).Animals();
    auto* farm = spawner ? spawner->FarmModel() : nullptr;
    auto* control = GetGameObject()->GetComponent<ControlVolumeComponent>();
    if (!farm || !control || !control->Data() || _settings.sprites.empty())
        return nullptr;
    const int breed = control->Data()->Type();
    // Breeds count from 1 but sprites from 0: on a sheep farm breed 3 takes sprites[2], and breed
    // 0 is clamped to sprites[0]. Other farms use sprites[0] whatever the breed.
    const size_t index =
        farm->Type == Model::FarmType::Sheep ? static_cast<size_t>(std::max(0, breed - 1)) : 0u;
    if (index >= _settings.sprites.size())
        return nullptr;

    const auto* parts = Utils::SessionUtils::GetFarmPartsSettings(farm->Type);
    std::shared_ptr<Model::Data::TerritoryData> repository;
    for (const auto& territory : farm->Territories())
    {
        if (territory->Type() != Model::Data::TerritoriesType::Repository)
            continue;
        const int level = territory->Level.Value();
        // Level is 1-based: level 2 reads (*parts)[1]. A level of 0 or one beyond the settings has
        // no known capacity, so that repository is skipped.
        if (!parts || level < 1 || static_cast<size_t>(level) > parts->size())
            continue;
        if (territory->Volume.Value() <
            (*parts)[static_cast<size_t>(level - 1)].Territory.MaxRepositoryVolume)
        {
            repository = territory;
            break;
        }
    }
    if (!repository)
        return nullptr;
    const auto target = spawner->Scene().TerritoryPositionOf(*repository);
    if (!target)
        return nullptr;

    Engine::GameObject* flying = world.Instantiate(_settings.flyingTemplate, &GetTransform());
    if (!flying)
        return nullptr;
    flying->GetTransform().SetPosition(GetTransform().Position());
    if (auto* renderer = flying->GetComponentInChildren<Engine::SpriteRenderer>(true))
        renderer->SetSprite(_settings.sprites[index]);
    // The callback resolves the Ref on arrival and does nothing if the picture is already gone.
    Engine::Ref<Engine::GameObject> handle(flying);
    Engine::Tweens::Move(flying, *target, _settings.duration)
        .SetEase(Engine::Ease::Linear)
        .OnComplete(
            [handle]
            {
                if (auto* object = handle.Get())
                    object->GetWorld().Destroy(object);
            });
    return flying;
}

} // namespace Orvelle::Components::Animals
