// The territory templates of the farm scenes, one per kind ("Field/Grass", "Field/Closed", ...), with their
// pictures, fences, level labels, lock badge, countdown display, guide arrow, pen markers and zones and the
// cave's clips; the produce view ("Field/Resource") and the effect played when a cell changes its kind.
#pragma once

#include "game/Components/Territories/TerritorySpawner.h"

#include <memory>
#include <string>

namespace Orvelle::Engine
{
class GameObject;
class World;
} // namespace Orvelle::Engine
namespace Orvelle::Model::Data
{
class ResourceData;
}

namespace Orvelle::Layouts::Farm
{

class TerritoryTemplates
{
public:
    static constexpr const char* Cave = "Field/Cave";
    static constexpr const char* Water = "Field/Water";
    static constexpr const char* Grass = "Field/Grass";
    static constexpr const char* House = "Field/House";
    static constexpr const char* Closed = "Field/Closed";
    static constexpr const char* Repository = "Field/Repository";
    static constexpr const char* NotPurchased = "Field/NotPurchased";
    static constexpr const char* Merging = "Field/Merging";
    static constexpr const char* Resource = "Field/Resource";
    static constexpr const char* ChangeEffect = "Field/ChangeEffect";

    // Registers every template above (again is harmless).
    static void Register(Engine::World& world);
    // The template set of the grid.
    static Components::Territories::TerritorySpawner::Templates Set();
    // Makes an egg view of the animals (or any object with a picture) a produce view of its record: it
    // gets the produce component and a tap area if it has none.
    static void BindResourceView(Engine::GameObject* view, std::shared_ptr<Model::Data::ResourceData> data);
    // The size of the lock badge's chapter label: the layout's, or smaller when the current language's
    // widest label would not fit the plate right of the lock.
    static float BadgeTextSize();
    // The size (at most `largest`) at which `widest`, in the bold field labels, takes at most `room` units.
    static float FittedLabelSize(const std::string& widest, float largest, float room);
};

} // namespace Orvelle::Layouts::Farm
