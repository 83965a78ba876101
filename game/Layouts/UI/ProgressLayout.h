// The progress interface of a farm: the task board with its unrolled list, the task help, the chapter-award
// flight over the heads-up display and the controller that opens the daily and chapter windows by itself;
// and the templates of the task card, the daily award window and the chapter progress window.
// Section index: [Board] the board and its card, [Daily] the daily window, [Chapter] the chapter window.
#pragma once

#include "engine/core/Math.h"
#include "game/Model/FarmType.h"

#include <string>

namespace Orvelle::Engine
{
class Transform;
class World;
} // namespace Orvelle::Engine
namespace Orvelle::Components::Session
{
class CheckTaskComponent;
}
namespace Orvelle::Components::Resources
{
class FlyingResourcesSpawner;
}
namespace Orvelle::Components::Territories
{
class TerritorySpawner;
}
namespace Orvelle::Utils::Cameras
{
class FollowPointController;
}
namespace Orvelle::UI::TaskBoard
{
class TaskBoardWidget;
}

namespace Orvelle::Layouts::UI
{

struct ProgressLayout
{
    // The board's place: centred under the top strip (y 150-330 of the 720 x 1280 reference).
    static constexpr Engine::Vec2 BoardSize{640, 180};
    static constexpr float BoardY = -240;       // the board's centre, from the top edge
    static constexpr float BoardStartX = -1100; // slides in from here
    static constexpr float BoardEndX = 1100;    // the finished task's card leaves to here
    static constexpr float BoardBounce = 20;
    static constexpr float BoardSlideSeconds = 1.0f;
    static constexpr float ListRowHeight = 150;
    static constexpr float ListAutoClose = 5.0f;
    static constexpr float AutomaticWindowDelay = 1.5f;

    static std::string CardTemplate(Model::FarmType farm);

    struct FarmHud
    {
        Model::FarmType farm = Model::FarmType::Sheep;
        Engine::Transform* hud = nullptr; // the HUD canvas's root
        Components::Session::CheckTaskComponent* tasks = nullptr;
        Components::Resources::FlyingResourcesSpawner* flights = nullptr;
        Components::Territories::TerritorySpawner* territories = nullptr;
        Utils::Cameras::FollowPointController* followPoint = nullptr;
    };

    // Templates: the task cards of the three farms and the two windows.
    static void Register(Engine::World& world);
    // Everything of a farm scene's progress interface; call after the modal layer and the hint bubble exist.
    static ::Orvelle::UI::TaskBoard::TaskBoardWidget* BuildFarmHud(Engine::World& world, const FarmHud& hud);
};

} // namespace Orvelle::Layouts::UI
