/*
 * Clears the shared drag and scroll flags on pointer release, and eases the camera towards its
 * follow point in LateUpdate, once that point has moved for the frame. Without a follow point the
 * camera stays where it is.
 */
#include "game/Utils/Cameras/CameraController.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/Utils/Cameras/FollowPointController.h"
#include "game/Utils/Cameras/InterfaceState.h"

#include <algorithm>

namespace Orvelle::Utils::Cameras
{

CameraController::CameraController() : CameraController(Settings{}) {}

CameraController::CameraController(Settings settings)
    : _followPoint(settings.followPoint), _smooth(settings.smooth)
{
}

void CameraController::Update()
{
    // Whatever set them, a release ends both the drag and the scroll in the same frame.
    if (Engine::Input::PointerUp())
    {
        InterfaceState& screen = InterfaceState::Of(GetGameObject()->GetWorld());
        screen.Dragged = false;
        screen.Moving = false;
    }
}

void CameraController::LateUpdate()
{
    FollowPointController* point = _followPoint.Get();
    if (!point)
        return;
    // Smooth 5 and a 0.02 s frame give a share of 0.1. The cap stops a long frame, such as 0.5 s
    // giving 2.5, from overshooting the target.
    const float share = std::min(1.0f, _smooth * GetGameObject()->GetWorld().DeltaTime());
    Engine::Transform& camera = GetTransform();
    const Engine::Transform& target = point->GetTransform();
    camera.SetPosition(Engine::Vec2::Lerp(camera.Position(), target.Position(), share));
    camera.SetLocalZ(camera.LocalZ() + (target.LocalZ() - camera.LocalZ()) * share);
}

} // namespace Orvelle::Utils::Cameras
