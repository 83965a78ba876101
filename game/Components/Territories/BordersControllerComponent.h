// Puts up the fences: every side of a fenced cell that borders the grid's edge, a forest or a cell without
// a kind of its own gets a fence piece; sides towards bought cells stay open.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Orvelle::Components::Territories
{

class TerritorySpawner;

class BordersControllerComponent : public Engine::Component
{
public:
    void SetSpawner(TerritorySpawner* spawner) { _spawner = spawner; }
    void UpdateBorders();

private:
    Engine::Ref<TerritorySpawner> _spawner;
};

} // namespace Orvelle::Components::Territories
