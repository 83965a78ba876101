// The base of everything an interface draws (images, texts): a colour with opacity, whether it catches the
// pointer (raycast target), and a tint that buttons cross-fade over it without touching the colour itself.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/DrawContext.h"
#include "engine/tween/IColored.h"

namespace Orvelle::Engine
{

class Canvas;
class RectTransform;

class Graphic : public Component, public IColored
{
public:
    Color GetColor() const override { return _color; }
    void SetColor(Color color) override { _color = color; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool on) { _raycastTarget = on; }
    RectTransform* GetRectTransform() const;

    // Fades the tint to `target` over `seconds` of wall time (0 = at once).
    void CrossFadeColor(Color target, float seconds);
    Color Tint() const { return _tint; }
    void AdvanceTint(float dt);

    // Whether a canvas point lies on this graphic (its rectangle).
    virtual bool Contains(Vec2 canvasPoint) const;
    // Draws with the opacity of the canvas groups above it.
    virtual void Draw(DrawContext& context, const Canvas& canvas, float groupAlpha) = 0;

protected:
    Color DrawColor(float groupAlpha) const;

private:
    Color _color = Color::White();
    bool _raycastTarget = true;
    Color _tint = Color::White();
    Color _tintFrom = Color::White();
    Color _tintTarget = Color::White();
    float _tintElapsed = 0;
    float _tintDuration = 0;
};

} // namespace Orvelle::Engine
