/*
 * Answers opacity, raycast and interaction questions for an object by walking from it up through
 * its ancestors' groups. With no enabled group on the way, the answers are 1, true and true.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace Orvelle::Engine
{

namespace
{
// The enabled groups from the object up to its root, until f says stop; nothing collected on the way.
template <class F> void ForGroups(const GameObject* o, F f)
{
    bool going = true;
    for (; o && going; o = o->GetTransform().Parent() ? o->GetTransform().Parent()->GetGameObject() : nullptr)
        o->ForEachComponent<CanvasGroup>(
            [&](const CanvasGroup* g)
            {
                // The flag is tested again here because several groups on one object are visited
                // even after f has said stop.
                if (going && g->Enabled())
                    going = f(*g);
            });
}
} // namespace

float CanvasGroup::AlphaAt(const GameObject* object)
{
    float a = 1;
    ForGroups(object,
              [&](const CanvasGroup& g)
              {
                  a *= g.Alpha();
                  return true;
              });
    return a;
}

bool CanvasGroup::RaycastsAllowedAt(const GameObject* object)
{
    bool ok = true;
    // The assignment keeps the answer and also returns it, so the first refusal ends the walk.
    ForGroups(object, [&](const CanvasGroup& g) { return ok = g.BlocksRaycasts(); });
    return ok;
}

bool CanvasGroup::InteractableAt(const GameObject* object)
{
    bool ok = true;
    ForGroups(object, [&](const CanvasGroup& g) { return ok = g.Interactable(); });
    return ok;
}

} // namespace Orvelle::Engine
