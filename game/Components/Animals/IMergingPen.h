// The merging pen as animals see it: it admits an animal on a side, lets one go again, and names the
// markers where waiting animals stand. The pen territory of the farm scene implements it.
#pragma once

#include "engine/core/Math.h"
#include "game/Components/Animals/MergePosition.h"

namespace Orvelle::Engine
{
class GameObject;
}

namespace Orvelle::Components::Animals
{

class IMergingPen
{
public:
    virtual ~IMergingPen() = default;
    // Places the animal on that side (or the opposite one when its partner holds it); merges at two.
    virtual void AddAnimal(Engine::GameObject* animal, MergePosition side) = 0;
    // Takes the animal out of the pen (its side becomes None); nothing when it is not in the pen.
    virtual void RemoveAnimal(Engine::GameObject* animal) = 0;
    // World position of the marker of a side (Top, Bottom, Left, Right); the pen's own position for None.
    virtual Engine::Vec2 SidePosition(MergePosition side) const = 0;
};

} // namespace Orvelle::Components::Animals
