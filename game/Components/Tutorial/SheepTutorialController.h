// The sheep farm's first tutorial: buying the first sheep, sowing a pasture, digging a pond, shearing by
// hand, buying a second sheep, taking the first task award, merging in the pen, building a repository and
// hiring the collectors. Each step's preparation puts the field in the state the step shows (so a restart in
// the middle of a step shows it again as it was); its completion does what the player was asked for.
//
// Callers: the step overlays' controls (DoneStep10, ProgressStep20, ...), the set-up window (DoneStep20 and
// DoneCurrentStep through the World's TutorialHooks), hand collection (DoneStep40) and the pen (DoneStep70).
#pragma once

#include "engine/core/Math.h"
#include "game/Components/Tutorial/TutorialController.h"
#include "game/Utils/Disposables/CompositeDisposable.h"

#include <functional>

namespace Orvelle::Engine
{
class Image;
}
namespace Orvelle::Model::Data
{
class TerritoryData;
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

class MergeAnimationComponent;

class SheepTutorialController : public TutorialController
{
public:
    struct SheepSettings
    {
        Engine::Vec2 step10Position; // world point the first sheep walks to once bought
        Engine::Vec2 step20Position; // world point on the new pasture
        Engine::Vec2 step75Position; // where the merged sheep is shown
        float walkSeconds = 2.5f;
        int step75Volume = 500; // the merged sheep's wool when shown
        int arrowVolume = 900;  // the sheep is ready: the pointer replaces the bar
        // The skip control is offered from this step on: by then the farm has a sheep, a pasture and a pond,
        // so a player who skips can earn the coins for everything else.
        int skipFromStep = 40;
        Engine::Ref<Engine::GameObject> animalProgressBar; // the bar over the sheep in step 40
        Engine::Ref<Engine::Image> animalBarImage;         // its fill
        Engine::Ref<Engine::GameObject> arrowStep40;       // points at the sheep once it can be shorn
        Engine::Ref<MergeAnimationComponent> step70Component;
        // Found by path when needed: the heads-up display is built by its own layout.
        std::string collectorButton = "HUD/CollectorButtonWidget";
        std::string buyButton = "HUD/BuyButtonWidget";
        Engine::Ref<Animals::AnimalSpawner> animalSpawner;
        Engine::Ref<Session::CheckTaskComponent> checkTasks;
        Engine::Ref<Territories::TerritorySpawner> territories;
    };

    SheepTutorialController() = default;
    SheepTutorialController(Settings settings, SheepSettings sheep)
        : TutorialController(std::move(settings)), _sheep(std::move(sheep))
    {
    }

    void ShowTutorial() override;
    void DoneCurrentStep() override;
    void SkipTutorial() override;

    void DoneStep10();
    void DoneStep20() override;
    void DoneStep30();
    void DoneStep40() override;
    void DoneStep50();
    void DoneStep60();
    void DoneStep70() override;
    void DoneStep75();
    void DoneStep90();
    void ProgressStep20();
    void ProgressStep30();
    void ProgressStep40();
    void ProgressStep70();
    void ProgressStep80();

    // The first sheep of the spawner (the one the tutorial leads), or nullptr.
    Engine::GameObject* FirstAnimal() const;
    // The grid cell's record at (column, row), or nullptr.
    std::shared_ptr<Model::Data::TerritoryData> Cell(int x, int y) const;
    // The object of that cell on the field, or nullptr.
    Engine::GameObject* CellObject(int x, int y) const;
    const SheepSettings& GetSheepSettings() const { return _sheep; }

protected:
    void OnDestroy() override;

private:
    void Prepare(int step);
    void BuyFirstBreed();
    void OpenSetTerritory(int x, int y);
    void PlaceFirstAnimal(Engine::Vec2 at, int direction, bool shown);
    void ShowAllAnimals();
    Engine::GameObject* FindByPath(const std::string& path) const;

    SheepSettings _sheep;
    Utils::Disposables::CompositeDisposable _trash;
};

} // namespace Orvelle::Components::Tutorial
