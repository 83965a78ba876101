// What the parts of a farm scene ask of each other: the animal and territory spawners, the task check, the
// reward flights, the window controller and the hints. One per World; each part enters itself when it wakes
// (the first live one of a kind stays), and its entry empties when it is destroyed, so a scene load
// leaves nothing stale. Taps, drags and ticks read it instead of searching the World.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace Orvelle::Components::Animals
{
class AnimalSpawner;
} // namespace Orvelle::Components::Animals
namespace Orvelle::Components::Territories
{
class TerritorySpawner;
} // namespace Orvelle::Components::Territories
namespace Orvelle::Components::Session
{
class CheckTaskComponent;
} // namespace Orvelle::Components::Session
namespace Orvelle::Components::Resources
{
class FlyingResourcesSpawner;
} // namespace Orvelle::Components::Resources
namespace Orvelle::UI::Windows
{
class ModalController;
} // namespace Orvelle::UI::Windows
namespace Orvelle::UI::Hints
{
class HintsController;
} // namespace Orvelle::UI::Hints

namespace Orvelle::Components
{

class FarmSceneContext
{
public:
    static FarmSceneContext& Of(Engine::World& world) { return world.State<FarmSceneContext>(); }

    Animals::AnimalSpawner* Animals() const;
    Territories::TerritorySpawner* Territories() const;
    Session::CheckTaskComponent* Tasks() const;
    Resources::FlyingResourcesSpawner* Flights() const;
    UI::Windows::ModalController* Modals() const;
    UI::Hints::HintsController* Hints() const;

    // Called by each part as it wakes; an entry whose part is still alive keeps it.
    void Enter(Animals::AnimalSpawner* part);
    void Enter(Territories::TerritorySpawner* part);
    void Enter(Session::CheckTaskComponent* part);
    void Enter(Resources::FlyingResourcesSpawner* part);
    void Enter(UI::Windows::ModalController* part);
    void Enter(UI::Hints::HintsController* part);

private:
    Engine::Ref<Animals::AnimalSpawner> _animals;
    Engine::Ref<Territories::TerritorySpawner> _territories;
    Engine::Ref<Session::CheckTaskComponent> _tasks;
    Engine::Ref<Resources::FlyingResourcesSpawner> _flights;
    Engine::Ref<UI::Windows::ModalController> _modals;
    Engine::Ref<UI::Hints::HintsController> _hints;
};

} // namespace Orvelle::Components
