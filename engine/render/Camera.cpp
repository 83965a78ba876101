/*
 * Keeps the enabled cameras in one list for the whole program and converts between world units and
 * screen pixels around the object's position. The scale comes from the screen's height alone, so a
 * wider window shows more world at the sides. Screen size and position are read anew at each call.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <vector>

namespace Orvelle::Engine
{

namespace
{
std::vector<Camera*>& Cameras()
{
    static std::vector<Camera*> cameras;
    return cameras;
}
} // namespace

Camera* Camera::Main()
{
    auto& cameras = Cameras();
    for (Camera* c : cameras)
        if (c->GetGameObject()->CompareTag("MainCamera"))
            return c;
    // The list is in order of enabling, so a camera disabled and enabled again goes to the back.
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera::OnEnable()
{
    Cameras().push_back(this);
}
void Camera::OnDisable()
{
    std::erase(Cameras(), this);
}

float Camera::Aspect() const
{
    return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

float Camera::PixelsPerUnit() const
{
    // A 1080 pixel high screen at size 5 gives 1080 / 10 = 108 pixels per unit.
    return static_cast<float>(Screen::Height()) / (2.0f * _orthographicSize);
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const
{
    Vec2 centre = GetTransform().Position();
    float ppu = PixelsPerUnit();
    return {(world.x - centre.x) * ppu + Screen::Width() * 0.5f,
            (world.y - centre.y) * ppu + Screen::Height() * 0.5f};
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const
{
    Vec2 centre = GetTransform().Position();
    float ppu = PixelsPerUnit();
    return {centre.x + (screen.x - Screen::Width() * 0.5f) / ppu,
            centre.y + (screen.y - Screen::Height() * 0.5f) / ppu};
}

Rect Camera::ViewRect() const
{
    Vec2 lo = ScreenToWorldPoint({0, 0});
    Vec2 hi = ScreenToWorldPoint(Screen::Size());
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

} // namespace Orvelle::Engine
