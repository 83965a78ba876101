/*
 * Lets an entering collider's object through two filters, layer and then tag, before raising the
 * event.
 */
#include "game/Components/EnterTriggerComponent.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/Utils/ObjectExtensions.h"

namespace Orvelle::Components
{

void EnterTriggerComponent::OnTriggerEnter2D(Engine::Collider2D& other)
{
    Engine::GameObject* object = other.GetGameObject();
    if (!Utils::ObjectExtensions::IsInLayer(*object, _layer))
        return;
    // An empty tag switches this filter off, leaving the layer to decide.
    if (!_tag.empty() && !object->CompareTag(_tag))
        return;
    _action.Emit(object);
}

} // namespace Orvelle::Components
