/*
 * Checks the child count at each update and destroys its own object at zero, even if it never had
 * children.
 */
#include "game/Components/Animations/FireworkChildrenComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Orvelle::Components::Animations
{

void FireworkChildrenComponent::Update()
{
    if (GetTransform().ChildCount() == 0)
        GetGameObject()->GetWorld().Destroy(GetGameObject());
}

} // namespace Orvelle::Components::Animations
