/*
 * Carries out the field side of the sheep farm's numbered tutorial steps. ShowTutorial lets the
 * base class show a step, then Prepare sets up the sheep and markers for it. The numbered Progress
 * and Done methods act only while ShownStep() gives their own number; the Done ones finish through
 * DoneCurrentStep, which logs the step and hands over to the base class. The shared _trash holds
 * step 40's wool subscription and has to be emptied whenever that step is restarted, completed or
 * skipped.
 */
#include "game/Components/Tutorial/SheepTutorialController.h"
#include "game/Utils/Cameras/InterfaceState.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "engine/system/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/Components/Animals/AnimalSpawner.h"
#include "game/Components/Animals/BrainComponent.h"
#include "game/Components/Animals/ControlVolumeComponent.h"
#include "game/Components/Animations/BurstAnimation.h"
#include "game/Components/Session/Economy/CheckTaskComponent.h"
#include "game/Components/Session/Economy/CollectorComponent.h"
#include "game/Components/SpawnWithDelayComponent.h"
#include "game/Components/Territories/Territory.h"
#include "game/Components/Territories/TerritorySpawner.h"
#include "game/Components/Tutorial/MergeAnimationComponent.h"
#include "game/Components/Tutorial/ObjectPath.h"
#include "game/Model/GameSession.h"
#include "game/Model/Models/FarmModel.h"
#include "game/UI/Windows/ModalController.h"
#include "game/Utils/AnimalUtils.h"
#include "game/Utils/Cameras/CameraController.h"

