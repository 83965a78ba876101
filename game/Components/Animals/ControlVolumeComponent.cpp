#include "game/Components/Animals/ControlVolumeComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/Components/Animals/AnimalEffects.h"
#include "game/Components/Animals/AnimalSpawner.h"
#include "game/Components/Animals/IAnimalScene.h"
#include "game/Components/FarmSceneContext.h"
#include "game/Components/Session/Economy/CheckTaskComponent.h"
#include "game/Model/GameSession.h"
#include "game/Model/Models/FarmModel.h"
#include "game/Utils/SessionUtils.h"

#include <cstdint>

namespace Orvelle::Components::Animals
{

using Model::Definitions::Tasks::TaskType;

namespace
{
constexpr int SheepHarvestTutorial = 40;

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

void ControlVolumeComponent::Subscribe(std::shared_ptr<Model::Data::AnimalData> data)
{
    if (_trash)
        _trash->Dispose();
    _data = std::move(data);
    if (!_data)
        return;
    _trash = _data->Volume.SubscribeAndInvoke([this](int value, int old) {
        _volume = value;
        OnVolumeUpdate.Invoke(value);
        if (value < old && old == _maxVolume && _data->Type() != 0 && !_handCollect)
            OnCollectedUpdate.Invoke(value);
        _handCollect = false;
    });
}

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
        spawner->Scene().SheepTutorialStepDone(SheepHarvestTutorial);

    if (data->Type() >= 1)
    {
        if (tasks)
            tasks->TryDoneTask(TaskType::HandCollect, 0, 1, -1);
        if (farm)
        {
            const auto* breed = Utils::SessionUtils::GetAnimalSettings(farm->Type, data->Type());
            // A saved multiplier of zero or less counts as no boost.
            const uint64_t price = breed && breed->ResourcePrice > 0 ? static_cast<uint64_t>(breed->ResourcePrice) : 0;
            const uint64_t boost =
                farm->FeedBoostMultiply.Value() > 0 ? static_cast<uint64_t>(farm->FeedBoostMultiply.Value()) : 1;
            farm->IncrementMoney(price * boost, Model::Models::SoftIncomePlace::hand_collect);
            spawner->Scene().CollectMoney(screen, farm->Type == Model::FarmType::Sheep
                                                      ? Animations::FlyingType::SheepMoney
                                                      : Animations::FlyingType::CowMoney);
        }
    }
    else
    {
        if (tasks)
            tasks->TryDoneTask(TaskType::CollectDiamondsFromAnimal, 0, 1, -1);
        if (session)
            session->User().IncrementDiamonds(1, Model::Models::HardIncomePlace::diamond_animal);
        if (spawner)
            spawner->Scene().CollectDiamonds(screen, 1);
        if (data->IncrementAndCheckDiamonds())
        {
            if (session && session->CaveTutor && session->ActiveFarm() == Model::FarmType::Sheep)
            {
                spawner->Scene().ShowAdditionalTutorial("cave3");
                session->CaveTutor = false;
            }
            if (auto* effects = GetGameObject()->GetComponent<AnimalEffects>())
                effects->Spawn("firework");
            if (spawner)
                spawner->RemoveFromList(GetGameObject());
            GetGameObject()->GetWorld().Destroy(GetGameObject());
        }
    }
    _handCollect = true;
    data->Volume.SetValue(0);
}

} // namespace Orvelle::Components::Animals
