// Turns raw pointer and key changes into pointer events, at the start of every frame (the World's PreFrame):
//   down  -> OnPointerDown on the first handler from the object under the pointer upwards (a handler may
//            decline the drag by resetting `pointerDrag`: the press then stays a tap however it moves);
//   moved more than the drag threshold while down -> OnBeginDrag, then OnDrag on every move;
//   up    -> OnPointerUp on the object that took the press, OnEndDrag if a drag ran, and OnPointerClick
//            when released over the object that took the press without a drag.
// A world press (or one on nothing) whose object and parents take no drag gives its drag to the World's
// UnclaimedDrag target, which is how a drag over the field scrolls it while a tap still clicks.
// "Under the pointer" is the topmost interface raycast target, else the world object the world raycaster
// finds; an interface hit hides the world behind it. Mouse hovering gives enter and exit events.
// Raw changes are queued by the backend (or a script, or a test) and handled in order.
#pragma once

#include "engine/core/ISystem.h"
#include "engine/input/IRaycaster.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

namespace Orvelle::Engine
{

class EventSystem : public ISystem
{
public:
    enum class Action
    {
        Down,
        Move,
        Up
    };

    void PreFrame(World& world) override;

    // Raycasters in priority order (the interface's first).
    void AddRaycaster(IRaycaster* raycaster) { _raycasters.push_back(raycaster); }
    void RemoveRaycaster(IRaycaster* raycaster) { std::erase(_raycasters, raycaster); }

    // Screen pixels, y up. Pointer 0 is the primary pointer; touch pointers are `hover`-less.
    void QueuePointer(Action action, Vec2 screen, int pointerId = 0, bool touch = false);
    void QueueKey(Key key, bool down);
    // Wheel or touchpad scrolling (steps, positive away from the player); read with Input::Scroll.
    void QueueScroll(float steps);
    // Handles what is queued now (PreFrame does this every frame).
    void Process();

    // Movement (screen pixels) after which a held pointer starts a drag; default 10 reference pixels.
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }
    float DragThreshold() const;

    // The object that would receive a press at this screen point.
    GameObject* RaycastAll(Vec2 screen, bool* overInterface = nullptr) const;
    bool IsPointerOverInterface(int pointerId = 0) const;

    // While one lives nothing in the scene may change (no frame, no handler): a point asked twice is answered
    // from the first answer and the raycasters keep what they worked out. Scopes may nest.
    class FrozenScene
    {
    public:
        explicit FrozenScene(const EventSystem& events);
        ~FrozenScene();
        FrozenScene(const FrozenScene&) = delete;
        FrozenScene& operator=(const FrozenScene&) = delete;

    private:
        const EventSystem& _events;
    };

private:
    struct Raw
    {
        bool key = false;
        Action action = Action::Move;
        Vec2 screen{};
        int pointerId = 0;
        bool touch = false;
        Key k = Key::Escape;
        bool down = false;
        float scroll = 0; // a scroll when not 0
    };
    struct Pointer
    {
        PointerEventData data;
        bool pressed = false;
    };
    void Handle(const Raw& raw);
    void UpdateHover(Pointer& p, GameObject* hit);

    struct Answer
    {
        GameObject* hit = nullptr;
        bool overInterface = false;
    };
    std::vector<IRaycaster*> _raycasters;
    mutable int _frozen = 0;
    mutable std::unordered_map<uint64_t, Answer> _answers; // by the point's bits, while frozen
    std::vector<Raw> _queue;
    std::map<int, Pointer> _pointers;
    float _dragThreshold = -1;
};

} // namespace Orvelle::Engine
