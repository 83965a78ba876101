#include "game/Utils/Cameras/FollowPointController.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/UnclaimedDrag.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "game/Utils/Cameras/CameraController.h"
#include "game/Utils/Cameras/InterfaceState.h"

#include <algorithm>
#include <cmath>

namespace Orvelle::Utils::Cameras
{

namespace
{
// The world height of a marker's centre.
float MarkerY(const Engine::Collider2D& marker)
{
    return marker.GetTransform().TransformPoint(marker.Offset()).y;
}
} // namespace

FollowPointController::FollowPointController() : FollowPointController(Settings{}) {}

FollowPointController::FollowPointController(Settings settings)
    : _speed(settings.speed), _wheelStep(settings.wheelStep), _arrowPerSecond(settings.arrowPerSecond),
      _page(settings.page), _topColider(settings.topColider), _bottomColider(settings.bottomColider),
      _cam(settings.cam), _colider(settings.colider)
{
}

void FollowPointController::Start()
{
    // Until a drag or a scroll asks for another height, the point stays where the scene put it.
    _targetY = GetTransform().Position().y;
    if (!_colider)
        _colider = GetGameObject()->GetComponent<Engine::BoxCollider2D>();
    Engine::UnclaimedDrag::Of(GetGameObject()->GetWorld()).target = GetGameObject();
}

float FollowPointController::WorldYAt(Engine::Vec2 screen) const
{
    if (const Engine::Camera* camera = _cam.Get())
        return camera->ScreenToWorldPoint(screen).y;
    if (const Engine::Camera* main = Engine::Camera::Main())
        return main->ScreenToWorldPoint(screen).y;
    return screen.y;
}

// World height of the point's box, with its object's scale applied; 0 without a box, which makes
// the limits act on the point's centre.
float FollowPointController::BoxHeight() const
{
    const Engine::BoxCollider2D* box = _colider.Get();
    if (!box)
        return 0.0f;
    return box->Size().y * std::abs(box->GetTransform().LossyScale().y);
}

float FollowPointController::VisibleHeight() const
{
    if (const Engine::Camera* camera = _cam.Get())
        return 2.0f * camera->OrthographicSize();
    return BoxHeight();
}

float FollowPointController::ScrollRequest() const
{
    using Engine::Input;
    using Engine::Key;
    float share = Input::Scroll() * _wheelStep;
    const float dt = GetGameObject()->GetWorld().DeltaTime();
    if (Input::KeyHeld(Key::Up))
        share += _arrowPerSecond * dt;
    if (Input::KeyHeld(Key::Down))
        share -= _arrowPerSecond * dt;
    if (Input::KeyDown(Key::PageUp))
        share += _page;
    if (Input::KeyDown(Key::PageDown))
        share -= _page;
    return share * VisibleHeight();
}

void FollowPointController::Update()
{
    InterfaceState& screen = InterfaceState::Of(GetGameObject()->GetWorld());
    if (screen.Dragged || screen.Modal)
        return;
    Engine::Transform& transform = GetTransform();
    const Engine::Vec2 own = transform.Position();

    if (!screen.Tutorial)
    {
        if (Scrolling())
        {
            // The event system already called this touch a drag: no tap on a cell comes of it.
            screen.Moving = true; // stays set until the release
            const float d = WorldYAt(_dragScreen) - _startY;
            _targetY = own.y;
            // Dragging down shows more of the field above, up more below, as far as the limits allow.
            if ((d < 0 && !_hitTop) || (d > 0 && !_hitBottom))
                _targetY = own.y - d;
        }
        else if (const float move = ScrollRequest(); move != 0)
        {
            // Wheel steps and key presses add up; the limits stop the point as they stop a drag.
            if ((move > 0 && !_hitTop) || (move < 0 && !_hitBottom))
                _targetY += move;
        }
    }

    const float share = std::min(1.0f, _speed * GetGameObject()->GetWorld().DeltaTime());
    const float h = own.y + (_targetY - own.y) * share;
    if ((h < _targetY && !_hitTop) || (h > _targetY && !_hitBottom))
    {
        transform.SetPosition({own.x, h});
    }
    else if (_hitTop && _topColider)
    {
        const float y = MarkerY(*_topColider) - 0.5f * BoxHeight();
        transform.SetPosition({own.x, y});
        _targetY = y;
    }
    else if (_hitBottom && _bottomColider)
    {
        const float y = MarkerY(*_bottomColider) + 0.5f * BoxHeight();
        transform.SetPosition({own.x, y});
        _targetY = y;
    }
}

void FollowPointController::ScrollToY(float y)
{
    if (!InterfaceState::Of(GetGameObject()->GetWorld()).Tutorial)
        _targetY = y;
}

void FollowPointController::OnDisable()
{
    _dragPointer = -1; // a switched-off point hears no end of the drag
}

void FollowPointController::OnBeginDrag(Engine::PointerEventData& e)
{
    if (Scrolling())
        return; // a second finger does not take over
    _dragPointer = e.pointerId;
    _startY = WorldYAt(e.pressPosition);
    _dragScreen = e.position;
}

void FollowPointController::OnDrag(Engine::PointerEventData& e)
{
    if (e.pointerId == _dragPointer)
        _dragScreen = e.position;
}

void FollowPointController::OnEndDrag(Engine::PointerEventData& e)
{
    if (e.pointerId == _dragPointer)
        _dragPointer = -1;
}

// Contacts are matched by identity, so other colliders are ignored, and a marker that is not set
// never matches. A flag stays up until that same marker's exit.
void FollowPointController::OnTriggerEnter2D(Engine::Collider2D& other)
{
    if (&other == _topColider.Get())
        _hitTop = true;
    else if (&other == _bottomColider.Get())
        _hitBottom = true;
}

void FollowPointController::OnTriggerExit2D(Engine::Collider2D& other)
{
    if (&other == _topColider.Get())
        _hitTop = false;
    else if (&other == _bottomColider.Get())
        _hitBottom = false;
}

} // namespace Orvelle::Utils::Cameras
