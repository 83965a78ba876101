/*
 * Turns pointer events into a carried animal and decides what its drop means. A press raises the
 * world's shared Dragged flag, a drag start records the grab offset, each move applies that
 * offset, and the drag end calls Drop. Drop locates the animal first, then hands it to the pen or
 * lets FarmRules decide about the expel question and a free merge. While a modal window is up the
 * handlers ignore input, except that a running drag can still end.
 */
#include "game/Components/Animals/DragComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "game/Components/Animals/AnimalSpawner.h"
#include "game/Components/Animals/BrainComponent.h"
#include "game/Components/Animals/ControlVolumeComponent.h"
#include "game/Components/Animals/IAnimalScene.h"
#include "game/Components/Animals/IMergingPen.h"
#include "game/Components/Animals/MergeComponent.h"
#include "game/Components/FarmSceneContext.h"
#include "game/Model/Models/FarmModel.h"
#include "game/Model/Models/FarmRules.h"
#include "game/Utils/Cameras/InterfaceState.h"

#include <optional>

namespace Orvelle::Components::Animals
{

using Utils::Cameras::InterfaceState;

namespace
{
// Below this tutorial value a sheep farm's animals cannot be carried: at 69 a press gives up its
// drag target, at 70 it keeps it.
constexpr int SheepDragTutorial = 70;

AnimalSpawner* SpawnerOf(const Engine::Component& c)
{
    return FarmSceneContext::Of(c.GetGameObject()->GetWorld()).Animals();
}
} // namespace

void DragComponent::Start()
{
    _brainComponent = GetGameObject()->GetComponent<BrainComponent>();
    _mergeComponent = GetGameObject()->GetComponent<MergeComponent>();
}

bool DragComponent::Modal() const
{
    return InterfaceState::Of(GetGameObject()->GetWorld()).Modal;
}

void DragComponent::OnPointerDown(Engine::PointerEventData& e)
{
    if (Modal())
        return;
    auto* spawner = SpawnerOf(*this);
    const auto* farm = spawner ? spawner->FarmModel() : nullptr;
    if (farm && farm->Type == Model::FarmType::Sheep && farm->Tutorial.Value() < SheepDragTutorial)
        e.pointerDrag.Reset(); // the first tutorial teaches tapping before animals may be carried
    InterfaceState::Of(GetGameObject()->GetWorld()).Dragged = true;
    OnPointerDownEvent.Invoke();
}

void DragComponent::OnPointerUp(Engine::PointerEventData&)
{
    if (Modal())
        return;
    InterfaceState::Of(GetGameObject()->GetWorld()).Dragged = false;
}

void DragComponent::OnPointerClick(Engine::PointerEventData&)
{
    if (Modal())
        return;
    OnClickEvent.Invoke();
}

void DragComponent::OnBeginDrag(Engine::PointerEventData& e)
{
    if (Modal())
        return;
    InterfaceState::Of(GetGameObject()->GetWorld()).Dragged = true;
    _drag = true;
    // Keeps the grabbed spot under the pointer: an animal at (2, 3) grabbed at (2.5, 3) gets the
    // offset (-0.5, 0), so a pointer at (6, 4) puts it at (5.5, 4).
    _dragOffset = GetTransform().Position() - e.worldPosition;
    OnDragStartEvent.Invoke();
}

void DragComponent::OnDrag(Engine::PointerEventData& e)
{
    if (!_drag || Modal())
        return;
    GetTransform().SetPosition(e.worldPosition + _dragOffset);
}

void DragComponent::OnEndDrag(Engine::PointerEventData&)
{
    if (!_drag)
        return;
    // Cleared before Drop, so whatever the drop triggers already sees Drag() as false. If a modal
    // window opened during the drag, the drop is skipped but the end event still fires.
    _drag = false;
    if (!Modal())
        Drop();
    OnDragEndEvent.Invoke();
}

void DragComponent::Drop()
{
    auto* brain = _brainComponent.Get();
    if (brain)
        brain->Locate();
    if (auto* pen = brain ? brain->MergingTerritory() : nullptr)
    {
        // The cast reaches 0.5 below the animal, so a zone slightly under the drop point counts;
        // only the first hit picks the side.
        const auto hits = Engine::Physics2D::CircleCastAll(GetTransform().Position(), _settings.castRadius,
                                                           {0.0f, -1.0f}, 0.5f, _settings.mergeZoneLayer);
        Engine::GameObject* zone = hits.empty() ? nullptr : hits.front().Object();
        MergePosition side;
        if (_settings.mergeLeft)
        {
            // A left/right pen needs a zone hit to admit the animal, while a top/bottom pen takes
            // Top when nothing is hit.
            if (!zone)
                return;
            side = zone->CompareTag("Right") ? MergePosition::Right : MergePosition::Left;
        }
        else
        {
            side = zone && zone->CompareTag("Bottom") ? MergePosition::Bottom : MergePosition::Top;
        }
        pen->AddAnimal(GetGameObject(), side);
        return;
    }
    const FieldCell* cell = brain ? brain->CurrentTerritory() : nullptr;
    auto* spawner = SpawnerOf(*this);
    const auto drop = Model::Models::FarmRules::DropOn(spawner ? spawner->FarmModel() : nullptr,
                                                       cell ? std::optional(cell->type) : std::nullopt);
    if (drop.askToExpel)
        AskToExpel(*spawner);
    if (auto* merge = _mergeComponent.Get(); merge && drop.tryMerge)
        merge->CheckMerge();
}

void DragComponent::AskToExpel(AnimalSpawner& spawner)
{
    auto* volume = GetGameObject()->GetComponent<ControlVolumeComponent>();
    spawner.Scene().OpenExpelWindow(GetGameObject()->GetWorld(), volume ? volume->Data() : nullptr);
}

} // namespace Orvelle::Components::Animals
