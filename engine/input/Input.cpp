/*
 * Keeps the polled state of the primary pointer and the keys in one file-wide record. BeginFrame
 * clears what lasts a single frame, then the setters record the new changes, so it has to run
 * before them. The getters only read the result.
 */
#include "engine/input/Input.h"

#include "engine/render/Camera.h"

namespace Orvelle::Engine
{

namespace
{
struct State
{
    bool down = false, held = false, up = false;
    Vec2 position{};
    bool keyHeld[static_cast<int>(Key::Count)] = {};
    bool keyDown[static_cast<int>(Key::Count)] = {};
    float scroll = 0;
};
State g_state;
} // namespace

bool Input::PointerDown()
{
    return g_state.down;
}
bool Input::PointerHeld()
{
    return g_state.held;
}
bool Input::PointerUp()
{
    return g_state.up;
}
Vec2 Input::PointerPosition()
{
    return g_state.position;
}

Vec2 Input::PointerWorldPosition()
{
    Camera* c = Camera::Main();
    return c ? c->ScreenToWorldPoint(g_state.position) : g_state.position;
}

bool Input::KeyDown(Key key)
{
    return g_state.keyDown[static_cast<int>(key)];
}
bool Input::KeyHeld(Key key)
{
    return g_state.keyHeld[static_cast<int>(key)];
}

float Input::Scroll()
{
    return g_state.scroll;
}
void Input::AddScroll(float steps)
{
    g_state.scroll += steps;
}

bool Input::ConsumeKeyDown(Key key)
{
    bool& down = g_state.keyDown[static_cast<int>(key)];
    bool was = down;
    down = false;
    return was;
}

void Input::BeginFrame()
{
    g_state.down = g_state.up = false;
    g_state.scroll = 0;
    for (bool& k : g_state.keyDown)
        k = false;
}

void Input::SetPointer(Vec2 screen, bool held)
{
    g_state.position = screen;
    // The marks are raised on a change only, and the opposite change does not clear them: a down
    // and an up within one frame leave both set with held false, so a quick tap still shows.
    if (held && !g_state.held)
        g_state.down = true;
    if (!held && g_state.held)
        g_state.up = true;
    g_state.held = held;
}

void Input::SetKey(Key key, bool held)
{
    int i = static_cast<int>(key);
    // A repeated down while the key is held raises no new press.
    if (held && !g_state.keyHeld[i])
        g_state.keyDown[i] = true;
    g_state.keyHeld[i] = held;
}

void Input::Reset()
{
    g_state = State{};
}

} // namespace Orvelle::Engine
