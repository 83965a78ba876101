// The heads-up display of a farm scene: the canvas "HUD" with the money bar, the chapter bar, the grass and
// water warnings, the map and profile buttons in the top strip, the collector, buy and shop buttons (and the
// free money above the shop) in the bottom strip, the coins' flights, the pending purchases and the sounds of
// the farm. The middle of the top (the task board's place) is left free. Every layout value is here.
#pragma once

#include "engine/core/Math.h"
#include "game/Model/FarmType.h"

namespace Orvelle::Engine
{
class World;
}
namespace Orvelle::Components::Animals
{
class AnimalSpawner;
}
namespace Orvelle::Components::Resources
{
class FlyingResourcesSpawner;
}
namespace Orvelle::Components::Session
{
class CheckTaskComponent;
}
namespace Orvelle::UI::Bars
{
class HudServices;
}
namespace Orvelle::UI::Windows
{
class ModalController;
}

namespace Orvelle::Layouts::UI
{

class HudLayout
{
public:
    static constexpr const char* CanvasName = "HUD";
    static constexpr int CanvasSortOrder = 10; // above the field, below the hint bubble and the windows

    // Reference pixels at 720 x 1280, from the edge each item is anchored to.
    static constexpr float TopY = -62;     // centre line of the top strip's buttons and counters
    static constexpr float PartY = -118;   // the chapter bar
    static constexpr float BottomY = 96;   // centre line of the bottom strip's buttons
    static constexpr float SideX = 96;     // collector and shop buttons from the sides
    static constexpr float CornerX = 56;   // profile and map buttons from the sides
    static constexpr float CounterX = 240; // money and diamond plates' centres from the sides
    static constexpr Engine::Vec2 CounterSize{200, 72};
    static constexpr Engine::Vec2 CornerButton{96, 96};
    static constexpr Engine::Vec2 SideButton{132, 132};
    static constexpr Engine::Vec2 BuyButton{176, 176};
    static constexpr Engine::Vec2 PartBar{300, 40};
    static constexpr Engine::Vec2 Warning{60, 60};
    static constexpr float FreeSoftY = 250;      // above the shop button
    static constexpr float CountSeconds = 0.5f;  // a rise counting up on a counter
    static constexpr float FlightSeconds = 1.0f; // coins and diamonds flying to the counters
    static constexpr float FlyingIconSize = 56.0f;
    static constexpr float ArrowSeconds = 4.0f; // how long a guide arrow stays
    // The sheep farm's first tutorial introduces the collector button at its step 90; it is hidden before.
    static constexpr int SheepCollectorFromStep = 90;
    static constexpr float AmbientDelay = 15.0f;
    static constexpr Engine::Color PulseColor = Engine::Color::Hex(0xe5483b);

    struct Built
    {
        Components::Resources::FlyingResourcesSpawner* flights = nullptr;
        ::Orvelle::UI::Bars::HudServices* services = nullptr;
    };
    // The canvas with its widgets; the flights are ready for the field's builder.
    static Built Build(Engine::World& world, Model::FarmType farm);
    // Hands the scene's collaborators to the widgets once the field is built.
    static void Connect(const Built& hud, ::Orvelle::UI::Windows::ModalController* modals,
                        Components::Session::CheckTaskComponent* tasks,
                        Components::Animals::AnimalSpawner* spawner);
};

} // namespace Orvelle::Layouts::UI
