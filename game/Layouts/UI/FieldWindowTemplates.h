// The window templates of the field, registered as "UI/" + the window kind's name: the convertor and the
// countdown skip, buying, setting up, improving and changing land, sending an animal away, the fair, the
// collectors' house and the multiplied sale. Every window root carries the tag "Window", is named after its
// class, opens and closes with its own transition and has its close control named "CloseButton".
#pragma once

namespace Orvelle::Engine
{
class World;
}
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
class ModalController;
}

namespace Orvelle::Layouts::UI
{

class FieldWindowTemplates
{
public:
    static void Register(Engine::World& world);

    // What a farm scene gives its windows: its task check, grid, flights and animals, and its window
    // controller to the session's resource check.
    struct Scene
    {
        Components::Session::CheckTaskComponent* tasks = nullptr;
        Components::Territories::TerritorySpawner* territories = nullptr;
        Components::Resources::FlyingResourcesSpawner* flights = nullptr;
        Components::Animals::AnimalSpawner* animals = nullptr;
        ::Orvelle::UI::Windows::ModalController* modals = nullptr;
    };
    static void AttachScene(Engine::World& world, const Scene& scene);
};

} // namespace Orvelle::Layouts::UI
