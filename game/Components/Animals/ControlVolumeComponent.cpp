/*
 * Ties an animal's object to its record: volume changes are passed on to listeners, and a harvest
 * by hand is carried out through the farm rules. Subscribe binds the record and must come first,
 * since ClearVolume does nothing without one. A harvest then reports its tasks and shows money or
 * diamonds, and a diamond animal may leave the farm, which destroys this object as the last step.
 */
#include "game/Components/Animals/ControlVolumeComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/Components/Animals/AnimalEffects.h"
#include "game/Components/Animals/AnimalSpawner.h"
#include "game/Components/Animals/IAnimalScene.h"
#include "game/Components/FarmSceneContext.h"
#include "game/Components/Session/Economy/CheckTaskComponent.h"
#include "game/Components/Tutorial/ITutorialHooks.h"
#include "game/Model/GameSession.h"
#include "game/Model/Models/FarmModel.h"
#include "game/Model/Models/FarmRules.h"

namespace Orvelle::Components::Animals
{

namespace
{
constexpr int SheepHarvestTutorial = 40;

// Without a main camera the world point is returned unchanged.
Engine::Vec2 ScreenPoint(Engine::Vec2 world)
{
    auto* camera = Engine::Camera::Main();
    return camera ? camera->WorldToScreenPoint(world) : world;
}
} // namespace

AnimalSpawner* ControlVolumeComponent::Spawner() const
{
    return FarmSceneContext::Of(GetGameObject()->GetWorld()).Animals();
}

// The old subscription is ended first, so a previous record can no longer reach this component.
// Passing null leaves it unbound.
void ControlVolumeComponent::Subscribe(std::shared_ptr<Model::Data::AnimalData> data)
{
    if (_trash)
        _trash->Dispose();
    _data = std::move(data);
    if (!_data)
        return;
    // The callback runs once during this call and reads _data, which is why the record is stored
    // beforehand.
    _trash = _data->Volume.SubscribeAndInvoke(
        [this](int value, int old)
        {
            _volume = value;
            OnVolumeUpdate.Invoke(value);
            // Reports only a drop from the full volume that was not made by hand, and not for type
            // 0. With a maximum of 10, going from 10 to 0 counts and 6 to 0 does not.
            if (value < old && old == _maxVolume && _data->Type() != 0 && !_handCollect)
                OnCollectedUpdate.Invoke(value);
            _handCollect = false;
        });
}

// The record is shared and can outlive this component, so the callback holding `this` must be cut
// off here.
void ControlVolumeComponent::OnDestroy()
{
    if (_trash)
        _trash->Dispose();
    _trash.reset();
}

void ControlVolumeComponent::ClearVolume()
{
    if (!CanTake() || !_data)
        return;
    auto* spawner = Spawner();
    auto* farm = spawner ? spawner->FarmModel() : nullptr;
    auto* session = spawner ? spawner->GameSession() : nullptr;
    auto* tasks = spawner ? spawner->CheckTasks() : nullptr;
    const auto data = _data; // the record outlives a diamond animal that leaves here
    const Engine::Vec2 screen = ScreenPoint(GetTransform().Position());
    if (farm && farm->Type == Model::FarmType::Sheep && farm->Tutorial.Value() == SheepHarvestTutorial)
        if (auto* hooks = GetGameObject()->GetWorld().State<Tutorial::TutorialHooks>().hooks)
            hooks->DoneStep40();

    // Raised before the harvest so that a volume change made during it is recognised as done by
    // hand. The callback lowers it again after one change.
    _handCollect = true;
    const auto harvest =
        Model::Models::FarmRules::HarvestByHand(farm, session ? &session->User() : nullptr, *data);
    if (tasks)
        for (const auto& report : harvest.tasks)
            tasks->TryDoneTask(report.type, report.state, report.count, report.currentProgress);
    // Breeds from 1 up pay money and end here; only the diamond animal goes on.
    if (data->Type() >= 1)
    {
        if (farm)
            spawner->Scene().CollectMoney(screen, farm->Type == Model::FarmType::Sheep
                                                      ? Animations::FlyingType::SheepMoney
                                                      : Animations::FlyingType::CowMoney);
        return;
    }
    if (spawner)
        spawner->Scene().CollectDiamonds(screen, harvest.diamonds);
    if (!harvest.animalLeaves)
        return;
    if (session && session->CaveTutor && session->ActiveFarm() == Model::FarmType::Sheep)
    {
        if (auto* hooks = GetGameObject()->GetWorld().State<Tutorial::TutorialHooks>().hooks)
            hooks->ShowAdditionalTutorial("cave3");
        // Cleared even when no hooks are installed, so the hint gets one chance.
        session->CaveTutor = false;
    }
    if (auto* effects = GetGameObject()->GetComponent<AnimalEffects>())
        effects->Spawn("firework");
    // Must precede Destroy, because the spawner reads the record through this component.
    if (spawner)
        spawner->RemoveFromList(GetGameObject());
    GetGameObject()->GetWorld().Destroy(GetGameObject());
}

} // namespace Orvelle::Components::Animals
