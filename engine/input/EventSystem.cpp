/*
 * Drains the queue of raw input and turns each change into handler calls on scene objects. Handle
 * passes keys and scroll steps straight to Input; a pointer change is raycast first, then run
 * through the hover, press and drag state kept for its pointer id. HandlerOf picks a receiver by
 * walking up from the hit, and Send delivers to it. Handlers may destroy objects or reset the
 * drag, so stored handles are read again between calls.
 */
#include "engine/input/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/input/PointerHandlers.h"
#include "engine/input/UnclaimedDrag.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace Orvelle::Engine
{

namespace
{
GameObject* ParentOf(GameObject* o)
{
    Transform* p = o->GetTransform().Parent();
    return p ? p->GetGameObject() : nullptr;
}

template <class H> bool Has(GameObject* o)
{
    for (auto& c : o->Components())
        if (c->IsAlive() && c->IsActiveAndEnabled() && ComponentCast<H>(c.get()))
            return true;
    return false;
}

// The first object from `o` upwards with an enabled handler of H.
template <class H> GameObject* HandlerOf(GameObject* o)
{
    for (; o; o = ParentOf(o))
        if (o->IsAlive() && o->ActiveInHierarchy() && Has<H>(o))
            return o;
    return nullptr;
}

// Calls every enabled H of the object; the handlers may destroy things, so collect first.
template <class H, class F> void Send(GameObject* o, F call)
{
    if (!o || !o->IsAlive())
        return;
    // Refs rather than raw pointers: an earlier handler may destroy or disable a later target, so
    // each one is fetched and tested again right before its call.
    std::vector<Ref<Component>> targets;
    for (auto& c : o->Components())
        if (ComponentCast<H>(c.get()))
            targets.emplace_back(c.get());
    for (auto& r : targets)
        if (Component* c = r.Get(); c && c->IsActiveAndEnabled())
            call(*ComponentCast<H>(c));
}

// The object that takes a world press's drag when nothing from the hit upwards does.
GameObject* UnclaimedDragTarget()
{
    if (!World::HasCurrent())
        return nullptr;
    GameObject* o = UnclaimedDrag::Of(World::Current()).target.Get();
    // The target must itself have an enabled drag handler; its parents are not searched.
    return o && o->IsAlive() && o->ActiveInHierarchy() && Has<IDragHandler>(o) ? o : nullptr;
}

Vec2 WorldOf(Vec2 screen)
{
    Camera* c = Camera::Main();
    return c ? c->ScreenToWorldPoint(screen) : screen;
}
} // namespace

float EventSystem::DragThreshold() const
{
    // A negative setting means the default, which scales with the screen height: 10 pixels at
    // 1280, 5 at 640, and never under 3.
    if (_dragThreshold >= 0)
        return _dragThreshold;
    return std::max(3.0f, 10.0f * static_cast<float>(Screen::Height()) / 1280.0f);
}

void EventSystem::QueuePointer(Action action, Vec2 screen, int pointerId, bool touch)
{
    Raw r;
    r.action = action;
    r.screen = screen;
    r.pointerId = pointerId;
    r.touch = touch;
    _queue.push_back(r);
}

void EventSystem::QueueKey(Key key, bool down)
{
    Raw r;
    r.key = true;
    r.k = key;
    r.down = down;
    _queue.push_back(r);
}

void EventSystem::QueueScroll(float steps)
{
    Raw r;
    r.scroll = steps;
    _queue.push_back(r);
}

void EventSystem::PreFrame(World&)
{
    // Clears the last frame's down and up marks; run after Process, it would wipe the ones just
    // raised.
    Input::BeginFrame();
    Process();
}

void EventSystem::Process()
{
    std::vector<Raw> queue;
    // Swapped out first, so that a handler may queue input while the loop runs; what it adds waits
    // for the next Process.
    queue.swap(_queue);
    for (const Raw& r : queue)
        Handle(r);
}

GameObject* EventSystem::RaycastAll(Vec2 screen, bool* overInterface) const
{
    Answer* kept = nullptr;
    if (_frozen > 0)
    {
        // The key is the exact bits of both floats, x in the upper half, so only an identical
        // point shares an answer.
        const uint64_t key = (static_cast<uint64_t>(std::bit_cast<uint32_t>(screen.x)) << 32) |
                             std::bit_cast<uint32_t>(screen.y);
        auto [it, fresh] = _answers.try_emplace(key);
        if (!fresh)
        {
            if (overInterface)
                *overInterface = it->second.overInterface;
            return it->second.hit;
        }
        kept = &it->second;
    }
    Answer a;
    for (IRaycaster* r : _raycasters)
        if (GameObject* hit = r->Raycast(screen))
        {
            a = {hit, r->IsInterface()};
            break;
        }
    // A point with nothing under it is kept as well, so it is not cast again.
    if (kept)
        *kept = a;
    if (overInterface)
        *overInterface = a.overInterface;
    return a.hit;
}

EventSystem::FrozenScene::FrozenScene(const EventSystem& events) : _events(events)
{
    // Counted, so that only the outermost scope freezes the raycasters and only its end releases
    // them.
    if (_events._frozen++ == 0)
        for (IRaycaster* r : _events._raycasters)
            r->Freeze(true);
}

EventSystem::FrozenScene::~FrozenScene()
{
    if (--_events._frozen == 0)
    {
        for (IRaycaster* r : _events._raycasters)
            r->Freeze(false);
        // The answers hold raw object pointers, which must not outlive the time the scene stands
        // still.
        _events._answers.clear();
    }
}

bool EventSystem::IsPointerOverInterface(int pointerId) const
{
    auto it = _pointers.find(pointerId);
    if (it == _pointers.end())
        return false;
    bool ui = false;
    RaycastAll(it->second.data.position, &ui);
    return ui;
}

void EventSystem::UpdateHover(Pointer& p, GameObject* hit)
{
    GameObject* old = p.data.pointerEnter.Get();
    if (old == hit)
        return;
    // Exit the old branch up to the common parent, enter the new one, as the handlers expect.
    std::vector<GameObject*> oldChain, newChain;
    for (GameObject* o = old; o; o = ParentOf(o))
        oldChain.push_back(o);
    for (GameObject* o = hit; o; o = ParentOf(o))
        newChain.push_back(o);
    // Set before the calls, so that handlers already see the new object in pointerEnter.
    p.data.pointerEnter = hit;
    // Both chains run from the object upwards. Moving from A/B/C to A/B/D exits C and enters D; B
    // is in both, so each loop stops there.
    for (GameObject* o : oldChain)
    {
        if (std::find(newChain.begin(), newChain.end(), o) != newChain.end())
            break;
        Send<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(p.data); });
    }
    for (GameObject* o : newChain)
    {
        if (std::find(oldChain.begin(), oldChain.end(), o) != oldChain.end())
            break;
        Send<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(p.data); });
    }
}

