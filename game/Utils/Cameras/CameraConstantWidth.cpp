/*
 * Recomputes the camera's orthographic size each frame from the size recorded in Start, then fits
 * the optional box to the resulting view. Working from that recorded size keeps the changes from
 * accumulating.
 */
#include "game/Utils/Cameras/CameraConstantWidth.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>

namespace Orvelle::Utils::Cameras
{

CameraConstantWidth::CameraConstantWidth() : CameraConstantWidth(Settings{}) {}

CameraConstantWidth::CameraConstantWidth(Settings settings)
    : _defaultResolution(settings.defaultResolution), _widthOrHeight(settings.widthOrHeight),
      _collider(settings.collider), _componentCamera(settings.componentCamera)
{
}

void CameraConstantWidth::Start()
{
    if (!_componentCamera)
        _componentCamera = GetGameObject()->GetComponent<Engine::Camera>();
    if (_componentCamera)
        _initialSize = _componentCamera->OrthographicSize();
    // A design height of zero or less keeps the default aspect of 0.5625.
    if (_defaultResolution.y > 0.0f)
        _targetAspect = _defaultResolution.x / _defaultResolution.y;
}

float CameraConstantWidth::SizeForAspect(float aspect) const
{
    if (!(aspect > 0.0f))
        return _initialSize; // no screen yet
    // Visible width is proportional to size times aspect, so a narrower screen needs a larger
    // size. With initial size 6.4, target 0.5625 and aspect 0.45 this gives 8.0; a blend of 0.5
    // then returns 7.2.
    const float constantWidthSize = _initialSize * _targetAspect / aspect;
    const float blend = std::clamp(_widthOrHeight, 0.0f, 1.0f);
    return constantWidthSize + (_initialSize - constantWidthSize) * blend;
}

void CameraConstantWidth::Update()
{
    Engine::Camera* camera = _componentCamera.Get();
    if (!camera || !camera->Orthographic())
        return;
    if (Engine::Screen::Width() <= 0 || Engine::Screen::Height() <= 0)
        return;
    // Has to precede the corner conversions below, which depend on the new size.
    camera->SetOrthographicSize(SizeForAspect(camera->Aspect()));

    if (Engine::BoxCollider2D* box = _collider.Get())
    {
        const Engine::Vec2 lowerLeft = camera->ScreenToWorldPoint({0.0f, 0.0f});
        const Engine::Vec2 upperRight = camera->ScreenToWorldPoint(Engine::Screen::Size());
        Engine::Vec2 size = upperRight - lowerLeft;
        // The box's size is in its object's units: undo that object's scale so the area in the world is
        // right.
        const Engine::Vec2 scale = box->GetTransform().LossyScale();
        // A scale near zero is skipped to avoid dividing by it; the absolute value keeps the size
        // positive on a mirrored object.
        if (std::abs(scale.x) > 1e-6f)
            size.x /= std::abs(scale.x);
        if (std::abs(scale.y) > 1e-6f)
            size.y /= std::abs(scale.y);
        if (box->Size() != size)
            box->SetSize(size);
    }
}

} // namespace Orvelle::Utils::Cameras
