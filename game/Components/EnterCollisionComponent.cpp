/*
 * Filters new collisions by tag; one that carries no object is dropped before its tag is read.
 */
#include "game/Components/EnterCollisionComponent.h"

#include "engine/core/GameObject.h"

namespace Orvelle::Components
{

void EnterCollisionComponent::OnCollisionEnter2D(const Engine::Collision2D& collision)
{
    if (collision.gameObject && collision.gameObject->CompareTag(_tag))
        _action.Emit(collision.gameObject);
}

} // namespace Orvelle::Components
