/*
 * Recomputes all fences from the spawner's current cells: each cell looks at its four neighbours
 * and passes the answers to its own UpdateBorders. No result is kept, so a changed cell kind shows
 * only after another call.
 */
#include "game/Components/Territories/BordersControllerComponent.h"

#include "engine/core/GameObject.h"
#include "game/Components/Territories/Territory.h"
#include "game/Components/Territories/TerritorySpawner.h"

#include <vector>

namespace Orvelle::Components::Territories
{

namespace
{
// Kinds from bought land to the cave need no fence between them.
bool OpensSide(Model::Data::TerritoriesType type)
{
    // Compares enum numbers, so the kinds that open a side must stay contiguous between these two.
    const int v = static_cast<int>(type);
    return v >= static_cast<int>(Model::Data::TerritoriesType::NotPurchased) &&
           v <= static_cast<int>(Model::Data::TerritoriesType::Cave);
}
} // namespace

void BordersControllerComponent::UpdateBorders()
{
    auto* spawner = _spawner.Get();
    if (!spawner)
        spawner = GetGameObject()->GetComponent<TerritorySpawner>();
    if (!spawner)
        return;
    const std::vector<Territory*> territories = spawner->Territories();
    // A position without a cell falls through to true, which closes the grid's edge. Y grows
    // downwards: the top neighbour is y - 1.
    auto fenced = [&](int x, int y)
    {
        for (Territory* t : territories)
            if (t->Position.X == x && t->Position.Y == y && OpensSide(t->Type))
                return false;
        return true;
    };
    for (Territory* t : territories)
    {
        const int x = t->Position.X;
        const int y = t->Position.Y;
        const bool top = fenced(x, y - 1);
        const bool left = fenced(x - 1, y);
        const bool right = fenced(x + 1, y);
        const bool bottom = fenced(x, y + 1);
        t->UpdateBorders(top, left, right, bottom);
    }
}

} // namespace Orvelle::Components::Territories