namespace Orvelle::Components::Tutorial
{

using Engine::GameObject;
using Model::Definitions::Tasks::TaskType;

namespace
{
// The breed bought in steps 10 and 50; the same number is reported to the task check.
constexpr int FirstBreed = 1;
// Direction codes of the sheep's brain.
constexpr int FacesLeft = 2;
constexpr int FacesRight = 6;
// The cells the steps work on: the pasture, the pond and the repository of row 1.
constexpr int PastureColumn = 2, PondColumn = 1, RepositoryColumn = 0, LandRow = 1;
} // namespace

// Looks up the front of the spawner's list on each call instead of keeping a pointer, so a sheep
// that has been removed is not held here. Gives nullptr while there is no spawner or no sheep.
GameObject* SheepTutorialController::FirstAnimal() const
{
    auto* spawner = _sheep.animalSpawner.Get();
    if (!spawner)
        return nullptr;
    const auto animals = spawner->Animals();
    return animals.empty() ? nullptr : animals.front();
}

// Searches the farm's territories one by one for an exact column and row match. Callers must
// handle nullptr, which means either no farm model or no such cell.
std::shared_ptr<Model::Data::TerritoryData> SheepTutorialController::Cell(int x, int y) const
{
    if (!FarmModel())
        return nullptr;
    for (const auto& cell : FarmModel()->Territories())
        if (cell->Position().X == x && cell->Position().Y == y)
            return cell;
    return nullptr;
}

GameObject* SheepTutorialController::CellObject(int x, int y) const
{
    auto cell = Cell(x, y);
    auto* grid = _sheep.territories.Get();
    auto* territory = cell && grid ? grid->GetTerritoryFromData(*cell) : nullptr;
    return territory ? territory->GetGameObject() : nullptr;
}

GameObject* SheepTutorialController::FindByPath(const std::string& path) const
{
    // The Tutorial:: qualifier is needed: this member hides the free function of the same name, so
    // an unqualified call with two arguments would not compile.
    return Tutorial::FindByPath(GetGameObject()->GetWorld(), path);
}

void SheepTutorialController::OnDestroy()
{
    // The wool handler captures this, so it is unsubscribed before the controller goes away;
    // otherwise a later volume change would call into a destroyed object.
    _trash.Dispose();
    TutorialController::OnDestroy();
}

void SheepTutorialController::ShowTutorial()
{
    // The base class goes first because the step number read below describes what it has put on
    // screen. A negative number means no step is shown, so there is nothing to prepare.
    TutorialController::ShowTutorial();
    const int step = ShownStep();
    if (step < 0)
        return;
    // With the default of 40, step 30 hides the skip control and step 40 shows it.
    if (GameObject* skip = GetSettings().skipTutorial.Get())
        skip->SetActive(step >= _sheep.skipFromStep);
    Prepare(step);
}

// Puts the first sheep where the previous walk was heading, so a step shown after a restart looks
// the same as one reached by playing. Steps not listed need no set-up.
void SheepTutorialController::Prepare(int step)
{
    switch (step)
    {
    case 20:
        PlaceFirstAnimal(_sheep.step10Position, FacesLeft, true);
        break;
    case 30:
        PlaceFirstAnimal(_sheep.step20Position, FacesLeft, true);
        break;
    case 40:
        // Clears what an earlier run of this step may have left: the subscription, the bar and the
        // arrow. The sheep stays inactive until ProgressStep40 activates it.
        _trash.Dispose();
        if (GameObject* bar = _sheep.animalProgressBar.Get())
            bar->SetActive(false);
        if (GameObject* arrow = _sheep.arrowStep40.Get())
            arrow->SetActive(false);
        PlaceFirstAnimal(_sheep.step20Position, FacesLeft, false);
        break;
    case 75:
        if (GameObject* animal = FirstAnimal())
        {
            // The sheep is placed but left inactive; DoneStep75 activates it again through
            // ShowAllAnimals.
            PlaceFirstAnimal(_sheep.step75Position, FacesLeft, false);
            if (auto* volume = animal->GetComponent<Animals::ControlVolumeComponent>())
                if (volume->Data())
                    volume->Data()->Volume.SetValue(_sheep.step75Volume);
        }
        break;
    default:
        break;
    }
}

void SheepTutorialController::PlaceFirstAnimal(Engine::Vec2 at, int direction, bool shown)
{
    GameObject* animal = FirstAnimal();
    if (!animal)
        return;
    Engine::Tweens::Kill(animal); // a walk still running from the step before ends here
    animal->GetTransform().SetPosition(at);
    if (auto* brain = animal->GetComponent<Animals::BrainComponent>())
        brain->SetVector(direction);
    animal->SetActive(shown);
}

void SheepTutorialController::DoneCurrentStep()
{
    if (!CurrentStep() || !FarmModel())
        return;
    // The step number is read before the base method runs, so the event carries the step being
    // finished.
    Engine::Services::Analytics().LogEvent("tutorial", {{"step", int64_t{FarmModel()->Tutorial.Value()}}});
    TutorialController::DoneCurrentStep();
}

void SheepTutorialController::SkipTutorial()
{
    // Dropped first, so that wool changes no longer drive the bar and arrow of a tutorial being
    // skipped.
    _trash.Dispose();
    if (auto* merge = _sheep.step70Component.Get())
        merge->GetGameObject()->SetActive(false);
    TutorialController::SkipTutorial();
    // Steps 40 and 75 leave the first sheep inactive, so a skip in the middle of them would
    // otherwise keep it hidden.
    ShowAllAnimals();
    Utils::Cameras::InterfaceState::Of(GetGameObject()->GetWorld()).Tutorial = false;
}

void SheepTutorialController::ShowAllAnimals()
{
    if (auto* spawner = _sheep.animalSpawner.Get())
        for (GameObject* animal : spawner->Animals())
            animal->SetActive(true);
}

// Shared by steps 10 and 50. The task check is told of the purchase even when no coins were taken,
// so a gift sheep counts towards a buying task too.
void SheepTutorialController::BuyFirstBreed()
{
    Model::Models::FarmModel* farm = FarmModel();
    auto* spawner = _sheep.animalSpawner.Get();
    if (!farm || !spawner)
        return;
    // A new farm may have no coins yet: the tutorial's sheep is then a gift, so nobody is stuck here.
    const uint64_t price = Utils::AnimalUtils::GetAnimalPrice(FirstBreed);
    if (farm->CheckEnoughMoney(price))
        farm->DecrementMoney(price, Model::Models::SoftOutcomePlace::buy_animal);
    spawner->Spawn(FirstBreed, true);
    if (auto* tasks = _sheep.checkTasks.Get())
        tasks->TryDoneTask(TaskType::BuyAnimal, FirstBreed, 1, -1);
}

void SheepTutorialController::DoneStep10()
{
    if (ShownStep() != 10)
        return;
    BuyFirstBreed();
    // Read after the purchase, since before it the list may have been empty. The walk ends at the
    // point where Prepare places the sheep for step 20.
    if (GameObject* animal = FirstAnimal())
    {
        Engine::Tweens::Kill(animal);
        Engine::Tweens::Move(animal, _sheep.step10Position, _sheep.walkSeconds);
        if (auto* brain = animal->GetComponent<Animals::BrainComponent>())
            brain->SetVector(FacesLeft);
    }
    DoneCurrentStep();
}

void SheepTutorialController::OpenSetTerritory(int x, int y)
{
    auto cell = Cell(x, y);
    if (!cell)
    {
        Engine::Log::Once("tutorial.cell", "the sheep farm has no cell the tutorial can set up");
        return;
    }
    if (auto* modals = Modals())
        modals->OpenModal(UI::Windows::Modals::SetTerritoryWindow, cell);
}

void SheepTutorialController::ProgressStep20()
{
    if (ShownStep() == 20)
        OpenSetTerritory(PastureColumn, LandRow);
}

// Sends the sheep to the new pasture and completes the step without waiting for it to arrive. It
// faces right while walking; on arrival it turns left and its SpawnWithDelayComponent, if it has
// one, is triggered.
void SheepTutorialController::DoneStep20()
{
    if (ShownStep() != 20)
        return;
    if (GameObject* animal = FirstAnimal())
    {
        Engine::Tweens::Kill(animal);
        // The callback runs seconds later, when the sheep may be gone, so it keeps a Ref and
        // checks it instead of using the raw pointer.
        Engine::Ref<GameObject> walker(animal);
        Engine::Tweens::Move(animal, _sheep.step20Position, _sheep.walkSeconds)
            .OnComplete(
                [walker]
                {
                    GameObject* arrived = walker.Get();
                    if (!arrived)
                        return;
                    if (auto* brain = arrived->GetComponent<Animals::BrainComponent>())
                        brain->SetVector(FacesLeft);
                    if (auto* hearts = arrived->GetComponentInChildren<SpawnWithDelayComponent>())
                        hearts->SpawnWithDelay();
                });
        if (auto* brain = animal->GetComponent<Animals::BrainComponent>())
            brain->SetVector(FacesRight);
    }
    DoneCurrentStep();
}

void SheepTutorialController::ProgressStep30()
{
    if (ShownStep() == 30)
        OpenSetTerritory(PondColumn, LandRow);
}

void SheepTutorialController::DoneStep30()
{
    if (ShownStep() == 30)
        DoneCurrentStep();
}

// Starts the wool growing from empty and follows it on the bar. With the default arrowVolume of
// 900, a value of 899 only updates the fill, while 900 shows the arrow, hides the bar and ends the
// subscription.
void SheepTutorialController::ProgressStep40()
{
    if (ShownStep() != 40)
        return;
    GameObject* animal = FirstAnimal();
    auto* volume = animal ? animal->GetComponent<Animals::ControlVolumeComponent>() : nullptr;
    if (!volume || !volume->Data())
        return;
    animal->SetActive(true);
    // Set before subscribing, because SubscribeAndInvoke calls the handler at once: a sheep
    // already at 900 or more would otherwise jump straight to the arrow.
    volume->Data()->Volume.SetValue(0);
    if (GameObject* bar = _sheep.animalProgressBar.Get())
        bar->SetActive(true);
    // Calling this twice must not leave two handlers driving the same bar.
    _trash.Dispose();
    auto data = volume->Data();
    _trash.Retain(data->Volume.SubscribeAndInvoke(
        [this, data](const int& value, const int&)
        {
            if (auto* fill = _sheep.animalBarImage.Get())
                fill->SetFillAmount(static_cast<float>(value) /
                                    static_cast<float>(Model::Data::AnimalData::FullVolume));
            if (value < _sheep.arrowVolume)
                return;
            if (GameObject* arrow = _sheep.arrowStep40.Get())
                arrow->SetActive(true);
            if (GameObject* bar = _sheep.animalProgressBar.Get())
                bar->SetActive(false);
            // Stop following once the handler has returned: the subscription is being called right now.
            Engine::Tweens::Delay(GetGameObject(), 0.0f, [this] { _trash.Dispose(); });
        }));
}

// Clears both markers, since the step can end with either the bar or the arrow showing.
void SheepTutorialController::DoneStep40()
{
    if (ShownStep() != 40)
        return;
    _trash.Dispose();
    if (GameObject* arrow = _sheep.arrowStep40.Get())
        arrow->SetActive(false);
    if (GameObject* bar = _sheep.animalProgressBar.Get())
        bar->SetActive(false);
    DoneCurrentStep();
}

void SheepTutorialController::DoneStep50()
{
    if (ShownStep() != 50)
        return;
    BuyFirstBreed();
    DoneCurrentStep();
}

void SheepTutorialController::DoneStep60()
{
    if (ShownStep() != 60)
        return;
    // With no current task there is no award to take, yet the step still completes, so the player
    // is not held here. The cast is there because GetCurrentTask gives a const task and TakeAward
    // needs a mutable one.
    if (auto* tasks = _sheep.checkTasks.Get())
        if (const auto* task = tasks->GetCurrentTask())
            tasks->TakeAward(const_cast<Model::Definitions::Tasks::Task&>(*task));
    DoneCurrentStep();
}

void SheepTutorialController::ProgressStep70()
{
    if (ShownStep() != 70)
        return;
    // The merge component counts towards bringing the overlay back only while the background is
    // hidden, so the overlay is hidden before the hand is activated.
    HideTutorial();
    if (auto* merge = _sheep.step70Component.Get())
        merge->GetGameObject()->SetActive(true);
}

void SheepTutorialController::DoneStep70()
{
    if (ShownStep() != 70)
        return;
    // Deactivating the object stops the hand's routine through OnDisable and keeps its timer from
    // calling ShowTutorial after the merge.
    if (auto* merge = _sheep.step70Component.Get())
        merge->GetGameObject()->SetActive(false);
    DoneCurrentStep();
}

void SheepTutorialController::DoneStep75()
{
    if (ShownStep() != 75)
        return;
    ShowAllAnimals();
    DoneCurrentStep();
}

void SheepTutorialController::ProgressStep80()
{
    // The overlay stays and points at the window's repository button once the window is up.
    if (ShownStep() == 80)
        OpenSetTerritory(RepositoryColumn, LandRow);
}

void SheepTutorialController::DoneStep90()
{
    if (ShownStep() != 90)
        return;
    // The collector component sits on the session's object, not on this one. If either is missing,
    // no collector is taken and the step still completes.
    if (Model::GameSession* session = GameSession())
        if (auto* collectors = session->GetGameObject()->GetComponent<Session::CollectorComponent>())
            collectors->TakeFreeCollector();
    if (GameObject* button = FindByPath(_sheep.collectorButton))
    {
        button->SetActive(true);
        if (auto* burst = button->GetComponentInChildren<Animations::BurstAnimation>())
            burst->StartAnimation(Animations::FlyingType::Star);
    }
    DoneCurrentStep();
}

} // namespace Orvelle::Components::Tutorial
