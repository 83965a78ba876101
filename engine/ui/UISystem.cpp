#include "engine/ui/UISystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Orvelle::Engine
{

namespace
{
void LayoutTree(GameObject* o, float dt)
{
    if (!o->ActiveInHierarchy())
        return;
    if (auto* rt = o->GetComponent<RectTransform>())
        rt->FollowAnchors();
    if (auto* row = o->GetComponent<HorizontalLayoutGroup>(); row && row->Enabled())
        row->Layout();
    o->ForEachComponent<Graphic>([dt](Graphic* g) { g->AdvanceTint(dt); });
    for (Transform* child : o->GetTransform().Children())
        LayoutTree(child->GetGameObject(), dt);
}

void DrawTree(GameObject* o, DrawContext& context, const Canvas& canvas, float alpha)
{
    if (!o->ActiveInHierarchy())
        return;
    o->ForEachComponent<CanvasGroup>(
        [&alpha](CanvasGroup* group)
        {
            if (group->Enabled())
                alpha *= group->Alpha();
        });
    if (alpha <= 0.0f)
        return;
    o->ForEachComponent<Graphic>(
        [&](Graphic* g)
        {
            if (g->Enabled())
                g->Draw(context, canvas, alpha);
        });
    for (Transform* child : o->GetTransform().Children())
        DrawTree(child->GetGameObject(), context, canvas, alpha);
}

// Topmost first: children after their parent are drawn over it, so walk them backwards.
Graphic* HitTree(GameObject* o, Vec2 canvasPoint, bool allowed)
{
    if (!o->ActiveInHierarchy())
        return nullptr;
    for (auto* group : o->GetComponents<CanvasGroup>())
        if (group->Enabled() && !group->BlocksRaycasts())
            allowed = false;
    auto& children = o->GetTransform().Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (Graphic* g = HitTree((*it)->GetGameObject(), canvasPoint, allowed))
            return g;
    if (!allowed)
        return nullptr;
    auto graphics = o->GetComponents<Graphic>();
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it)
        if ((*it)->Enabled() && (*it)->RaycastTarget() && (*it)->Contains(canvasPoint))
            return *it;
    return nullptr;
}

// The enabled canvases in drawing order, in a list kept from frame to frame (a fresh one when a layout
// lays out again from inside a layout).
struct SortedCanvases
{
    static inline thread_local std::vector<Canvas*> kept;
    static inline thread_local int users = 0;
    std::vector<Canvas*> own;
    std::vector<Canvas*>& list;
    SortedCanvases() : list(users++ == 0 ? kept : own) { Canvas::AllEnabledSorted(list); }
    ~SortedCanvases() { --users; }
    SortedCanvases(const SortedCanvases&) = delete;
    SortedCanvases& operator=(const SortedCanvases&) = delete;
};

bool IsRootCanvas(Canvas* c)
{
    for (Transform* p = c->GetTransform().Parent(); p; p = p->Parent())
        if (p->GetGameObject()->GetComponent<Canvas>())
            return false;
    return true;
}
} // namespace

void UISystem::LayoutAll(float dt)
{
    SortedCanvases canvases;
    for (Canvas* c : canvases.list)
        if (IsRootCanvas(c))
            LayoutTree(c->GetGameObject(), dt);
}

void UISystem::PreFrame(World& world)
{
    LayoutAll(world.UnscaledDeltaTime());
}

void UISystem::DrawOverlay(DrawContext& context)
{
    LayoutAll(0);
    SortedCanvases canvases;
    for (Canvas* c : canvases.list)
        if (IsRootCanvas(c))
            DrawTree(c->GetGameObject(), context, *c, 1.0f);
}

Graphic* UISystem::RaycastGraphic(Vec2 screenPoint)
{
    auto canvases = Canvas::AllEnabledSorted();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (IsRootCanvas(*it))
            if (Graphic* g = HitTree((*it)->GetGameObject(), (*it)->ScreenToCanvasPoint(screenPoint), true))
                return g;
    return nullptr;
}

GameObject* UISystem::Raycast(Vec2 screenPoint)
{
    Graphic* g = RaycastGraphic(screenPoint);
    return g ? g->GetGameObject() : nullptr;
}

} // namespace Orvelle::Engine
