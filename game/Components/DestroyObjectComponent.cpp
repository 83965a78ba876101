/*
 * Resolves the reference at the moment of the call and has the object's own world destroy it.
 */
#include "game/Components/DestroyObjectComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Orvelle::Components
{

void DestroyObjectComponent::DestroyObject()
{
    if (Engine::GameObject* object = _objectToDestroy.Get())
        object->GetWorld().Destroy(object);
}

} // namespace Orvelle::Components
