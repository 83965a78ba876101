// What the animals of a farm scene ask of the rest of the scene, answered from the territory grid, the
// camera's follow point and the reward flights of the heads-up display. One per farm scene, on the field's
// root object; tutorials hook into it when they are added.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Components/Animals/IAnimalScene.h"

namespace Orvelle::Utils::Cameras
{
class FollowPointController;
}
namespace Orvelle::Components::Territories
{
class Territory;
class TerritorySpawner;
} // namespace Orvelle::Components::Territories
namespace Orvelle::Components::Resources
{
class FlyingResourcesSpawner;
}

namespace Orvelle::Layouts::Farm
{

class FarmFieldServices : public Engine::Component, public Components::Animals::IAnimalScene
{
public:
    struct Settings
    {
        Engine::Ref<Components::Territories::TerritorySpawner> territories;
        Engine::Ref<Utils::Cameras::FollowPointController> followPoint;
        Engine::Ref<Components::Resources::FlyingResourcesSpawner> flights;
    };

    FarmFieldServices() = default;
    explicit FarmFieldServices(Settings settings) : _settings(settings) {}

    std::optional<Components::Animals::FieldCell> TerritoryAt(Engine::Vec2 world) override;
    std::vector<Components::Animals::FieldCell> AllowedTerritories() override;
    Engine::Vec2 TerritoryForAnimalSpawn() override;
    std::optional<Engine::Vec2> TerritoryPositionOf(const Model::Data::TerritoryData& data) override;
    bool CameraAtTop() override;
    void CollectMoney(Engine::Vec2 screen, Components::Animations::FlyingType type) override;
    void CollectDiamonds(Engine::Vec2 screen, int count) override;
    void BindResourceView(Engine::GameObject* view, std::shared_ptr<Model::Data::ResourceData> data) override;

    static Components::Animals::FieldCell CellOf(Components::Territories::Territory& territory);

private:
    Settings _settings;
};

} // namespace Orvelle::Layouts::Farm
