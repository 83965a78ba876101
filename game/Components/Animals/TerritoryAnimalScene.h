// The farm scene's services for its animals over the territory grid: cells under a point, pastures and
// ponds, where bought animals go and where repositories stand. The camera's top limit, reward flights,
// produce views and tutorial steps are handed in as calls by the scene builder; unset ones do nothing.
#pragma once

#include "engine/core/Ref.h"
#include "game/Components/Animals/IAnimalScene.h"

#include <functional>

namespace Orvelle::Components::Territories
{
class Territory;
class TerritorySpawner;
} // namespace Orvelle::Components::Territories

namespace Orvelle::Components::Animals
{

class TerritoryAnimalScene : public IAnimalScene
{
public:
    struct Calls
    {
        std::function<bool()> cameraAtTop;
        std::function<void(Engine::Vec2, Animations::FlyingType)> collectMoney;
        std::function<void(Engine::Vec2, int)> collectDiamonds;
        std::function<void(Engine::GameObject*, std::shared_ptr<Model::Data::ResourceData>)> bindResourceView;
        std::function<void(int)> sheepTutorialStepDone;
        std::function<void(const std::string&)> showAdditionalTutorial;
    };

    explicit TerritoryAnimalScene(Territories::TerritorySpawner* grid, Calls calls = {});

    std::optional<FieldCell> TerritoryAt(Engine::Vec2 world) override;
    std::vector<FieldCell> AllowedTerritories() override;
    Engine::Vec2 TerritoryForAnimalSpawn() override;
    std::optional<Engine::Vec2> TerritoryPositionOf(const Model::Data::TerritoryData& data) override;
    bool CameraAtTop() override { return _calls.cameraAtTop && _calls.cameraAtTop(); }
    void CollectMoney(Engine::Vec2 screen, Animations::FlyingType type) override;
    void CollectDiamonds(Engine::Vec2 screen, int count) override;
    void BindResourceView(Engine::GameObject* view, std::shared_ptr<Model::Data::ResourceData> data) override;
    void SheepTutorialStepDone(int step) override;
    void ShowAdditionalTutorial(const std::string& key) override;

    static FieldCell CellOf(Territories::Territory& territory);

private:
    Engine::Ref<Territories::TerritorySpawner> _grid;
    Calls _calls;
};

} // namespace Orvelle::Components::Animals