void EventSystem::Handle(const Raw& raw)
{
    if (raw.key)
    {
        Input::SetKey(raw.k, raw.down);
        return;
    }
    if (raw.scroll != 0)
    {
        Input::AddScroll(raw.scroll);
        return;
    }
    Pointer& p = _pointers[raw.pointerId];
    PointerEventData& e = p.data;
    e.pointerId = raw.pointerId;
    e.delta = raw.screen - e.position;
    e.position = raw.screen;
    e.worldPosition = WorldOf(raw.screen);
    e.used = false;
    bool ui = false;
    // Cast once, before any handler runs; hover, press and click below all use this same hit.
    GameObject* hit = RaycastAll(raw.screen, &ui);
    e.overInterface = ui;

    switch (raw.action)
    {
    case Action::Down:
    {
        // Only pointer 0 feeds the state that components poll through Input.
        if (raw.pointerId == 0)
            Input::SetPointer(raw.screen, true);
        if (p.pressed)
            break; // a second down without an up: keep the first press
        UpdateHover(p, hit);
        p.pressed = true;
        e.delta = {};
        e.pressPosition = raw.screen;
        e.dragging = false;
        e.rawPointerPress = hit;
        GameObject* press = HandlerOf<IPointerDownHandler>(hit);
        // Before the down handlers: one may decline the drag (and then nothing else takes it).
        GameObject* drag = HandlerOf<IDragHandler>(hit);
        // A press on the interface never falls through to the unclaimed drag.
        if (!drag && !ui)
            drag = UnclaimedDragTarget();
        e.pointerDrag = drag;
        Send<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
        // Without a down handler, an object that only handles clicks becomes the press, which the
        // click test on release compares against.
        if (!press)
            press = HandlerOf<IPointerClickHandler>(hit);
        e.pointerPress = press;
        break;
    }
    case Action::Move:
    {
        // Passing the held state back in means a move raises no down or up mark.
        if (raw.pointerId == 0)
            Input::SetPointer(raw.screen, Input::PointerHeld());
        if (!raw.touch || p.pressed)
            UpdateHover(p, hit);
        if (!p.pressed)
            break;
        GameObject* drag = e.pointerDrag.Get();
        if (!e.dragging && drag && Vec2::Distance(raw.screen, e.pressPosition) >= DragThreshold())
        {
            e.dragging = true;
            Send<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
        }
        // Read again, because OnBeginDrag may have reset the drag or destroyed its object. The
        // move that starts a drag also sends its first OnDrag.
        if (e.dragging && (drag = e.pointerDrag.Get()))
            Send<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(e); });
        break;
    }
    case Action::Up:
    {
        if (raw.pointerId == 0)
            Input::SetPointer(raw.screen, false);
        if (!p.pressed)
            break;
        p.pressed = false;
        GameObject* press = e.pointerPress.Get();
        Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
        // Looked up from where the pointer is now: a release on another child of the same button
        // still clicks, a release elsewhere does not.
        GameObject* clickTarget = HandlerOf<IPointerClickHandler>(hit);
        if (press && clickTarget == press && !e.dragging)
            Send<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
        if (e.dragging)
            if (GameObject* drag = e.pointerDrag.Get())
                Send<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
        e.dragging = false;
        e.pointerPress.Reset();
        e.pointerDrag.Reset();
        e.rawPointerPress.Reset();
        // A finger lifted is no longer over anything.
        UpdateHover(p, raw.touch ? nullptr : hit);
        break;
    }
    }
}

} // namespace Orvelle::Engine
