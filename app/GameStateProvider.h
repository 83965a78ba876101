// The game's state for scripts and tools, read from the live models of the running World:
//   scene, loaded, activeFarm ("sheep", "chicken", "cow")
//   user.diamonds, user.day (new days seen), user.daily (day of the award cycle)
//   windows.count, windows.top (the window on screen, "" for none), windows.open (their names)
//   sheep|chicken|cow: money, part, tutorial, fair, collector (seconds left), produce (pieces on the field),
//     animals.count and animals.<Breed> (Sheep_3: how many of breed 3), territories.<Kind> (Grass, Water,
//     Merging, Repository, House, Cave, Closed, NotPurchased, Factory: how many cells of that kind),
//     repository.volume and repository.money (summed over the farm's repositories)
//   session: the whole session as the server stores it (for the offline tool)
// Before the game has loaded only scene and loaded are there.
#pragma once

#include "engine/input/IStateProvider.h"

namespace Orvelle::Engine
{
class World;
}

namespace Orvelle::App
{

class GameStateProvider : public Engine::IStateProvider
{
public:
    explicit GameStateProvider(Engine::World& world) : _world(world) {}
    nlohmann::json State() const override;

private:
    Engine::World& _world;
};

} // namespace Orvelle::App
