#include "engine/input/ObjectProbe.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectPath.h"
#include "engine/input/EventSystem.h"
#include "engine/input/WorldRaycaster.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

namespace Orvelle::Engine
{

namespace
{
GameObject* ParentOf(const GameObject* o)
{
    Transform* p = o->GetTransform().Parent();
    return p ? p->GetGameObject() : nullptr;
}

bool IsUnder(const GameObject* o, const GameObject* ancestor)
{
    for (; o; o = ParentOf(o))
        if (o == ancestor)
            return true;
    return false;
}

// The outermost canvas above (or on) the object: interface corners are in its coordinates.
Canvas* RootCanvas(const GameObject* o)
{
    Canvas* root = nullptr;
    for (; o; o = ParentOf(o))
        if (auto* c = o->GetComponent<Canvas>())
            root = c;
    return root;
}

Vec2 ScreenToReference(Vec2 screen)
{
    const Vec2 size = Screen::Size();
    return {screen.x * ObjectProbe::ReferenceWidth / size.x,
            (size.y - screen.y) * ObjectProbe::ReferenceHeight / size.y};
}

Vec2 ReferenceToScreen(Vec2 reference)
{
    const Vec2 size = Screen::Size();
    return {reference.x * size.x / ObjectProbe::ReferenceWidth,
            size.y - reference.y * size.y / ObjectProbe::ReferenceHeight};
}

struct Extent
{
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    bool any = false;
    void Add(Vec2 p)
    {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
        any = true;
    }
    Rect ToRect() const { return {minX, minY, maxX - minX, maxY - minY}; }
};

// The world rectangle of the object's own tap area or picture; false when it has neither.
bool OwnWorldExtent(const GameObject& o, Extent& e)
{
    const Transform& t = o.GetTransform();
    const Vec2 scale = t.LossyScale();
    if (auto* box = o.GetComponent<BoxCollider2D>(); box && box->Enabled())
    {
        const Vec2 c = t.TransformPoint(box->Offset());
        const Vec2 half{std::abs(box->Size().x * scale.x) / 2, std::abs(box->Size().y * scale.y) / 2};
        e.Add(c - half);
        e.Add(c + half);
        return true;
    }
    if (auto* circle = o.GetComponent<CircleCollider2D>(); circle && circle->Enabled())
    {
        const Vec2 c = t.TransformPoint(circle->Offset());
        const float r = circle->Radius() * std::max(std::abs(scale.x), std::abs(scale.y));
        e.Add(c - Vec2{r, r});
        e.Add(c + Vec2{r, r});
        return true;
    }
    if (auto* sprite = o.GetComponent<SpriteRenderer>(); sprite && sprite->Enabled())
    {
        const Rect b = sprite->Bounds();
        e.Add({b.x, b.y});
        e.Add({b.x + b.width, b.y + b.height});
        return true;
    }
    return false;
}

void SubtreeWorldExtent(const GameObject& o, Extent& e)
{
    if (!o.ActiveInHierarchy())
        return;
    if (auto* sprite = o.GetComponent<SpriteRenderer>(); sprite && sprite->Enabled())
    {
        const Rect b = sprite->Bounds();
        e.Add({b.x, b.y});
        e.Add({b.x + b.width, b.y + b.height});
    }
    for (Transform* child : o.GetTransform().Children())
        SubtreeWorldExtent(*child->GetGameObject(), e);
}

// Whether some enabled picture or text of the branch is drawn with any opacity.
bool DrawsSomething(const GameObject& o, float alpha)
{
    if (!o.ActiveInHierarchy())
        return false;
    o.ForEachComponent<CanvasGroup>(
        [&alpha](const CanvasGroup* group)
        {
            if (group->Enabled())
                alpha *= group->Alpha();
        });
    if (alpha <= 0.0f)
        return false;
    bool draws = false;
    o.ForEachComponent<Component>(
        [&draws](Component* c)
        {
            if (draws || !c->Enabled())
                return;
            if (auto* g = ComponentCast<Graphic>(c))
                draws = g->GetColor().a * g->Tint().a > 0.0f;
            else if (auto* s = ComponentCast<SpriteRenderer>(c))
                draws = s->GetColor().a > 0.0f;
            else if (auto* w = ComponentCast<WorldText>(c))
                draws = !w->Text().empty() && w->GetColor().a > 0.0f;
        });
    if (draws)
        return true;
    for (Transform* child : o.GetTransform().Children())
        if (DrawsSomething(*child->GetGameObject(), alpha))
            return true;
    return false;
}

// The chain from the root down to the object.
std::vector<const GameObject*> Chain(const GameObject* o)
{
    std::vector<const GameObject*> chain;
    for (; o; o = ParentOf(o))
        chain.push_back(o);
    std::reverse(chain.begin(), chain.end());
    return chain;
}

// Whether a comes after b in drawing order inside one canvas tree (children over parents, later siblings
// over earlier ones).
bool LaterInTree(const GameObject* a, const GameObject* b)
{
    const auto ca = Chain(a), cb = Chain(b);
    size_t i = 0;
    while (i < ca.size() && i < cb.size() && ca[i] == cb[i])
        ++i;
    if (i == 0 || i == ca.size() || i == cb.size())
        return i == cb.size(); // a below b: drawn after it
    return ca[i]->GetTransform().GetSiblingIndex() > cb[i]->GetTransform().GetSiblingIndex();
}

std::tuple<int, int, uint64_t> WorldRank(const GameObject* o)
{
    auto* s = o->GetComponentInChildren<SpriteRenderer>();
    if (!s)
        return {-1, 0, 0};
    return {s->SortingLayerIndex(), s->SortingOrder(), s->Sequence()};
}

// Whether what a press hit is drawn over the object (and so hides it), rather than lying under an object
// that takes no press itself.
bool DrawnOver(const GameObject* hit, const GameObject* object)
{
    Canvas* hitCanvas = RootCanvas(hit);
    Canvas* objectCanvas = RootCanvas(object);
    if (hitCanvas && !objectCanvas)
        return true; // the interface is over the world
    if (!hitCanvas && objectCanvas)
        return false;
    if (!hitCanvas)
        return WorldRank(hit) >= WorldRank(object);
    if (hitCanvas != objectCanvas)
    {
        if (hitCanvas->SortOrder() != objectCanvas->SortOrder())
            return hitCanvas->SortOrder() > objectCanvas->SortOrder();
        return hitCanvas->Sequence() > objectCanvas->Sequence();
    }
    return LaterInTree(hit, object);
}

// Some enabled picture or text of the object's own catches the pointer.
bool CatchesPointer(const GameObject& o)
{
    bool catches = false;
    o.ForEachComponent<Graphic>([&catches](const Graphic* g)
                                { catches = catches || (g->Enabled() && g->RaycastTarget()); });
    return catches;
}

// The live texts (interface and world) of the active branch under the object, counted up to two; `only` is
// the object of the first one found.
int CountTexts(const GameObject& o, const GameObject*& only)
{
    if (!o.ActiveInHierarchy())
        return 0;
    int count = 0;
    o.ForEachComponent<Component>(
        [&](Component* c)
        {
            if (ComponentCast<Text>(c) || ComponentCast<WorldText>(c))
                if (count++ == 0)
                    only = &o;
        });
    for (Transform* child : o.GetTransform().Children())
    {
        if (count >= 2)
            break;
        count += CountTexts(*child->GetGameObject(), only);
    }
    return count;
}

bool TakesPresses(const GameObject& o)
{
    if (o.GetComponent<RectTransform>())
        return CatchesPointer(o);
    return WorldRaycaster::HandlesPointer(&o) || o.GetComponent<Collider2D>() != nullptr;
}

float GroupAlphaAbove(const GameObject& o)
{
    const GameObject* parent = ParentOf(&o);
    return parent ? CanvasGroup::AlphaAt(parent) : 1.0f;
}
} // namespace

bool ObjectProbe::ReferenceRect(GameObject& object, Rect& out)
{
    Extent e;
    if (auto* rt = object.GetComponent<RectTransform>())
    {
        Canvas* canvas = RootCanvas(&object);
        if (!canvas)
            return false;
        Vec2 corners[4];
        rt->CanvasCorners(corners);
        for (Vec2 c : corners)
            e.Add(ScreenToReference(canvas->CanvasToScreenPoint(c)));
        out = e.ToRect();
        return true;
    }
    Camera* camera = Camera::Main();
    if (!camera)
        return false;
    Extent world;
    if (!OwnWorldExtent(object, world))
        SubtreeWorldExtent(object, world);
    if (!world.any)
        return false;
    e.Add(ScreenToReference(camera->WorldToScreenPoint({world.minX, world.minY})));
    e.Add(ScreenToReference(camera->WorldToScreenPoint({world.maxX, world.maxY})));
    out = e.ToRect();
    return true;
}

std::string ObjectProbe::ShownText(const GameObject& object)
{
    if (auto* t = object.GetComponent<Text>())
        return t->RichText() ? PlainText(t->GetText()) : t->GetText();
    if (auto* w = object.GetComponent<WorldText>())
        return w->Style().richText ? PlainText(w->Text()) : w->Text();
    // A widget with one label shows that label's text; a group of several shows none of its own.
    const GameObject* only = nullptr;
    if (CountTexts(object, only) != 1)
        return "";
    return ShownText(*only);
}

std::string ObjectProbe::PlainText(const std::string& rich)
{
    // The tags the text layout reads: b, i, size=..., color=... and their ends.
    static const char* const Tags[] = {"b", "i", "size", "color"};
    std::string out;
    size_t i = 0;
    while (i < rich.size())
    {
        if (rich[i] == '<')
        {
            const size_t close = rich.find('>', i);
            if (close != std::string::npos)
            {
                std::string tag = rich.substr(i + 1, close - i - 1);
                if (!tag.empty() && tag[0] == '/')
                    tag.erase(0, 1);
                tag = tag.substr(0, tag.find('='));
                if (std::find(std::begin(Tags), std::end(Tags), tag) != std::end(Tags))
                {
                    i = close + 1;
                    continue;
                }
            }
        }
        out += rich[i++];
    }
    return out;
}

bool ObjectProbe::Interactable(const GameObject& object)
{
    if (!object.ActiveInHierarchy())
        return false;
    if (auto* button = object.GetComponent<Button>())
        return button->Enabled() && button->IsInteractable();
    return WorldRaycaster::HandlesPointer(&object) && CanvasGroup::InteractableAt(&object);
}

bool ObjectProbe::Reaches(GameObject& object, Vec2 reference, GameObject** hit, Verdicts& known) const
{
    GameObject* h = _events.RaycastAll(ReferenceToScreen(reference));
    *hit = h;
    // The rest depends on what was hit only: the points of one object mostly hit the same few things.
    for (int i = 0; i < known.count; ++i)
        if (known.hits[i] == h)
            return known.reaches[i];
    const bool reaches = Reaches(object, h);
    if (known.count < Verdicts::Size)
    {
        known.hits[known.count] = h;
        known.reaches[known.count++] = reaches;
    }
    return reaches;
}

bool ObjectProbe::Reaches(GameObject& object, GameObject* h)
{
    // Nothing takes the press: nothing lies on top either.
    if (!h || IsUnder(h, &object) || IsUnder(&object, h))
        return true;
    // A catcher answers for the control it is laid over, not for a larger one it merely overlaps.
    Rect own{}, catcher{};
    if (h->CompareTag(StandInTag) && ReferenceRect(object, own) && ReferenceRect(*h, catcher))
    {
        constexpr float Slack = 1.0f;
        return own.x >= catcher.x - Slack && own.y >= catcher.y - Slack &&
               own.x + own.width <= catcher.x + catcher.width + Slack &&
               own.y + own.height <= catcher.y + catcher.height + Slack;
    }
    // An object that takes presses itself must get this one; a picture or label that takes none is only
    // covered by what is drawn over it.
    return !TakesPresses(object) && !DrawnOver(h, &object);
}

ObjectView ObjectProbe::Look(GameObject& object) const
{
    ObjectView v;
    v.interface = object.GetComponent<RectTransform>() != nullptr;
    v.text = ShownText(object);
    v.interactable = Interactable(object);
    Rect r{};
    if (!ReferenceRect(object, r))
        return v;
    v.rect = r;
    v.pressPoint = r.Center();
    // A control drawn clear (a see-through catcher over a hole in a dimming) is there for a finger all the
    // same.
    const bool clearControl = v.interactable && CatchesPointer(object);
    if (!object.ActiveInHierarchy() || !(clearControl || DrawsSomething(object, GroupAlphaAbove(object))))
        return v;
    if (v.interface && !RootCanvas(&object)->Enabled())
        return v;
    // Clipped to the screen; a rectangle wholly off it is not visible.
    const float left = std::max(r.x, 0.0f), top = std::max(r.y, 0.0f);
    const float right = std::min(r.x + r.width, ReferenceWidth),
                bottom = std::min(r.y + r.height, ReferenceHeight);
    if (right < left || bottom < top || (right - left) * (bottom - top) <= 0.0f)
        return v;
    v.visible = true;
    v.rect = {left, top, right - left, bottom - top};
    v.pressPoint = v.rect.Center();

    // The centre first, then a grid over the rectangle: a cell with an animal standing in its middle can
    // still be pressed beside it.
    GameObject* first = nullptr;
    Verdicts known;
    if (Reaches(object, v.pressPoint, &first, known))
        return v;
    constexpr int Grid = 5;
    for (int gy = 0; gy < Grid; ++gy)
        for (int gx = 0; gx < Grid; ++gx)
        {
            const Vec2 p{v.rect.x + v.rect.width * (static_cast<float>(gx) + 0.5f) / Grid,
                         v.rect.y + v.rect.height * (static_cast<float>(gy) + 0.5f) / Grid};
            GameObject* hit = nullptr;
            if (Reaches(object, p, &hit, known))
            {
                v.pressPoint = p;
                return v;
            }
        }
    v.covered = true;
    v.coveredBy = first ? ObjectPath::Of(*first) : std::string();
    return v;
}

} // namespace Orvelle::Engine
