// Object paths: how scripts and tools name a scene object without holding it.
//   "HUD/BuyButtonWidget/Button"   names from a root down, joined by "/"
//   "Sheep_3"                      a name alone, when one object (active ones first) carries it
//   "Sheep_3[1]", "Slots/Slot[2]"  the k-th (from 0, oldest first) of objects with equal names
// A path whose first name is no root's starts at the object that name finds alone, so "Territories/Cell_1_2"
// works as well as "Field/Territories/Cell_1_2". Inactive objects are found too (they count as hidden).
#pragma once

#include <string>

namespace Orvelle::Engine
{

class GameObject;
class World;

class ObjectPath
{
public:
    // The object the path names, or nullptr with `why` set ("Sheep_3 names 2 objects: add [k]").
    static GameObject* Resolve(const World& world, const std::string& path, std::string* why = nullptr);
    // The path of an object from its root; a name shared with a sibling gets its [k].
    static std::string Of(const GameObject& object);
    // The object's own step of its path: its name, with [k] when a sibling shares it.
    static std::string StepOf(const GameObject& object);
};

} // namespace Orvelle::Engine
