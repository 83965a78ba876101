// The state of the primary pointer (the mouse, or the first finger) and of keys, for components that poll:
// went down this frame, held, released this frame, where it is on screen and in the world. Escape is the
// phone's back key. Updated by the event system at the start of every frame.
#pragma once

#include "engine/core/Math.h"

namespace Orvelle::Engine
{

enum class Key
{
    Escape,
    Space,
    Enter,
    F11,
    Up, // the arrow keys and the page keys scroll
    Down,
    PageUp,
    PageDown,
    Count
};

class Input
{
public:
    static bool PointerDown();          // went down in this frame
    static bool PointerHeld();          // is down now
    static bool PointerUp();            // was released in this frame
    static Vec2 PointerPosition();      // screen pixels, y up
    static Vec2 PointerWorldPosition(); // through the main camera (the screen point when there is none)
    static bool KeyDown(Key key);
    static bool KeyHeld(Key key);
    static bool BackKeyDown() { return KeyDown(Key::Escape); }
    // Mouse wheel and touchpad scrolling in this frame, in wheel steps (fractions from a touchpad); positive
    // is away from the player (a wheel turned up).
    static float Scroll();
    // Takes this frame's press of the key for the caller: later readers in the frame no longer see it
    // (a dialog that answers Escape keeps the window below from closing too). True when it was pressed.
    static bool ConsumeKeyDown(Key key);

    // For the event system (and tests): frame boundaries and raw changes.
    static void BeginFrame();
    static void SetPointer(Vec2 screen, bool held);
    static void SetKey(Key key, bool held);
    static void AddScroll(float steps);
    static void Reset();
};

} // namespace Orvelle::Engine
