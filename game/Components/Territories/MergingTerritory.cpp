/*
 * Collects animals until a pair is complete and then tries to merge it. AddAnimal checks the
 * newcomer, gives it a side and puts its brain into the merging state; the second arrival empties
 * the pen and starts the merge, and RemoveAnimal takes out one that leaves earlier. The pen holds
 * references that can go empty when an animal is destroyed, so they are checked before use. The
 * label and the improvement signal follow the farm's Fair value.
 */
#include "game/Components/Territories/MergingTerritory.h"

#include "engine/render/WorldText.h"
#include "game/Components/Animals/BrainComponent.h"
#include "game/Components/Animals/MergeComponent.h"
#include "game/Model/Definitions/DefsFacade.h"
#include "game/Model/Models/FarmModel.h"
#include "game/UI/Hints/HintsController.h"
#include "game/UI/Windows/ModalController.h"

#include <algorithm>
#include <string>

namespace Orvelle::Components::Territories
{

using Animals::MergePosition;

MergingTerritory::MergingTerritory(Settings settings)
    : Territory(Model::Data::TerritoriesType::Merging, settings.arrow), _levelText(settings.levelText),
      _spawnPosition(settings.spawnPosition), _topPosition(settings.topPosition),
      _bottomPosition(settings.bottomPosition), _leftPosition(settings.leftPosition),
      _rightPosition(settings.rightPosition)
{
}

void MergingTerritory::Subscribe(std::shared_ptr<Model::Data::TerritoryData> data)
{
    Territory::Subscribe(std::move(data));
    if (auto* farm = FarmModel())
        Trash.Retain(farm->Fair.SubscribeAndInvoke(
            [this](int value, int old)
            {
                if (auto* text = _levelText.Get())
                    text->SetText(std::to_string(value));
                if (value != old)
                    _onImprovement.Emit();
            }));
}

void MergingTerritory::OnTap()
{
    if (!TapAllowed())
        return;
    if (auto* modal = ModalControllerComponent())
        modal->OpenModal(UI::Windows::Modals::MergingWindow);
}

void MergingTerritory::ShowHint(const char* key) const
{
    if (auto* hints = Field().hintsController.Get())
        hints->ShowHint(key);
}

void MergingTerritory::AddAnimal(Engine::GameObject* animal, MergePosition position)
{
    if (!animal)
        return;
    auto* brain = animal->GetComponent<Animals::BrainComponent>();
    auto* merge = animal->GetComponent<Animals::MergeComponent>();
    if (!brain || !merge)
        return;
    const int type = brain->Type();
    // Without a farm the fair counts as 0, so every type above 0 is turned away with the hint. A
    // fair of 3 lets types 1 to 3 past this check.
    const int fair = FarmModel() ? FarmModel()->Fair.Value() : 0;
    if (type == 0)
        return; // diamond animals never merge
    if (type > fair)
    {
        ShowHint("needImproveFair");
        return;
    }
    // Animals destroyed while waiting would still count towards Capacity and block the pen, so
    // their empty references go first.
    std::erase_if(_mergingAnimals, [](const Engine::Ref<Engine::GameObject>& a) { return !a; });
    const bool inPen =
        std::any_of(_mergingAnimals.begin(), _mergingAnimals.end(),
                    [animal](const Engine::Ref<Engine::GameObject>& a) { return a.Get() == animal; });
    // An animal already waiting must not be added twice, or it would be paired with itself.
    if (inPen || _mergingAnimals.size() >= Capacity)
        return;
    // The highest breed is the last entry of the sheep farm's breeds, on every farm.
    const int highest =
        static_cast<int>(Model::Definitions::DefsFacade::I().AnimalsSettings().SheepFarm.size()) - 1;
    // The top breed has nothing to merge into. With six sheep breeds the types run from 0 to 5,
    // and type 5 is refused here.
    if (type == highest)
    {
        ShowHint("mergingMessageBreedMax");
        return;
    }
    _mergingAnimals.emplace_back(animal);

    Engine::GameObject* first = _mergingAnimals.front().Get();
    auto* firstMerge = first ? first->GetComponent<Animals::MergeComponent>() : nullptr;
    // Two animals must not share a side: if the first stands at Top and the newcomer also asks for
    // Top, it gets the opposite of Top.
    if (firstMerge && firstMerge->Position() == position)
        position = Animals::Opposite(position);
    merge->SetPosition(position);
    brain->SetOnMerge();

    // A single animal stays in the pen and waits for its partner.
    if (_mergingAnimals.size() != Capacity)
        return;
    Engine::Ref<Engine::GameObject> firstRef = _mergingAnimals.front();
    Engine::Ref<Engine::GameObject> secondRef = _mergingAnimals.back();
    // The pen is emptied before the merge is tried, so it is free again whatever the outcome. The
    // two local references keep the pair reachable for the failure branch.
    _mergingAnimals.clear();
    if (!merge->CheckMerge(firstRef.Get(), SpawnPoint()))
    {
        // When the merge is refused, both animals have to leave the merging state set on arrival.
        // Each reference is checked again, as CheckMerge ran in between.
        if (auto* second = secondRef.Get())
            if (auto* b = second->GetComponent<Animals::BrainComponent>())
                b->SetClearState();
        if (auto* one = firstRef.Get())
            if (auto* b = one->GetComponent<Animals::BrainComponent>())
                b->SetClearState();
        ShowHint("mergingMessageBreed");
    }
}

void MergingTerritory::RemoveAnimal(Engine::GameObject* animal)
{
    auto it = std::find_if(_mergingAnimals.begin(), _mergingAnimals.end(),
                           [animal](const Engine::Ref<Engine::GameObject>& a) { return a.Get() == animal; });
    // An animal not in the pen, such as one of a pair already handed to the merge, is left
    // untouched, its side included.
    if (it == _mergingAnimals.end())
        return;
    _mergingAnimals.erase(it);
    if (auto* merge = animal->GetComponent<Animals::MergeComponent>())
        merge->ClearPosition();
}

Engine::Vec2 MergingTerritory::SidePosition(MergePosition side) const
{
    const Engine::Ref<Engine::GameObject>* marker = nullptr;
    switch (side)
    {
    case MergePosition::Top:
        marker = &_topPosition;
        break;
    case MergePosition::Bottom:
        marker = &_bottomPosition;
        break;
    case MergePosition::Left:
        marker = &_leftPosition;
        break;
    case MergePosition::Right:
        marker = &_rightPosition;
        break;
    default:
        break;
    }
    // A side without a live marker, or a value that names none of the four sides, falls back to
    // the pen's own position.
    if (marker && marker->Get())
        return marker->Get()->GetTransform().Position();
    return GetTransform().Position();
}

Engine::Vec2 MergingTerritory::SpawnPoint() const
{
    if (auto* point = _spawnPosition.Get())
        return point->GetTransform().Position();
    return GetTransform().Position();
}

// Builds a new list of the live animals only, so it can be shorter than the stored one. The
// pointers do not own the animals and should not be kept.
std::vector<Engine::GameObject*> MergingTerritory::MergingAnimals() const
{
    std::vector<Engine::GameObject*> out;
    for (const auto& a : _mergingAnimals)
        if (auto* o = a.Get())
            out.push_back(o);
    return out;
}

} // namespace Orvelle::Components::Territories
