// What the field's windows work with besides the session: the shown farm scene's task check, grid, reward
// flights and animals, and the sound of coins. One per World (world.State<FieldWindowContext>()): the farm
// scene fills it when it is built, the window layouts give the sound; a missing part makes its calls do
// nothing.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"

namespace Orvelle::Components::Session
{
class CheckTaskComponent;
}
namespace Orvelle::Components::Territories
{
class TerritorySpawner;
}
namespace Orvelle::Components::Resources
{
class FlyingResourcesSpawner;
}
namespace Orvelle::Components::Animals
{
class AnimalSpawner;
}

namespace Orvelle::UI::Windows
{

struct FieldWindowContext
{
    Engine::Ref<Components::Session::CheckTaskComponent> tasks;
    Engine::Ref<Components::Territories::TerritorySpawner> territories;
    Engine::Ref<Components::Resources::FlyingResourcesSpawner> flights;
    Engine::Ref<Components::Animals::AnimalSpawner> animals;
    Engine::AudioClip coinSound;
};

} // namespace Orvelle::UI::Windows
