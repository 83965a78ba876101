/*
 * Walks the object trees under the root canvases to lay them out, draw them and find the graphic
 * under a point. PreFrame lays out with the frame's time, and DrawOverlay lays out once more
 * before drawing. Raycasts walk in the reverse of drawing order and do no layout themselves, so
 * they see the positions of the last one. While frozen, they run down a target list built by the
 * first ray.
 */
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
    // The object's own rectangle is settled before its row is arranged, and both before the
    // children, whose anchors depend on it.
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
    // Groups come before graphics, so a group also fades the graphics on its own object.
    o->ForEachComponent<CanvasGroup>(
        [&alpha](CanvasGroup* group)
        {
            if (group->Enabled())
                alpha *= group->Alpha();
        });
    // Zero times any deeper group's alpha stays zero, so the whole branch can be skipped.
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

// A branch that is off, or under a group that lets raycasts through, holds no target at all.
bool HoldsTargets(GameObject* o)
{
    if (!o->ActiveInHierarchy())
        return false;
    bool allowed = true;
    o->ForEachComponent<CanvasGroup>(
        [&allowed](CanvasGroup* group)
        {
            // One enabled group that lets raycasts through is enough to rule out the branch; its
            // alpha plays no part.
            if (group->Enabled() && !group->BlocksRaycasts())
                allowed = false;
        });
    return allowed;
}

// Topmost first: children after their parent are drawn over it, so walk them backwards.
Graphic* HitTree(GameObject* o, Vec2 canvasPoint)
{
    if (!HoldsTargets(o))
        return nullptr;
    auto& children = o->GetTransform().Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (Graphic* g = HitTree((*it)->GetGameObject(), canvasPoint))
            return g;
    // Reached when no child was hit. Children are tried even if the point lies outside this
    // object, since they may stick out of it.
    Graphic* hit = nullptr;
    o->ForEachComponentReversed<Graphic>(
        [&](Graphic* g)
        {
            // The visit continues after a hit, so the check on hit keeps the first one found, the
            // last drawn.
            if (!hit && g->Enabled() && g->RaycastTarget() && g->Contains(canvasPoint))
                hit = g;
        });
    return hit;
}

// The targets HitTree would try, in the order it tries them.
void ListTargets(GameObject* o, std::vector<Graphic*>& out)
{
    // Keep these conditions and this order in step with HitTree, or frozen and live raycasts will
    // disagree.
    if (!HoldsTargets(o))
        return;
    auto& children = o->GetTransform().Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        ListTargets((*it)->GetGameObject(), out);
    o->ForEachComponentReversed<Graphic>(
        [&out](Graphic* g)
        {
            if (g->Enabled() && g->RaycastTarget())
                out.push_back(g);
        });
}

// The enabled canvases in drawing order, in a list kept from frame to frame (a fresh one when a layout
// lays out again from inside a layout).
struct SortedCanvases
{
    static inline thread_local std::vector<Canvas*> kept;
    static inline thread_local int users = 0;
    std::vector<Canvas*> own;
    std::vector<Canvas*>& list;
    // The outermost user finds 0 and takes the kept list; one nested inside it finds 1 and fills
    // its own, so the list being iterated outside is not overwritten.
    SortedCanvases() : list(users++ == 0 ? kept : own) { Canvas::AllEnabledSorted(list); }
    ~SortedCanvases() { --users; }
    // A copy would lower the user count on destruction without having raised it.
    SortedCanvases(const SortedCanvases&) = delete;
    SortedCanvases& operator=(const SortedCanvases&) = delete;
};

bool IsRootCanvas(Canvas* c)
{
    // A nested canvas is reached through its root's tree; counting it as a root too would lay it
    // out and draw it twice.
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
    // Picks up changes made since PreFrame. The time is 0 because PreFrame has already given the
    // tints this frame's time.
    LayoutAll(0);
    SortedCanvases canvases;
    for (Canvas* c : canvases.list)
        if (IsRootCanvas(c))
            DrawTree(c->GetGameObject(), context, *c, 1.0f);
}

Graphic* UISystem::RaycastGraphic(Vec2 screenPoint)
{
    SortedCanvases canvases;
    for (auto it = canvases.list.rbegin(); it != canvases.list.rend(); ++it)
        if (IsRootCanvas(*it))
            if (Graphic* g = HitTree((*it)->GetGameObject(), (*it)->ScreenToCanvasPoint(screenPoint)))
                return g;
    return nullptr;
}

GameObject* UISystem::Raycast(Vec2 screenPoint)
{
    Graphic* g = _frozen ? RaycastFrozen(screenPoint) : RaycastGraphic(screenPoint);
    return g ? g->GetGameObject() : nullptr;
}

void UISystem::Freeze(bool frozen)
{
    _frozen = frozen;
    RectTransform::FreezeSizes(frozen);
    // Both freezing and unfreezing drop the list. It holds plain pointers, so listed graphics and
    // canvases must live until the next call.
    _listed = false;
    _canvases.clear();
    _targets.clear();
}

Graphic* UISystem::RaycastFrozen(Vec2 screenPoint)
{
    if (!_listed)
    {
        SortedCanvases canvases;
        for (auto it = canvases.list.rbegin(); it != canvases.list.rend(); ++it)
            if (IsRootCanvas(*it))
            {
                ListTargets((*it)->GetGameObject(), _targets);
                // Ends are running totals: canvases with 3, 0 and 2 targets get 3, 3 and 5.
                _canvases.push_back({*it, _targets.size()});
            }
        _listed = true;
    }
    size_t i = 0;
    for (const CanvasTargets& c : _canvases)
    {
        // A canvas without targets needs no point conversion. The index carries over, so after a
        // miss it already stands at the next canvas's first target.
        if (i == c.end)
            continue;
        const Vec2 canvasPoint = c.canvas->ScreenToCanvasPoint(screenPoint);
        for (; i < c.end; ++i)
            if (_targets[i]->Contains(canvasPoint))
                return _targets[i];
    }
    return nullptr;
}

} // namespace Orvelle::Engine
