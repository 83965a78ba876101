/*
 * Two independent cooldowns drive the marks: one for the feed boost, one for the grass or water
 * shortage. Update restarts a cooldown after its attempt whether or not a mark appeared, so a
 * refused attempt waits a full period before the next. Both attempts look up the farm through the
 * spawner, choose a mark string, and end in the same step, which picks a random animal and passes
 * the string to its effects.
 */
#include "game/Components/Animals/AnimalHeartSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/system/Random.h"
#include "game/Components/Animals/AnimalEffects.h"
#include "game/Components/Animals/AnimalSpawner.h"
#include "game/Components/Session/Economy/BalanceComponent.h"
#include "game/Components/Session/Economy/FarmBalance.h"
#include "game/Components/Session/SessionStartComponent.h"
#include "game/Model/GameSession.h"
#include "game/Model/Models/FarmModel.h"

namespace Orvelle::Components::Animals
{

void AnimalHeartSpawner::Start()
{
    _heartCooldown = Utils::Cooldown(_settings.heartCooldown);
    _balanceCooldown = Utils::Cooldown(_settings.balanceCooldown);
    _heartCooldown.Reset();
    _balanceCooldown.Reset();
}

void AnimalHeartSpawner::Update()
{
    if (_heartCooldown.IsReady())
    {
        ShowBoostMark();
        _heartCooldown.Reset();
    }
    if (_balanceCooldown.IsReady())
    {
        ShowShortageMark();
        _balanceCooldown.Reset();
    }
}

// Runs at the head of both attempts because the session or its balance may not be there yet. What
// was found is kept; what is still null is looked up again next time.
void AnimalHeartSpawner::TakeFarm()
{
    auto* spawner = _settings.spawner.Get();
    if (!spawner)
        return;
    if (!_farmModel)
        _farmModel = spawner->FarmModel();
    if (!_farmBalance)
        if (auto* session = spawner->GameSession())
            if (auto* start = Session::SessionStartComponent::Of(*session); start && start->Balance())
                _farmBalance = start->Balance()->Farm(session->ActiveFarm());
}

bool AnimalHeartSpawner::ShowBoostMark()
{
    TakeFarm();
    if (!_farmModel)
        return false;
    const int multiply = _farmModel->FeedBoostMultiply.Value();
    if (multiply == 1 || !_farmModel->TutorialCompleted())
        return false;
    // The list starts at multiplier 2: a value of 2 gives index 0 and 4 gives index 2. Zero gives
    // -2 and is refused, as is 5 when the list has three entries.
    const int index = multiply - 2;
    if (index < 0 || index >= static_cast<int>(_settings.multiplies.size()))
        return false;
    return ShowOverRandomAnimal(_settings.multiplies[static_cast<size_t>(index)]);
}

bool AnimalHeartSpawner::ShowShortageMark()
{
    TakeFarm();
    if (!_farmBalance || !_farmModel)
        return false;
    if (!_farmBalance->Alarm.Value() || !_farmModel->TutorialCompleted())
        return false;
    // When both are short a random draw decides. If the alarm is on but neither flag is set, the
    // grass mark is used.
    const bool grass = _farmBalance->NotEnoughtGrass.Value();
    const bool water = _farmBalance->NotEnoughtWater.Value();
    const std::string* mark = nullptr;
    if (grass && water)
        mark = Engine::Random::Range(0, 2) == 0 ? &_settings.grassMark : &_settings.waterMark;
    else
        mark = water ? &_settings.waterMark : &_settings.grassMark;
    return ShowOverRandomAnimal(*mark);
}

bool AnimalHeartSpawner::ShowOverRandomAnimal(const std::string& mark)
{
    auto* spawner = _settings.spawner.Get();
    if (!spawner || mark.empty())
        return false;
    spawner->CollectAnimals(_herd);
    if (_herd.empty())
        return false;
    auto* animal = _herd[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(_herd.size())))];
    // Clearing drops the raw pointers, so none outlives its animal here, while the vector keeps
    // its capacity.
    _herd.clear();
    auto* effects = animal->GetComponent<AnimalEffects>();
    return effects && effects->SpawnMark(mark) != nullptr;
}

} // namespace Orvelle::Components::Animals
