// The point the farm camera follows. A vertical drag on the field moves it between the top and bottom limits
// of the field (two trigger markers its own box runs into), and so do the mouse wheel (or a touchpad), the
// arrow keys (held) and Page Up / Page Down; other parts send it to a height with ScrollToY.
// The event system decides what is a drag: this point takes every drag on the field that no object takes
// (it is the World's unclaimed-drag target), so a drag over a cell scrolls while a tap on it still opens it.
// It stays put while an animal is dragged or a window is open, and ignores drags and scrolls in a tutorial.
// Its object needs a moving (kinematic) body and its box so that the markers' triggers report it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"
#include "engine/physics/IContactHandler.h"

namespace Orvelle::Engine
{
class BoxCollider2D;
class Camera;
class Collider2D;
} // namespace Orvelle::Engine

namespace Orvelle::Utils::Cameras
{

class FollowPointController : public Engine::Component,
                              public Engine::IContactHandler,
                              public Engine::IBeginDragHandler,
                              public Engine::IDragHandler,
                              public Engine::IEndDragHandler
{
public:
    struct Settings
    {
        float speed = 5.0f; // share of the distance to the target covered per second
        // Shares of the visible height: one wheel step, a second of a held arrow key, one page key press.
        float wheelStep = 0.15f;
        float arrowPerSecond = 1.0f;
        float page = 0.8f;
        Engine::Ref<Engine::Collider2D> topColider;    // marker at the top limit of the field
        Engine::Ref<Engine::Collider2D> bottomColider; // marker at the bottom limit
        Engine::Ref<Engine::Camera> cam;               // converts the pointer to world heights
        Engine::Ref<Engine::BoxCollider2D> colider;    // its own box
    };

    FollowPointController();
    explicit FollowPointController(Settings settings);

    // Sends the point towards a height, unless a tutorial controls the screen.
    void ScrollToY(float y);
    // The point rests at the top limit.
    bool HitTop() const { return _hitTop; }
    bool HitBottom() const { return _hitBottom; }
    float TargetY() const { return _targetY; }

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;

    // The field's scroll: one finger at a time, from the height under it at the press.
    void OnBeginDrag(Engine::PointerEventData& e) override;
    void OnDrag(Engine::PointerEventData& e) override;
    void OnEndDrag(Engine::PointerEventData& e) override;
    bool Scrolling() const { return _dragPointer >= 0; }

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    // The world height at a screen point, through the field's camera.
    float WorldYAt(Engine::Vec2 screen) const;
    float BoxHeight() const;
    float VisibleHeight() const;
    // World units the wheel and the keys ask for in this frame (positive: towards the top of the field).
    float ScrollRequest() const;

    float _speed;
    float _wheelStep;
    float _arrowPerSecond;
    float _page;
    Engine::Ref<Engine::Collider2D> _topColider;
    Engine::Ref<Engine::Collider2D> _bottomColider;
    Engine::Ref<Engine::Camera> _cam;
    Engine::Ref<Engine::BoxCollider2D> _colider;
    int _dragPointer = -1;      // the finger scrolling, -1 for none
    Engine::Vec2 _dragScreen{}; // where it is now (screen pixels)
    float _startY = 0.0f;       // the world height under it at the press
    float _targetY = 0.0f;
    bool _hitTop = false;
    bool _hitBottom = false;
};

} // namespace Orvelle::Utils::Cameras
