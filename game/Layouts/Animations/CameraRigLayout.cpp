/*
 * Builds the farm's camera rig in one pass and returns pointers to its main parts. The two limit
 * markers come first, then the camera, then the follow point, because each later settings block
 * takes pointers to what was made before it. A single box on the follow point ties the rig
 * together: the follow controller holds it with both markers, and the constant-width component
 * holds it with the camera. The camera's controller in turn is given the follow point.
 */
#include "game/Layouts/Animations/CameraRigLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/Utils/Cameras/CameraConstantWidth.h"
#include "game/Utils/Cameras/CameraController.h"
#include "game/Utils/Cameras/FollowPointController.h"

namespace Orvelle::Layouts::Animations
{

namespace
{
// The box is centred on height y, so with the default thickness of 0.2 it reaches 0.1 to either
// side of the limit.
Engine::BoxCollider2D* Marker(Engine::World& world, const char* name, float y,
                              const CameraRigLayout::Values& v)
{
    Engine::GameObject* marker = world.CreateObject(name);
    marker->GetTransform().SetPosition({v.start.x, y});
    return marker->AddComponent<Engine::BoxCollider2D>(Engine::Vec2{v.markerWidth, v.markerThickness},
                                                       Engine::Vec2{}, true);
}
} // namespace

CameraRigLayout::Rig CameraRigLayout::Build(Engine::World& world, const Values& values)
{
    world.BeginBuild();
    Rig rig;
    Engine::BoxCollider2D* top = Marker(world, TopLimitName, values.fieldTop, values);
    Engine::BoxCollider2D* bottom = Marker(world, BottomLimitName, values.fieldBottom, values);

    Engine::GameObject* cameraObject = world.CreateObject(CameraName);
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform().SetPosition(values.start);
    rig.camera = cameraObject->AddComponent<Engine::Camera>();
    rig.camera->SetOrthographicSize(values.initialSize);

    // The follow point's box is the visible area: the view stops where its edge meets a limit.
    Engine::GameObject* point = world.CreateObject(FollowPointName);
    point->GetTransform().SetPosition(values.start);
    point->AddComponent<Engine::Rigidbody2D>(Engine::BodyType::Kinematic);
    // Width follows from the 720 x 1280 design shape: with initialSize 6.4 the box is 12.8 high
    // and 12.8 * 720 / 1280 = 7.2 wide.
    auto* box = point->AddComponent<Engine::BoxCollider2D>(
        Engine::Vec2{values.initialSize * 2.0f * 720.0f / 1280.0f, values.initialSize * 2.0f}, Engine::Vec2{},
        true);
    Utils::Cameras::FollowPointController::Settings follow;
    follow.speed = values.followSpeed;
    follow.topColider = top;
    follow.bottomColider = bottom;
    follow.cam = rig.camera;
    follow.colider = box;
    rig.followPoint = point->AddComponent<Utils::Cameras::FollowPointController>(follow);

    Utils::Cameras::CameraConstantWidth::Settings width;
    width.widthOrHeight = values.widthOrHeight;
    // The same box the follow controller received, so both components work with one visible area.
    width.collider = box;
    width.componentCamera = rig.camera;
    rig.constantWidth = cameraObject->AddComponent<Utils::Cameras::CameraConstantWidth>(width);
    rig.controller = cameraObject->AddComponent<Utils::Cameras::CameraController>(
        Utils::Cameras::CameraController::Settings{rig.followPoint, values.smooth});
    world.EndBuild();
    return rig;
}

} // namespace Orvelle::Layouts::Animations
