// The three farm scenes, "SheepFarm", "ChickenFarm" and "CowFarm": the camera with its follow point and
// field limits, the territory grid with a template for every kind, the animals with their spawner, the
// field's edges, the produce container, the heads-up display's counter places with the reward flights, the
// hint bubble, the task check, the window layer and the tutorials.
//
// A program calls RegisterFarmScenes once per World (the session then loads the active farm's scene). The
// World needs its PhysicsSystem (animals, taps and the camera's limits use it).
#pragma once

#include "game/Model/FarmType.h"

#include <string>

namespace Orvelle::Engine
{
class World;
}
namespace Orvelle::Model::Models
{
class FarmModel;
}

namespace Orvelle::Layouts::Farm
{

// Registers the three scenes and every template they use.
void RegisterFarmScenes(Engine::World& world);

class FarmScenes
{
public:
    // "SheepFarm", "ChickenFarm", "CowFarm".
    static std::string SceneName(Model::FarmType farm);

    struct Options
    {
        // Shown while the World has no loaded session root (previews, tests).
        Model::Models::FarmModel* previewFarm = nullptr;
    };

    // Builds the scene of a farm into the World now.
    static void Build(Engine::World& world, Model::FarmType farm, const Options& options);
    static void Build(Engine::World& world, Model::FarmType farm) { Build(world, farm, Options{}); }
};

} // namespace Orvelle::Layouts::Farm
