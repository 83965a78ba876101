/*
 * Shows one of two mark objects, chosen by the facing side, while produce can be taken, and hides
 * both otherwise.
 */
#include "game/Components/Animals/StatusComponent.h"

#include "game/Components/Animals/BrainComponent.h"
#include "game/Components/Animals/ControlVolumeComponent.h"

namespace Orvelle::Components::Animals
{

void StatusComponent::Start()
{
    _brainComponent = GetGameObject()->GetComponent<BrainComponent>();
    _volumeComponent = GetGameObject()->GetComponent<ControlVolumeComponent>();
}

void StatusComponent::Update()
{
    // Without a volume component neither mark shows; without a brain the right one is used.
    const bool ready = _volumeComponent && _volumeComponent->CanTake();
    const bool left = _brainComponent && _brainComponent->IsLeftSide();
    // SetActive is called only when the state has to change.
    if (auto* l = _left.Get(); l && l->ActiveSelf() != (ready && left))
        l->SetActive(ready && left);
    if (auto* r = _right.Get(); r && r->ActiveSelf() != (ready && !left))
        r->SetActive(ready && !left);
}

} // namespace Orvelle::Components::Animals
