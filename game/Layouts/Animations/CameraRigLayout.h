// The farm camera rig: the main camera with its controller and constant width, the follow point it chases
// (a kinematic body with a box the size of the visible area) and the two markers at the field's top and
// bottom limits. A farm scene builder calls Build once with its field's values.
#pragma once

#include "engine/core/Math.h"

namespace Orvelle::Engine
{
class Camera;
class World;
} // namespace Orvelle::Engine

namespace Orvelle::Utils::Cameras
{
class CameraController;
class CameraConstantWidth;
class FollowPointController;
} // namespace Orvelle::Utils::Cameras

namespace Orvelle::Layouts::Animations
{

class CameraRigLayout
{
public:
    static constexpr const char* CameraName = "Main Camera";
    static constexpr const char* FollowPointName = "FollowPoint";
    static constexpr const char* TopLimitName = "TopLimit";
    static constexpr const char* BottomLimitName = "BottomLimit";

    struct Values
    {
        float initialSize = 6.4f;         // half the visible height at 720 x 1280, world units
        float widthOrHeight = 0.0f;       // keep the design width on every screen shape
        float smooth = 5.0f;              // camera catch-up, share per second
        float followSpeed = 8.0f;         // follow point catch-up, share per second
        Engine::Vec2 start{1.875f, 0.0f}; // where the follow point and the camera start
        float fieldTop = 14.0f;           // world heights of the two limits
        float fieldBottom = -14.0f;
        float markerWidth = 40.0f; // wide enough for every screen shape
        float markerThickness = 0.2f;
    };

    struct Rig
    {
        Engine::Camera* camera = nullptr;
        Utils::Cameras::CameraController* controller = nullptr;
        Utils::Cameras::CameraConstantWidth* constantWidth = nullptr;
        Utils::Cameras::FollowPointController* followPoint = nullptr;
    };

    // Needs the World's PhysicsSystem for the limits to be felt.
    static Rig Build(Engine::World& world, const Values& values);
};

} // namespace Orvelle::Layouts::Animations
