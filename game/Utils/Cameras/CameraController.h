// The farm camera: follows its follow point, and ends drags and scrolls when the pointer is released (the
// flags themselves are the World's InterfaceState).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Orvelle::Utils::Cameras
{

class FollowPointController;

// On the camera's object: every frame a release of the primary pointer ends a drag and a scroll; after all
// updates the camera closes in on the follow point by a share of the distance (smooth per second).
class CameraController : public Engine::Component
{
public:
    struct Settings
    {
        Engine::Ref<FollowPointController> followPoint;
        float smooth = 5.0f; // share of the remaining distance per second
    };

    CameraController();
    explicit CameraController(Settings settings);

    FollowPointController* FollowPoint() const { return _followPoint.Get(); }

protected:
    void Update() override;
    void LateUpdate() override;

private:
    Engine::Ref<FollowPointController> _followPoint;
    float _smooth;
};

} // namespace Orvelle::Utils::Cameras
