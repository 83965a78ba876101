// Keeps the visible width of the field that of the design resolution (720 x 1280) on every screen shape, or
// its height, or a blend of the two, by changing the orthographic size every frame; sizes a box to the area
// the camera shows.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Orvelle::Engine
{
class BoxCollider2D;
class Camera;
} // namespace Orvelle::Engine

namespace Orvelle::Utils::Cameras
{

class CameraConstantWidth : public Engine::Component
{
public:
    struct Settings
    {
        Engine::Vec2 defaultResolution{720.0f, 1280.0f};
        float widthOrHeight =
            0.0f; // 0 keeps the design width, 1 its height; outside counts as the nearer end
        Engine::Ref<Engine::BoxCollider2D> collider; // resized to the visible area (optional)
        Engine::Ref<Engine::Camera> componentCamera; // this object's camera when unset
    };

    CameraConstantWidth();
    explicit CameraConstantWidth(Settings settings);

    // The orthographic size for a screen of this aspect (width / height).
    float SizeForAspect(float aspect) const;
    float InitialSize() const { return _initialSize; }

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Vec2 _defaultResolution;
    float _widthOrHeight;
    Engine::Ref<Engine::BoxCollider2D> _collider;
    Engine::Ref<Engine::Camera> _componentCamera;
    float _initialSize = 0.0f;
    float _targetAspect = 0.5625f;
};

} // namespace Orvelle::Utils::Cameras
