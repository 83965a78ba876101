/*
 * Runs the later tutorials one step at a time. Update watches for the condition of a step,
 * ShowTutorial puts the step on screen over the background, and the Done methods end it, setting
 * the user's flag where a tutorial must not start again. Delayed steps wait in a single slot
 * filled by Schedule, which is how cave1 leads to cave2 and boost1 to boost2. The shared Tutorial
 * flag is raised while a step is shown and holds back the condition checks.
 */
#include "game/Components/Tutorial/AdditionalTutorialController.h"
#include "game/Components/Session/SessionStartComponent.h"
#include "game/Utils/Cameras/InterfaceState.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Components/Animals/AnimalSpawner.h"
#include "game/Components/Animals/BrainComponent.h"
#include "game/Components/Session/Economy/BalanceComponent.h"
#include "game/Components/Session/Economy/CollectorComponent.h"
#include "game/Model/GameSession.h"
#include "game/Model/Models/FarmModel.h"
#include "game/Model/Models/UserModel.h"
#include "game/UI/Windows/ModalController.h"
#include "game/Utils/Cameras/CameraController.h"
#include "game/Utils/Cameras/FollowPointController.h"

namespace Orvelle::Components::Tutorial
{

using Engine::GameObject;
using Utils::Cameras::CameraController;

namespace
{
// The shop's tab of boosts (the shop numbers its tabs diamonds, coins, animals, boosts).
constexpr int ShopBoostTab = 3;
constexpr int DiamondBreed = 0;
constexpr int DiamondAnimalDirection = 2; // faces left

std::shared_ptr<Model::Data::AnimalData> FirstDiamondRecord(Model::Models::FarmModel& farm)
{
    for (const auto& animal : farm.Animals())
        if (animal->Type() == DiamondBreed)
            return animal;
    return nullptr;
}
} // namespace

Model::GameSession* AdditionalTutorialController::Session()
{
    // The session is kept only once it has loaded. Until then each call searches again and returns
    // null, which also keeps Update idle.
    if (!_gameSession)
        if (Model::GameSession* session = Model::GameSession::Find(GetGameObject()->GetWorld()))
            if (session->IsLoad())
                _gameSession = session;
    return _gameSession.Get();
}

Session::CollectorComponent* AdditionalTutorialController::Collectors()
{
    Model::GameSession* session = Session();
    return session ? session->GetGameObject()->GetComponent<Session::CollectorComponent>() : nullptr;
}

bool AdditionalTutorialController::BackgroundShown() const
{
    const GameObject* background = _settings.background.Get();
    return background && background->ActiveSelf();
}

void AdditionalTutorialController::Schedule(const std::string& id, float seconds)
{
    // Asking again for the step that is waiting does not restart its countdown. A different id
    // replaces both the waiting step and its time, as there is one slot.
    if (_scheduled == id || CurrentId() == id)
        return;
    _scheduled = id;
    _scheduledIn = seconds;
}

void AdditionalTutorialController::Update()
{
    Model::GameSession* session = Session();
    if (!session)
        return;
    // A step asked for later comes over whatever holds the screen ("boost2" over the shop).
    if (!_scheduled.empty())
    {
        _scheduledIn -= GetGameObject()->GetWorld().DeltaTime();
        if (_scheduledIn <= 0.0f)
        {
            // The id is taken out of the slot so that the step fires once; left there, it would be
            // asked for again each frame and keep the checks below from running.
            const std::string id = std::exchange(_scheduled, std::string());
            ShowTutorial(id);
        }
        // While a step waits, no other condition is looked at, and the collector timer stands
        // still.
        return;
    }
    if (Utils::Cameras::InterfaceState::Of(GetGameObject()->GetWorld()).Modal ||
        Utils::Cameras::InterfaceState::Of(GetGameObject()->GetWorld()).Tutorial ||
        Utils::Cameras::InterfaceState::Of(GetGameObject()->GetWorld()).ProgressAnimation)
        return;

    Model::Models::FarmModel& sheep = session->SheepFarm();
    auto& flags = session->User().Tutorials;
    if (sheep.TutorialCompleted() && !flags.Collector && !BackgroundShown() && sheep.Collector.Value() <= 0)
    {
        // The timer only grows while the farm stands without collectors, and is never reset.
        _collectorTimer += GetGameObject()->GetWorld().DeltaTime();
        // The user's flag is set in DoneCollectorTutorial. If the step is hidden in another way
        // and there are still no collectors, the timer is already past the delay and the step
        // returns.
        if (_collectorTimer >= _settings.collectorDelay)
        {
            ShowTutorial("collector");
            return;
        }
    }
    const auto* balanceComponent = ::Orvelle::Components::Session::SessionStartComponent::BalanceOf(session);
    const auto* balance = balanceComponent ? balanceComponent->SheepFarm() : nullptr;
    if (sheep.TutorialCompleted() && !flags.Balance && !BackgroundShown() && balance &&
        balance->Alarm.Value())
    {
        ShowTutorial("balance");
        return;
    }
    // The chapter must match exactly, so a farm that has moved past it no longer starts this
    // tutorial.
    if (!flags.Cave && !session->CaveTutor && sheep.Part.Value() == _settings.caveChapter)
    {
        CloseModals();
        Schedule("cave1", _settings.caveDelay);
        // Leaving here keeps the boost check from overwriting the cave step in the single slot if
        // both chapters are the same.
        return;
    }
    if (!flags.Boost && sheep.Part.Value() == _settings.boostChapter)
        Schedule("boost1", _settings.boostDelay);
}

void AdditionalTutorialController::ShowTutorial(const std::string& id)
{
    if (_currentStep && _currentStep->Id() == id)
        return; // already on screen
    const AdditionalTutorialStep* found = nullptr;
    for (const AdditionalTutorialStep& step : _settings.steps)
        if (step.Id() == id)
        {
            found = &step;
            break;
        }
    // The step boost2 belongs over the shop that DoneBoostTutor1 opened, so the windows stay open
    // for it. For other ids they close even when no such step is found.
    if (id != "boost2")
        CloseModals();
    if (!found)
        return;
    // A step that takes over from another hides just the old object; the background stays up for
    // the new one.
    if (_currentStep)
        if (GameObject* previous = _currentStep->Object())
            previous->SetActive(false);
    _currentStep = *found;
    // Sets the scene before the step's object is switched on.
    Prepare(id);
    Utils::Cameras::InterfaceState::Of(GetGameObject()->GetWorld()).Tutorial = true;
    if (GameObject* object = _currentStep->Object())
        object->SetActive(true);
    if (GameObject* background = _settings.background.Get())
    {
        background->SetActive(true);
        if (auto* group = background->GetComponent<Engine::CanvasGroup>())
        {
            // A fade still running on the group is ended first, so that two fades do not drive the
            // same alpha.
            Engine::Tweens::Kill(group);
            Engine::Tweens::Fade(group, 1.0f, 0.3f);
        }
    }
}

void AdditionalTutorialController::Prepare(const std::string& id)
{
    if (id == "cave1")
    {
        if (auto* follow = _settings.followPoint.Get())
            follow->ScrollToY(0.0f);
    }
    else if (id == "cave2")
    {
        Model::GameSession* session = Session();
        auto* spawner = _settings.animalSpawner.Get();
        // Without a session or a spawner the step is still shown, only with no animal prepared for
        // it.
        if (!session || !spawner)
            return;
        for (GameObject* animal : spawner->Animals())
        {
            auto* brain = animal->GetComponent<Animals::BrainComponent>();
            if (!brain || brain->Type() != DiamondBreed)
                continue;
            // Remembered for DoneCaveTutor2, which shows this animal again and turns it. The first
            // animal of the breed is taken.
            _diamondAnimal = animal;
            animal->GetTransform().SetPosition(_settings.cave2Position);
            if (auto record = FirstDiamondRecord(session->SheepFarm()))
                record->Volume.SetValue(Model::Data::AnimalData::FullVolume);
            // The animal is already in its place but stays hidden while the step is read.
            animal->SetActive(false);
            break;
        }
    }
}

void AdditionalTutorialController::HideTutorial()
{
    Utils::Cameras::InterfaceState::Of(GetGameObject()->GetWorld()).Tutorial = false;
    if (GameObject* background = _settings.background.Get())
    {
        if (auto* group = background->GetComponent<Engine::CanvasGroup>())
        {
            // The background goes at once, without a fade. A fade still running would raise the
            // alpha again, and the next step needs to fade in from 0.
            Engine::Tweens::Kill(group);
            group->SetAlpha(0.0f);
        }
        background->SetActive(false);
    }
    if (_currentStep)
        if (GameObject* object = _currentStep->Object())
            object->SetActive(false);
    // Cleared last, as the object to hide is reached through it. Once it is empty, the same step
    // can be shown again.
    _currentStep.reset();
}

void AdditionalTutorialController::CloseModals()
{
    if (auto* modals = _settings.modalController.Get())
        modals->CloseModals();
}

void AdditionalTutorialController::DoneCollectorTutorial()
{
    if (auto* collectors = Collectors())
        collectors->TakeFreeCollector();
    // Has to be set by the time the step is hidden, because hiding lowers the Tutorial flag and
    // lets Update check the conditions again.
    if (Model::GameSession* session = Session())
        session->User().Tutorials.Collector = true;
    HideTutorial();
}

void AdditionalTutorialController::DoneBalanceTutorial()
{
    // Without this, an alarm that is still on would bring the step straight back.
    if (Model::GameSession* session = Session())
        session->User().Tutorials.Balance = true;
    HideTutorial();
}

void AdditionalTutorialController::DoneCaveTutor1()
{
    Model::GameSession* session = Session();
    if (session)
    {
        session->User().Tutorials.Cave = true;
        session->CaveTutor = true;
        session->SheepFarm().ResetDiamondAnimalTime();
    }
    // The animal is spawned before its record is looked up, as the farm may hold none of this
    // breed until then.
    if (auto* spawner = _settings.animalSpawner.Get())
        spawner->Spawn(DiamondBreed, true);
    // The gift counts as one diamond given: it has two left to give.
    if (session)
        if (auto record = FirstDiamondRecord(session->SheepFarm()))
            record->IncrementAndCheckDiamonds();
    HideTutorial();
    CloseModals();
    // The step cave2 looks for an animal of the breed spawned above, so it has to follow that
    // spawn.
    Schedule("cave2", _settings.caveDelay);
}

void AdditionalTutorialController::DoneCaveTutor2()
{
    HideTutorial();
    // Empty if cave2 found no animal to prepare; the step then just closes.
    if (GameObject* animal = _diamondAnimal.Get())
    {
        animal->SetActive(true);
        if (auto* brain = animal->GetComponent<Animals::BrainComponent>())
            brain->SetVector(DiamondAnimalDirection);
    }
}

void AdditionalTutorialController::DoneCaveTutor3()
{
    HideTutorial();
}

void AdditionalTutorialController::DoneBoostTutor1()
{
    HideTutorial();
    if (Model::GameSession* session = Session())
        session->User().Tutorials.Boost = true;
    if (auto* modals = _settings.modalController.Get())
        modals->OpenModal(UI::Windows::Modals::ShopWindow, static_cast<UI::Windows::ShopTabs>(ShopBoostTab));
    // The countdown runs even with the shop open, because Update serves the slot before it tests
    // for a window.
    Schedule("boost2", _settings.boostShopDelay);
}

void AdditionalTutorialController::DoneBoostTutor2()
{
    HideTutorial();
}

} // namespace Orvelle::Components::Tutorial
