// The merging pen: it admits animals up to the farm's fair level, stands the two of a pair on opposite
// sides and merges them when the second one arrives. Its level label shows the fair; a tap opens the fair
// improvement window.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "game/Components/Animals/IMergingPen.h"
#include "game/Components/Territories/Territory.h"

#include <vector>

namespace Orvelle::Engine
{
class WorldText;
}

namespace Orvelle::Components::Territories
{

class MergingTerritory : public Territory, public Animals::IMergingPen
{
public:
    static constexpr int Capacity = 2;

    struct Settings
    {
        Engine::Ref<Engine::WorldText> levelText;
        Engine::Ref<Engine::GameObject> spawnPosition;
        Engine::Ref<Engine::GameObject> topPosition;
        Engine::Ref<Engine::GameObject> bottomPosition;
        Engine::Ref<Engine::GameObject> leftPosition;
        Engine::Ref<Engine::GameObject> rightPosition;
        ArrowSettings arrow;
    };

    MergingTerritory() : MergingTerritory(Settings{}) {}
    explicit MergingTerritory(Settings settings);

    void OnTap() override;
    void Subscribe(std::shared_ptr<Model::Data::TerritoryData> data) override;

    void AddAnimal(Engine::GameObject* animal, Animals::MergePosition position) override;
    void RemoveAnimal(Engine::GameObject* animal) override;
    Engine::Vec2 SidePosition(Animals::MergePosition side) const override;

    Engine::Vec2 TopPosition() const { return SidePosition(Animals::MergePosition::Top); }
    Engine::Vec2 BottomPosition() const { return SidePosition(Animals::MergePosition::Bottom); }
    Engine::Vec2 LeftPosition() const { return SidePosition(Animals::MergePosition::Left); }
    Engine::Vec2 RightPosition() const { return SidePosition(Animals::MergePosition::Right); }
    Engine::Vec2 SpawnPoint() const;

    // The animals waiting in the pen, first one first.
    std::vector<Engine::GameObject*> MergingAnimals() const;
    Engine::Signal<>& OnImprovement() { return _onImprovement; }

private:
    void ShowHint(const char* key) const;

    Engine::Ref<Engine::WorldText> _levelText;
    Engine::Ref<Engine::GameObject> _spawnPosition;
    Engine::Ref<Engine::GameObject> _topPosition;
    Engine::Ref<Engine::GameObject> _bottomPosition;
    Engine::Ref<Engine::GameObject> _leftPosition;
    Engine::Ref<Engine::GameObject> _rightPosition;
    Engine::Signal<> _onImprovement;
    std::vector<Engine::Ref<Engine::GameObject>> _mergingAnimals;
};

} // namespace Orvelle::Components::Territories
