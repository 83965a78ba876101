/*
 * Ties the view of one piece of produce to its ResourceData and ends it in one of two ways.
 * SetData picks the sprite and subscribes to the Collected flag. A tap runs OnTap, which pays the
 * player, starts a reward flight, removes the piece from the farm and destroys the view; a raised
 * flag runs OnCollected, which only moves or destroys the view and pays nothing. The _flying flag
 * and the reset of _data keep one ending from following the other.
 */
#include "game/Components/Resources/ResourceComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/Components/FarmSceneContext.h"
#include "game/Components/Resources/FlyingResourcesSpawner.h"
#include "game/Components/Session/Economy/CheckTaskComponent.h"
#include "game/Components/Territories/Territory.h"
#include "game/Components/Territories/TerritorySpawner.h"
#include "game/Model/Definitions/DefsFacade.h"
#include "game/Model/GameSession.h"
#include "game/Utils/LayerUtils.h"

namespace Orvelle::Components::Resources
{

using Model::Definitions::Tasks::TaskType;

ResourceComponent::~ResourceComponent() = default;

// The container is looked up by name on every call, so all callers in a world share the one made
// first.
Engine::GameObject* ResourceComponent::Container(Engine::World& world)
{
    if (auto* container = world.Find(ContainerName))
        return container;
    return world.CreateObject(ContainerName);
}

// The renderer from the settings wins; the search through the children is the fallback.
Engine::SpriteRenderer* ResourceComponent::Renderer() const
{
    if (auto* r = _renderer.Get())
        return r;
    return GetGameObject()->GetComponentInChildren<Engine::SpriteRenderer>(true);
}

void ResourceComponent::SetData(std::shared_ptr<Model::Data::ResourceData> data)
{
    // The old subscription goes before the data is replaced, so a view given another piece no
    // longer reacts to the former one.
    if (_trash)
        _trash->Dispose();
    _data = std::move(data);
    if (!_data)
        return;
    // The type is the index into the sprites; one outside the list leaves the present picture.
    if (auto* renderer = Renderer())
        if (_data->Type >= 0 && _data->Type < static_cast<int>(_sprites.size()))
            renderer->SetSprite(_sprites[static_cast<size_t>(_data->Type)]);
    // The callback also runs once at subscription, so data that is already collected starts
    // OnCollected from inside SetData. It captures a bare this, which is why OnDestroy has to
    // dispose of the subscription.
    _trash = _data->Collected.SubscribeAndInvoke(
        [this](bool collected, bool)
        {
            if (collected)
                OnCollected();
        });
}

Territories::TerritorySpawner* ResourceComponent::Spawner() const
{
    return FarmSceneContext::Of(GetGameObject()->GetWorld()).Territories();
}

FlyingResourcesSpawner* ResourceComponent::Flights() const
{
    return FarmSceneContext::Of(GetGameObject()->GetWorld()).Flights();
}

// Without a main camera the world position is returned as it is.
Engine::Vec2 ResourceComponent::ScreenPosition() const
{
    const Engine::Vec2 world = GetTransform().Position();
    if (auto* camera = Engine::Camera::Main())
        return camera->WorldToScreenPoint(world);
    return world;
}

void ResourceComponent::OnTap()
{
    // Produce that a collector has taken, or that is already on its way to a repository, can't be
    // cashed in as well.
    if (!_data || _data->Collected.Value() || _flying)
        return;
    auto* spawner = Spawner();
    if (!spawner)
        return;
    const Territories::TerritoryField& field = spawner->Field();
    Model::Models::FarmModel* farm = field.farmModel;
    if (!farm)
        return;
    auto* tasks = field.checkTaskComponent.Get();
    auto* flights = Flights();
    // Type 0 is the diamond egg, paid to the user in diamonds; other types pay money to the farm.
    if (_data->Type != 0)
    {
        if (tasks)
            tasks->TryDoneTask(TaskType::HandCollect, 0, 1, -1);
        // An unknown breed or a price below 1 pays 0, and the cast to unsigned is reached only by
        // positive values.
        const auto* breed = Model::Definitions::DefsFacade::I().Animal(field.farmType, _data->Type);
        const uint64_t price =
            breed && breed->ResourcePrice > 0 ? static_cast<uint64_t>(breed->ResourcePrice) : 0;
        // A multiplier of 0 or less counts as 1: a price of 5 pays 10 with a boost of 2, and 5
        // with a boost of 0.
        const uint64_t boost =
            farm->FeedBoostMultiply.Value() > 0 ? static_cast<uint64_t>(farm->FeedBoostMultiply.Value()) : 1;
        farm->IncrementMoney(price * boost, Model::Models::SoftIncomePlace::hand_collect);
        if (flights)
            flights->CollectFromEgg(ScreenPosition());
    }
    else
    {
        if (tasks)
            tasks->TryDoneTask(TaskType::CollectDiamondsFromAnimal, 0, 1, -1);
        if (auto* session = field.gameSession.Get())
            session->User().IncrementDiamonds(1, Model::Models::HardIncomePlace::diamond_animal);
        if (flights)
            flights->CollectDiamonds(ScreenPosition(), 1);
    }
    // The farm needs the pointer to find the piece, so this comes before _data is reset.
    farm->RemoveResource(_data);
    if (_trash)
        _trash->Dispose();
    _trash.reset();
    _data.reset(); // taken: a second tap before the view is gone finds nothing
    GetGameObject()->GetWorld().Destroy(GetGameObject());
}

// Looks for the first repository with room in the farm's territory order; without a spawner, a
// farm or such a repository the view is destroyed at once.
void ResourceComponent::OnCollected()
{
    if (_flying)
        return;
    Engine::World& world = GetGameObject()->GetWorld();
    auto* spawner = Spawner();
    Model::Models::FarmModel* farm = spawner ? spawner->Field().farmModel : nullptr;
    Territories::Territory* repository = nullptr;
    if (farm)
        for (const auto& territory : farm->Territories())
        {
            if (territory->Type() != Model::Data::TerritoriesType::Repository)
                continue;
            const auto* row = Model::Definitions::DefsFacade::I().PartRow(spawner->Field().farmType,
                                                                          territory->Level.Value());
            // At a maximum of 50, a volume of 49 still accepts the piece and 50 does not. A level
            // without a definition row counts as no room.
            if (!row || territory->Volume.Value() >= row->Territory.MaxRepositoryVolume)
                continue;
            repository = spawner->GetTerritoryFromData(*territory);
            break;
        }
    if (!repository)
    {
        world.Destroy(GetGameObject());
        return;
    }
    // Set before the tween starts, so taps and a repeated collected signal are ignored for the
    // whole flight.
    _flying = true;
    if (auto* renderer = Renderer())
        renderer->SetSortingLayerName(Utils::LayerUtils::DragLayer);
    // The view may be destroyed in mid-flight, for instance with its scene, so the callback checks
    // a Ref before destroying it.
    Engine::Ref<Engine::GameObject> self(GetGameObject());
    Engine::Tweens::Move(GetGameObject(), repository->GetTransform().Position(), _duration)
        .SetEase(Engine::Ease::Linear)
        .OnComplete(
            [self]
            {
                if (auto* o = self.Get())
                    o->GetWorld().Destroy(o);
            });
}

// Ends the subscription so that a later change of the flag can't call into a destroyed component.
void ResourceComponent::OnDestroy()
{
    if (_trash)
        _trash->Dispose();
}

} // namespace Orvelle::Components::Resources
