/*
 * Turns a screen point into a world point through the main camera and keeps, of the objects found
 * there, the one ranked highest in drawing order. With physics, any active object with a collider
 * at the point is a candidate, whether or not it handles pointer events; without it,
 * HandlesPointer filters the sprites. With no main camera, nothing is hit.
 */
#include "engine/input/WorldRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/PointerHandlers.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

#include <tuple>

namespace Orvelle::Engine
{

namespace
{
// Enter and exit handlers do not count here, so a sprite with nothing else is passed over.
bool HasHandler(const GameObject* o)
{
    for (auto& c : o->Components())
    {
        Component* p = c.get();
        if (ComponentCast<IPointerDownHandler>(p) || ComponentCast<IPointerUpHandler>(p) ||
            ComponentCast<IPointerClickHandler>(p) || ComponentCast<IBeginDragHandler>(p) ||
            ComponentCast<IDragHandler>(p) || ComponentCast<IEndDragHandler>(p))
            return true;
    }
    return false;
}

// Drawing rank of an object: its own sprite, else the first in its children.
std::tuple<int, int, uint64_t> Rank(const GameObject* o)
{
    auto* s = o->GetComponentInChildren<SpriteRenderer>();
    // With no sprite to rank by, layer -1 puts the object below sprites on layer 0 and up.
    if (!s)
        return {-1, 0, 0};
    return {s->SortingLayerIndex(), s->SortingOrder(), s->Sequence()};
}
} // namespace

bool WorldRaycaster::HandlesPointer(const GameObject* object)
{
    for (const GameObject* o = object; o;
         o = o->GetTransform().Parent() ? o->GetTransform().Parent()->GetGameObject() : nullptr)
        if (HasHandler(o))
            return true;
    return false;
}

GameObject* WorldRaycaster::Raycast(Vec2 screenPoint)
{
    Camera* camera = Camera::Main();
    if (!camera)
        return nullptr;
    Vec2 p = camera->ScreenToWorldPoint(screenPoint);
    GameObject* best = nullptr;
    std::tuple<int, int, uint64_t> bestRank{};
    auto consider = [&](GameObject* o)
    {
        auto rank = Rank(o);
        // Tuples compare left to right: (2, 5, 9) beats (2, 4, 50). On equal ranks the later
        // candidate wins.
        if (!best || rank >= bestRank)
        {
            best = o;
            bestRank = rank;
        }
    };
    if (PhysicsSystem* physics = PhysicsSystem::Of(_world))
    {
        for (Collider2D* c : physics->OverlapPointAll(p))
            if (c->GetGameObject()->ActiveInHierarchy())
                consider(c->GetGameObject());
        // Returned even when null: a World with physics never falls back to the sprites.
        return best;
    }
    for (SpriteRenderer* s : SpriteRenderer::AllEnabled())
        if (s->GetGameObject()->ActiveInHierarchy() && s->Bounds().Contains(p) &&
            HandlesPointer(s->GetGameObject()))
            consider(s->GetGameObject());
    return best;
}

} // namespace Orvelle::Engine
