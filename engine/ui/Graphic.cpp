/*
 * Runs the tint fade and combines it with the graphic's own colour. CrossFadeColor sets up a fade,
 * AdvanceTint has to be called with elapsed time to move it, and DrawColor multiplies colour, tint
 * and group opacity.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Orvelle::Engine
{

RectTransform* Graphic::GetRectTransform() const
{
    return GetComponent<RectTransform>();
}

void Graphic::CrossFadeColor(Color target, float seconds)
{
    if (target == _tintTarget && _tintElapsed >= _tintDuration)
        return;
    // Starting from the current tint lets a new fade interrupt a running one without a jump.
    _tintFrom = _tint;
    _tintTarget = target;
    _tintElapsed = 0;
    _tintDuration = seconds > 0 ? seconds : 0;
    if (_tintDuration == 0)
        _tint = target;
}

void Graphic::AdvanceTint(float dt)
{
    if (_tintElapsed >= _tintDuration)
    {
        _tint = _tintTarget;
        return;
    }
    _tintElapsed += dt;
    float t = _tintDuration > 0 ? _tintElapsed / _tintDuration : 1.0f;
    _tint = Color::Lerp(_tintFrom, _tintTarget, t > 1 ? 1 : t);
}

bool Graphic::Contains(Vec2 canvasPoint) const
{
    auto* rt = GetRectTransform();
    return rt && rt->ContainsCanvasPoint(canvasPoint);
}

Color Graphic::DrawColor(float groupAlpha) const
{
    return {_color.r * _tint.r, _color.g * _tint.g, _color.b * _tint.b, _color.a * _tint.a * groupAlpha};
}

} // namespace Orvelle::Engine
