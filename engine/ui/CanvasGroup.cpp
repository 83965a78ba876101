#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace Orvelle::Engine
{

namespace
{
template <class F> void ForGroups(const GameObject* o, F f)
{
    for (; o; o = o->GetTransform().Parent() ? o->GetTransform().Parent()->GetGameObject() : nullptr)
        for (auto* g : o->GetComponents<CanvasGroup>())
            if (g->Enabled())
                if (!f(*g))
                    return;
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
