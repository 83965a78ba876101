// An orthographic camera: it looks at its object's position, shows OrthographicSize world units above and
// below the centre, and takes its aspect from the screen. Screen points are pixels, origin bottom-left.
// Camera::Main() is the enabled camera tagged "MainCamera", else the first enabled one, else nullptr.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Orvelle::Engine
{

class Camera : public Component
{
public:
    static Camera* Main();

    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size > 0.001f ? size : 0.001f; }
    bool Orthographic() const { return true; }
    Color BackgroundColor() const { return _background; }
    void SetBackgroundColor(Color c) { _background = c; }
    // Screen width / height.
    float Aspect() const;
    // Screen pixels per world unit.
    float PixelsPerUnit() const;

    Vec2 WorldToScreenPoint(Vec2 world) const;
    Vec2 ScreenToWorldPoint(Vec2 screen) const;
    // The world rectangle the camera shows.
    Rect ViewRect() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _orthographicSize = 5.0f;
    Color _background = Color::Hex(0x6fb04a);
};

} // namespace Orvelle::Engine
