// The farm scene's collaborators of the bars and the shop, handed in by the scene's builder: the window
// controller, the chapter's task check, the animal spawner, the flights of coins and diamonds to the counters
// and the money animation. Sits on the HUD canvas; a shop window takes it once when it starts. Any of them
// may be missing (a preview scene): what needs it then does nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Orvelle::Components::Animals
{
class AnimalSpawner;
}
namespace Orvelle::Components::Animations
{
class MoneyAnimation;
}
namespace Orvelle::Components::Resources
{
class FlyingResourcesSpawner;
}
namespace Orvelle::Components::Session
{
class CheckTaskComponent;
class CollectorComponent;
} // namespace Orvelle::Components::Session
namespace Orvelle::Engine
{
class World;
}
namespace Orvelle::UI::Windows
{
class ModalController;
}

namespace Orvelle::UI::Bars
{

class HudServices : public Engine::Component
{
public:
    struct Settings
    {
        Windows::ModalController* modals = nullptr;
        Components::Session::CheckTaskComponent* tasks = nullptr;
        Components::Animals::AnimalSpawner* spawner = nullptr;
        Components::Resources::FlyingResourcesSpawner* flights = nullptr;
        Components::Animations::MoneyAnimation* moneyAnimation = nullptr;
    };
    void Set(const Settings& settings);

    Windows::ModalController* Modals() const { return _modals.Get(); }
    Components::Session::CheckTaskComponent* Tasks() const { return _tasks.Get(); }
    Components::Animals::AnimalSpawner* Spawner() const { return _spawner.Get(); }
    Components::Resources::FlyingResourcesSpawner* Flights() const { return _flights.Get(); }
    Components::Animations::MoneyAnimation* MoneyAnimation() const { return _moneyAnimation.Get(); }
    // The collectors live on the session root; nullptr before it exists.
    Components::Session::CollectorComponent* Collector() const;

    // The scene's services (one per farm scene), or nullptr. For windows, once when they start.
    static HudServices* Of(Engine::World& world);

private:
    Engine::Ref<Windows::ModalController> _modals;
    Engine::Ref<Components::Session::CheckTaskComponent> _tasks;
    Engine::Ref<Components::Animals::AnimalSpawner> _spawner;
    Engine::Ref<Components::Resources::FlyingResourcesSpawner> _flights;
    Engine::Ref<Components::Animations::MoneyAnimation> _moneyAnimation;
};

} // namespace Orvelle::UI::Bars
