// The tutorials' overlays of a farm scene and every layout value they use: a canvas above the windows named
// after its controller ("SheepTutorialController", "TutorialController" on the chicken and cow farms,
// "AdditionalTutorialController" on the sheep farm), holding the dimming with its cut-out, one overlay per
// step ("Step10" ... "Step90", "Step0"; the additional ones by id: "collector", "cave1", ...), each with the
// farmer's bubble ("Bubble", its text in both languages and, where the step needs it, an "Ok" button), the
// pointing hand ("Pointer/Hand") and the see-through button over a field target ("Catch"); the sheep farm
// adds "Skip", the merge hand ("MergeHand") and the wool bar of step 40 ("Step40/Bar").
#pragma once

#include "game/Model/FarmType.h"

namespace Orvelle::Engine
{
class World;
}
namespace Orvelle::UI::Windows
{
class ModalController;
}
namespace Orvelle::Model::Models
{
class FarmModel;
}
namespace Orvelle::Utils::Cameras
{
class FollowPointController;
}
namespace Orvelle::Components::Animals
{
class AnimalSpawner;
}
namespace Orvelle::Components::Session
{
class CheckTaskComponent;
}
namespace Orvelle::Components::Territories
{
class TerritorySpawner;
}
namespace Orvelle::Components::Tutorial
{
class TutorialController;
}

namespace Orvelle::Layouts::UI
{

class TutorialLayout
{
public:
    // Above the windows' canvas and its blocking image.
    static constexpr int CanvasSortOrder = 110;
    static constexpr int AdditionalSortOrder = 111;

    // What the tutorials work with in the farm scene.
    struct Scene
    {
        ::Orvelle::UI::Windows::ModalController* modals = nullptr;
        Components::Animals::AnimalSpawner* animals = nullptr;
        Components::Session::CheckTaskComponent* tasks = nullptr;
        Components::Territories::TerritorySpawner* territories = nullptr;
        Utils::Cameras::FollowPointController* followPoint = nullptr;
        Model::Models::FarmModel* previewFarm = nullptr; // shown without a session (previews, tests)
    };

    // Builds the farm's first tutorial (and on the sheep farm the additional tutorials) into the scene.
    static Components::Tutorial::TutorialController* Build(Engine::World& world, Model::FarmType farm,
                                                           const Scene& scene);
};

} // namespace Orvelle::Layouts::UI
