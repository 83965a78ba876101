/*
 * Looks the animation up on first use and keeps it, trying again on a later call if there was none
 * to set.
 */
#include "game/Components/Animals/DragStateComponent.h"

#include "engine/core/GameObject.h"
#include "game/Components/Animals/AnimalAnimationComponent.h"

namespace Orvelle::Components::Animals
{

void DragStateComponent::UpdateDragState(bool state)
{
    if (!_animator)
        _animator = GetGameObject()->GetComponent<AnimalAnimationComponent>();
    if (auto* animator = _animator.Get())
        animator->SetBool(DragKey, state);
}

} // namespace Orvelle::Components::Animals
