// The animal templates of the three farms, registered by name ("Animals/Sheep3", "Animals/Chicken0" for the
// diamond chicken), with the eggs, the marks over animals and the physics layers animals use; and the farm
// scene's animal spawner with its mark spawner. The farm scene builder calls Register once per World, then
// BuildSpawner with the scene's services.
#pragma once

#include "engine/core/Math.h"
#include "game/Model/FarmType.h"

#include <string>

namespace Orvelle::Engine
{
class Transform;
class World;
} // namespace Orvelle::Engine

namespace Orvelle::Components::Animals
{
class AnimalHeartSpawner;
class AnimalSpawner;
class IAnimalScene;
} // namespace Orvelle::Components::Animals

namespace Orvelle::Layouts::Animals
{

class AnimalTemplates
{
public:
    // Breeds per farm: 0 (the diamond animal) to 12.
    static constexpr int BreedCount = 13;

    // Physics layers. Animals are on AnimalLayer; forests and the field's edge colliders go on ClosedLayer;
    // the pen's side zones go on MergeZoneLayer, tagged "Top", "Bottom", "Left" or "Right".
    static constexpr int AnimalLayer = 8;
    static constexpr int ClosedLayer = 9;
    static constexpr int MergeZoneLayer = 10;
    static constexpr const char* AnimalLayerName = "Animals";
    static constexpr const char* ClosedLayerName = "Closed";
    static constexpr const char* MergeZoneLayerName = "MergeZone";

    // Field geometry the animals assume: cell size, x limits of the three columns.
    static constexpr float TerritorySize = 1.875f;
    static constexpr float LeftSide = -0.6f;
    static constexpr float RightSide = 4.35f;
    // The outermost cells of the grid: an animal past their open side walks back in.
    static constexpr int LastColumn = 2;
    static constexpr int TopRow = 7;

    // Names the physics layers above.
    static void RegisterLayers();
    // Registers every animal, egg and mark template of the three farms (again is harmless).
    static void Register(Engine::World& world);

    // "Animals/Sheep3", "Animals/Cow0", ...
    static std::string TemplateName(Model::FarmType farm, int breed);
    // "Animals/Egg" (eggs of every breed; the view picks its picture by breed).
    static constexpr const char* EggTemplate = "Animals/Egg";
    // An egg on the field in world units, whether just laid or read back from a save.
    static constexpr Engine::Vec2 EggSize{0.42f, 0.5f};
    // Mark templates over animals.
    static constexpr const char* GrassMarkTemplate = "Animals/GrassMark";
    static constexpr const char* WaterMarkTemplate = "Animals/WaterMark";
    static std::string BoostMarkTemplate(int multiply); // "Animals/BoostX2" .. "Animals/BoostX4"
    static constexpr const char* FireworkTemplate = "Animals/Firework";
    static constexpr const char* ProduceFlightTemplate = "Animals/ProduceFlight";

    // Picture names.
    static std::string BreedSprite(Model::FarmType farm, int breed, int frame); // walk frame 0 or 1
    static std::string EggSprite(int breed);                                    // breed 0: the diamond egg

    // An object "Animals" under parent at position carrying the farm's AnimalSpawner and AnimalHeartSpawner.
    // scene must outlive the spawner (the farm scene's own services).
    static Components::Animals::AnimalSpawner* BuildSpawner(Engine::World& world, Model::FarmType farm,
                                                            Engine::Transform* parent, Engine::Vec2 position,
                                                            Components::Animals::IAnimalScene* scene);
};

} // namespace Orvelle::Layouts::Animals
