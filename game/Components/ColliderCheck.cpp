/*
 * Asks the collider afresh at each contact event instead of counting who comes and goes, so when
 * one of two touching objects leaves, the flag stays true.
 */
#include "game/Components/ColliderCheck.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace Orvelle::Components
{

void ColliderCheck::Awake()
{
    _collider = GetGameObject()->GetComponent<Engine::Collider2D>();
}

void ColliderCheck::Refresh()
{
    // Without a collider the flag is simply false.
    _isTouchingLayer = _collider && _collider->IsTouchingLayers(_layer);
}

void ColliderCheck::OnTriggerStay2D(Engine::Collider2D&)
{
    Refresh();
}

void ColliderCheck::OnTriggerExit2D(Engine::Collider2D&)
{
    Refresh();
}

} // namespace Orvelle::Components
