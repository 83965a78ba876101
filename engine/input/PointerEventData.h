// One pointer's event as handlers see it: where it is (screen pixels, y up; and in the world through the
// main camera), where it went down, how far it moved since the last event, and which objects took the press
// and the drag. Lifetime: owned by the event system; valid during the handler call.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Orvelle::Engine
{

class GameObject;

struct PointerEventData
{
    int pointerId = 0;               // 0: the mouse or the first finger
    Vec2 position{};                 // screen pixels now
    Vec2 pressPosition{};            // screen pixels at the press
    Vec2 delta{};                    // screen pixels since the previous event
    Vec2 worldPosition{};            // `position` through the main camera
    Ref<GameObject> pointerEnter;    // the object under the pointer
    Ref<GameObject> pointerPress;    // the object that took the press
    Ref<GameObject> pointerDrag;     // the object that takes the drag (reset at the down: none)
    Ref<GameObject> rawPointerPress; // the object hit at the press, before looking for handlers
    bool dragging = false;
    bool overInterface = false; // the hit was an interface element
    bool used = false;          // a handler may mark it used
};

} // namespace Orvelle::Engine
