/*
 * Replaces two animals with one of the breed FarmRules names. A free drop searches the
 * surroundings through CheckMerge(), the pen passes a known partner to the other overload, and
 * both end in Merge, which swaps the animals, reports tasks and raises OnMerged. Start must have
 * cached the brain before either path can merge. Separately, Update holds an animal that has a pen
 * side at that side's marker.
 */
#include "game/Components/Animals/MergeComponent.h"
#include "game/Components/Tutorial/ITutorialHooks.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "game/Components/Animals/AnimalSpawner.h"
#include "game/Components/Animals/BrainComponent.h"
#include "game/Components/Animals/DragComponent.h"
#include "game/Components/Animals/IAnimalScene.h"
#include "game/Components/Animals/IMergingPen.h"
#include "game/Components/FarmSceneContext.h"
#include "game/Components/Session/Economy/CheckTaskComponent.h"
#include "game/Model/Definitions/DefsFacade.h"
#include "game/Model/Models/FarmModel.h"
#include "game/Model/Models/FarmRules.h"

namespace Orvelle::Components::Animals
{

namespace
{
constexpr int SheepPenTutorial = 70;

AnimalSpawner* SpawnerOf(const Engine::Component& c)
{
    return FarmSceneContext::Of(c.GetGameObject()->GetWorld()).Animals();
}
} // namespace

// The last index in the breed list is the highest breed: with 12 entries it is 11, so breeds 1 to
// 10 pass while 0 and 11 fail. The size is cast to int before the subtraction, so an empty list
// gives -1 and no breed passes.
bool MergeComponent::MergeableBreed(int type)
{
    // The sheep farm's breed list fixes the number of breeds on every farm.
    const int highest =
        static_cast<int>(Model::Definitions::DefsFacade::I().AnimalsSettings().SheepFarm.size()) - 1;
    return type >= 1 && type < highest;
}

void MergeComponent::Start()
{
    _brainComponent = GetGameObject()->GetComponent<BrainComponent>();
    _dragComponent = GetGameObject()->GetComponent<DragComponent>();
}

bool MergeComponent::FirstTutorialCompleted() const
{
    auto* spawner = SpawnerOf(*this);
    return spawner && spawner->FarmModel() && spawner->FarmModel()->TutorialCompleted();
}

const Model::Models::FarmModel* MergeComponent::Farm() const
{
    auto* spawner = SpawnerOf(*this);
    return spawner ? spawner->FarmModel() : nullptr;
}

void MergeComponent::CheckMerge()
{
    auto* brain = _brainComponent.Get();
    if (!brain || !FirstTutorialCompleted() || !MergeableBreed(brain->Type()))
        return;
    const Engine::Vec2 here = GetTransform().Position();
    // With radius 0.45 the circle also travels 0.45 down, so it covers 0.45 above and to the sides
    // but 0.9 below.
    for (const auto& hit : Engine::Physics2D::CircleCastAll(here, _settings.radius, {0.0f, -1.0f},
                                                            _settings.radius, _settings.layer))
    {
        Engine::GameObject* object = hit.Object();
        // A hit collider may sit on a child object, so the brain is sought up the hierarchy; the
        // animal's own colliders lead back to itself and are skipped.
        auto* other = object ? object->GetComponentInParent<BrainComponent>() : nullptr;
        if (!other || other == brain)
            continue;
        if (Model::Models::FarmRules::CanMerge(Farm(), brain->Type(), other->Type()))
        {
            Merge(other->GetGameObject(), here);
            return;
        }
    }
}

// Does not wait for the first tutorial as the free drop does, because a pen merge is itself a step
// of it.
bool MergeComponent::CheckMerge(Engine::GameObject* other, Engine::Vec2 point)
{
    auto* brain = _brainComponent.Get();
    auto* otherBrain = other ? other->GetComponent<BrainComponent>() : nullptr;
    if (!brain || !otherBrain || otherBrain == brain ||
        !Model::Models::FarmRules::CanMerge(Farm(), brain->Type(), otherBrain->Type()))
        return false;
    Merge(other, point);
    auto* spawner = SpawnerOf(*this);
    const auto* farm = spawner ? spawner->FarmModel() : nullptr;
    if (farm && farm->Type == Model::FarmType::Sheep && farm->Tutorial.Value() <= SheepPenTutorial)
        if (auto* hooks = GetGameObject()->GetWorld().State<Tutorial::TutorialHooks>().hooks)
            hooks->DoneStep70();
    return true;
}

void MergeComponent::Merge(Engine::GameObject* other, Engine::Vec2 point)
{
    auto* spawner = SpawnerOf(*this);
    if (!spawner)
        return;
    const auto merge = Model::Models::FarmRules::MergeOf(_brainComponent->Type());
    Engine::GameObject* self = GetGameObject();
    spawner->RemoveFromList(self);
    spawner->RemoveFromList(other);
    spawner->Spawn(point, merge.breed);
    auto& world = self->GetWorld();
    world.Destroy(self);
    world.Destroy(other);
    if (auto* tasks = spawner->CheckTasks())
        for (const auto& report : merge.tasks)
            tasks->TryDoneTask(report.type, report.state, report.count, report.currentProgress);
    OnMerged.Invoke();
}

void MergeComponent::Update()
{
    // A dragged animal is left to the pointer; without this test it would be pulled back to its
    // marker each frame.
    if (_position == MergePosition::None || (_dragComponent && _dragComponent->Drag()))
        return;
    if (auto* pen = _brainComponent ? _brainComponent->MergingTerritory() : nullptr)
        GetTransform().SetPosition(pen->SidePosition(_position));
}

} // namespace Orvelle::Components::Animals
