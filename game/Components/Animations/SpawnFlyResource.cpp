/*
 * Hands the template name and the object's current position to SpawnUtils in Awake, keeping no
 * hold on the result.
 */
#include "game/Components/Animations/SpawnFlyResource.h"

#include "engine/core/GameObject.h"
#include "game/Utils/SpawnUtils.h"

namespace Orvelle::Components::Animations
{

void SpawnFlyResource::Awake()
{
    Utils::SpawnUtils::Spawn(GetGameObject()->GetWorld(), _template, GetTransform().Position());
}

} // namespace Orvelle::Components::Animations
