/*
 * Runs a looping hand demonstration for as long as this component is enabled. OnEnable starts the
 * Demonstrate coroutine, which puts the child object "Hand" at a start point, shows it and tweens
 * it to the pen. OnDisable stops the coroutine and the tween. Separately, Update counts time while
 * the overlay is hidden and asks the controller to show the step again.
 */
#include "game/Components/Tutorial/MergeAnimationComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/Components/Animals/AnimalSpawner.h"
#include "game/Components/Animals/BrainComponent.h"
#include "game/Components/Tutorial/SheepTutorialController.h"

namespace Orvelle::Components::Tutorial
{

using Engine::GameObject;

void MergeAnimationComponent::SetController(SheepTutorialController* controller)
{
    _settings.controller = controller;
}

GameObject* MergeAnimationComponent::Hand() const
{
    Engine::Transform* child = GetGameObject()->Find("Hand");
    return child ? child->GetGameObject() : nullptr;
}

GameObject* MergeAnimationComponent::Animal(int index) const
{
    auto* spawner = _settings.animalSpawner.Get();
    if (!spawner)
        return nullptr;
    const auto animals = spawner->Animals();
    return index < static_cast<int>(animals.size()) ? animals[static_cast<size_t>(index)] : nullptr;
}

bool MergeAnimationComponent::AnimalInPen(int index) const
{
    GameObject* animal = Animal(index);
    auto* brain = animal ? animal->GetComponent<Animals::BrainComponent>() : nullptr;
    return brain && brain->IsOnMerging();
}

void MergeAnimationComponent::OnEnable()
{
    _showTimer = 0.0f;
    _routine = StartRoutine(Demonstrate());
}

void MergeAnimationComponent::OnDisable()
{
    if (_routine)
        StopRoutine(_routine);
    _routine = {};
    if (GameObject* hand = Hand())
        Engine::Tweens::Kill(hand);
}

// Alternates between the first two sheep and passes over one already in the pen. With neither
// there the index runs 0, 1, 0, 1; with sheep 0 in the pen, index 0 becomes 1 and the next index
// is 0 again, so sheep 1 is shown each time. A missing second sheep gives the fixed point.
Engine::Vec2 MergeAnimationComponent::StartPoint()
{
    auto* controller = _settings.controller.Get();
    if (!controller || controller->BackgroundIsActive() || !_settings.worldToCanvas)
        return _settings.startPosition;
    int index = _animalIndex;
    if (AnimalInPen(index))
        index = 1 - index;
    _animalIndex = 1 - index;
    GameObject* animal = Animal(index);
    if (!animal)
        return _settings.startPosition;
    return _settings.worldToCanvas(animal->GetTransform().Position()).value_or(_settings.startPosition);
}

Engine::Routine MergeAnimationComponent::Demonstrate()
{
    for (;;)
    {
        co_await Engine::Wait(_settings.startPause);
        GameObject* hand = Hand();
        if (!hand)
            co_return;
        hand->GetTransform().SetPosition(StartPoint());
        hand->SetActive(true);
        co_await Engine::Wait(_settings.startPause);
        std::optional<Engine::Vec2> pen = _settings.penPosition ? _settings.penPosition() : std::nullopt;
        // If the conversion yields no point, pen becomes empty and the hand stays put for this
        // round.
        if (pen && _settings.worldToCanvas)
            pen = _settings.worldToCanvas(*pen);
        // Looked up again because the hand may have gone during the wait.
        hand = Hand();
        if (!hand)
            co_return;
        if (pen)
        {
            Engine::Tweens::Kill(hand);
            Engine::Tweens::Move(hand, *pen, _settings.moveSeconds);
        }
        co_await Engine::Wait(_settings.moveSeconds);
    }
}

void MergeAnimationComponent::Update()
{
    auto* controller = _settings.controller.Get();
    if (!controller || controller->BackgroundIsActive())
        return;
    _showTimer += GetGameObject()->GetWorld().DeltaTime();
    if (_showTimer <= _settings.showAgainSeconds)
        return;
    // Reset before the pen check, so a sheep found there also earns a full new wait.
    _showTimer = 0.0f;
    if (!AnimalInPen(0) && !AnimalInPen(1))
        controller->ShowTutorial();
}

} // namespace Orvelle::Components::Tutorial
