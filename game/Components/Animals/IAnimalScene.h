// What the animals of a farm scene ask of the rest of that scene: the territory grid under a point, the
// pastures and ponds, where a bought animal goes, whether the camera rests at its top limit, reward flights,
// produce views, the expel window and tutorial steps. The farm scene gives its AnimalSpawner one; every
// call has a harmless default, so a scene part that is missing only makes that call do nothing.
#pragma once

#include "engine/core/Math.h"
#include "game/Components/Animals/FieldCell.h"
#include "game/Components/Animations/FlyingType.h"
#include "game/Model/Data/AnimalData.h"
#include "game/Model/Data/ResourceData.h"
#include "game/Model/Data/TerritoryData.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Orvelle::Engine
{
class GameObject;
class World;
} // namespace Orvelle::Engine

namespace Orvelle::Components::Animals
{

class IAnimalScene
{
public:
    virtual ~IAnimalScene() = default;

    // The territory under a world point, or none.
    virtual std::optional<FieldCell> TerritoryAt(Engine::Vec2 /*world*/) { return std::nullopt; }
    // Every pasture and pond, in grid order.
    virtual std::vector<FieldCell> AllowedTerritories() { return {}; }
    // World position of a pasture or pond near the camera, or (0, 0) when there is none.
    virtual Engine::Vec2 TerritoryForAnimalSpawn() { return {}; }
    // World position of the object of a cell, or none when the cell has no object.
    virtual std::optional<Engine::Vec2> TerritoryPositionOf(const Model::Data::TerritoryData& /*data*/)
    {
        return std::nullopt;
    }
    // The camera's follow point rests at its top limit.
    virtual bool CameraAtTop() { return false; }

    // Reward flights from a screen point to the heads-up display's counters.
    virtual void CollectMoney(Engine::Vec2 /*screen*/, Animations::FlyingType /*type*/) {}
    virtual void CollectDiamonds(Engine::Vec2 /*screen*/, int /*count*/) {}
    // Hands a freshly laid egg's view its record.
    virtual void BindResourceView(Engine::GameObject* /*view*/,
                                  std::shared_ptr<Model::Data::ResourceData> /*data*/)
    {
    }
    // Asks whether to expel the animal (the scene's window controller); the default opens "ExpelWindow".
    virtual void OpenExpelWindow(Engine::World& world, std::shared_ptr<Model::Data::AnimalData> data);
    // Steps of the sheep farm's first tutorial that animals complete (40: first harvest, 70: first pen
    // merge).
    virtual void SheepTutorialStepDone(int /*step*/) {}
    // Starts an additional tutorial by its key ("cave3").
    virtual void ShowAdditionalTutorial(const std::string& /*key*/) {}
};

} // namespace Orvelle::Components::Animals
