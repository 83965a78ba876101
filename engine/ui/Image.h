// An interface picture: a sprite (or a plain colour without one) stretched over its rectangle, or kept to
// the sprite's proportions (preserve aspect), or filled partly: horizontally, vertically or radially around
// its centre, by a fill amount from 0 to 1.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

#include <vector>

namespace Orvelle::Engine
{

class Image : public Graphic
{
public:
    enum class Type
    {
        Simple,
        Filled
    };
    enum class FillMethod
    {
        Horizontal,
        Vertical,
        Radial360
    };
    // Horizontal: Left, Right. Vertical: Bottom, Top. Radial: Bottom, Right, Top, Left (where the fill
    // starts).
    enum class Origin
    {
        Left = 0,
        Right = 1,
        Bottom = 2,
        Top = 3
    };

    const Sprite& GetSprite() const { return _sprite; }
    // Copied into the picture's name in place, reusing its room.
    void SetSprite(const Sprite& sprite)
    {
        _sprite.name.assign(sprite.name);
        _sprite.pixelsPerUnit = sprite.pixelsPerUnit;
    }
    Type GetType() const { return _type; }
    void SetType(Type type) { _type = type; }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod m) { _fillMethod = m; }
    Origin FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(Origin o) { _fillOrigin = o; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float f) { _fillAmount = f < 0 ? 0 : f > 1 ? 1 : f; }
    bool FillClockwise() const { return _clockwise; }
    void SetFillClockwise(bool c) { _clockwise = c; }
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool p) { _preserveAspect = p; }
    // Sets the rectangle to the sprite's natural size (at 100 pixels per unit: one reference pixel per
    // pixel).
    void SetNativeSize();

    // The filled shape in local units (a fan: first point the centre for radial fills) with texture
    // coordinates.
    void FillGeometry(std::vector<Vec2>& points, std::vector<Vec2>& uvs) const;
    void Draw(DrawContext& context, const Canvas& canvas, float groupAlpha) override;

private:
    Rect DrawRect() const;
    Sprite _sprite;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    Origin _fillOrigin = Origin::Top;
    float _fillAmount = 1.0f;
    bool _clockwise = true;
    bool _preserveAspect = false;
};

} // namespace Orvelle::Engine
