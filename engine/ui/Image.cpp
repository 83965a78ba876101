/*
 * Builds the picture's outline in local units and draws it through the batch. DrawRect gives the
 * rectangle after any aspect fitting, FillGeometry cuts the filled part out of it, and Draw maps
 * the result to texture and screen coordinates. Points and texture coordinates stay paired by
 * index all the way. An empty shape is how a zero fill reaches Draw, which then draws nothing.
 */
#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"
#include "engine/render/ArtLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Orvelle::Engine
{

void Image::SetNativeSize()
{
    // A picture 200 wide at 200 pixels per unit becomes 100 wide; the lower bound avoids dividing
    // by zero.
    if (auto* rt = GetRectTransform(); rt && _sprite)
        rt->SetSize(ArtLibrary::NaturalSize(_sprite.name) *
                    (100.0f / std::max(_sprite.pixelsPerUnit, 0.0001f)));
}

Rect Image::DrawRect() const
{
    auto* rt = GetRectTransform();
    if (!rt)
        return {};
    Rect r = rt->LocalRect();
    if (_preserveAspect && _sprite)
    {
        Vec2 n = ArtLibrary::NaturalSize(_sprite.name);
        // Without a usable size on both sides there is no ratio, and the full rectangle is kept.
        if (n.x > 0 && n.y > 0 && r.width > 0 && r.height > 0)
        {
            float aspect = n.x / n.y;
            if (r.width / r.height > aspect)
            {
                // A square sprite in a 200 x 100 rectangle becomes 100 wide, and the spare 100 is
                // shared out by the pivot, so the pivot point stays put.
                float w = r.height * aspect;
                r.x += (r.width - w) * rt->Pivot().x;
                r.width = w;
            }
            else
            {
                float h = r.width / aspect;
                r.y += (r.height - h) * rt->Pivot().y;
                r.height = h;
            }
        }
    }
    return r;
}

void Image::FillGeometry(std::vector<Vec2>& points, std::vector<Vec2>& uvs) const
{
    points.clear();
    uvs.clear();
    Rect r = DrawRect();
    auto at = [&](float u, float v) { // u right, v up, 0..1 over the rectangle
        points.push_back({r.x + r.width * u, r.y + r.height * v});
        uvs.push_back({u, 1 - v});
    };
    float f = _type == Type::Filled ? _fillAmount : 1.0f;
    if (f <= 0)
        return;
    // A full radial fill is a plain rectangle too.
    if (_type == Type::Simple || _fillMethod != FillMethod::Radial360 || f >= 1)
    {
        float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
        // Positions and texture coordinates are cut together, so the picture is cropped, not
        // squashed: 0.25 from the right leaves u from 0.75 to 1.
        if (_type == Type::Filled && _fillMethod == FillMethod::Horizontal)
        {
            if (_fillOrigin == Origin::Right)
                u0 = 1 - f;
            else
                u1 = f;
        }
        else if (_type == Type::Filled && _fillMethod == FillMethod::Vertical)
        {
            if (_fillOrigin == Origin::Top)
                v0 = 1 - f;
            else
                v1 = f;
        }
        // Bottom-left first, then counter-clockwise; Draw relies on this order when it picks
        // opposite corners.
        at(u0, v0);
        at(u1, v0);
        at(u1, v1);
        at(u0, v1);
        return;
    }
    // Radial: a fan from the centre, swept from the origin side, on the square the rectangle stretches.
    float start = _fillOrigin == Origin::Top      ? 90.0f
                  : _fillOrigin == Origin::Right  ? 0.0f
                  : _fillOrigin == Origin::Bottom ? 270.0f
                                                  : 180.0f;
    float dir = _clockwise ? -1.0f : 1.0f;
    float sweep = f * 360.0f;
    std::vector<float> angles{0.0f};
    // Corners inside the sweep become points, or the outline would cut straight across them. Half
    // a turn clockwise from the top sweeps 180: the corners lie at distances 45, 315, 225 and 135,
    // so 45 and 135 are kept.
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f})
    {
        // Sweep distance from the start to this corner along the fill direction.
        float d = std::fmod((corner - start) * dir + 720.0f, 360.0f);
        if (d > 0 && d < sweep)
            angles.push_back(d);
    }
    angles.push_back(sweep);
    std::sort(angles.begin(), angles.end());
    at(0.5f, 0.5f);
    for (float d : angles)
    {
        float a = (start + dir * d) * Deg2Rad;
        float c = std::cos(a), s = std::sin(a);
        // Dividing by the larger component pushes the point from the circle out to the square's
        // edge: 45 degrees lands exactly on the corner.
        float m = std::max(std::fabs(c), std::fabs(s));
        at(0.5f + 0.5f * c / m, 0.5f + 0.5f * s / m);
    }
}

void Image::Draw(DrawContext& context, const Canvas& canvas, float groupAlpha)
{
    Color color = DrawColor(groupAlpha);
    if (color.a <= 0 || !context.batch)
        return;
    thread_local std::vector<Vec2> points, uvs;
    FillGeometry(points, uvs);
    if (points.size() < 3)
        return;
    const Transform& t = GetTransform();
    float scale = canvas.ScaleFactor();
    Vec2 lossy = t.LossyScale();
    Rect r = DrawRect();
    // Asks for the size in screen pixels; a mirrored object has a negative scale, hence the
    // absolute values.
    const ArtLibrary::Picture picture =
        _sprite ? context.art->Find(_sprite.name, r.width * scale * std::fabs(lossy.x),
                                    r.height * scale * std::fabs(lossy.y))
                : ArtLibrary::Picture{context.art->White()};
    SDL_Texture* texture = picture.texture;
    // Coordinates over the picture, into its part of the texture (an atlas page holds many).
    for (Vec2& uv : uvs)
        uv = {picture.u0 + uv.x * (picture.u1 - picture.u0), picture.v0 + uv.y * (picture.v1 - picture.v0)};
    for (Vec2& p : points)
        p = canvas.CanvasToScreenPoint(t.TransformPoint(p));
    // Four points alone do not mean a rectangle: a quarter radial fill from the top is the centre
    // plus distances 0, 45 and 90.
    if (points.size() == 4 &&
        !(_type == Type::Filled && _fillMethod == FillMethod::Radial360 && _fillAmount < 1))
    {
        Vec2 corners[4] = {points[0], points[1], points[2], points[3]};
        context.batch->Quad(texture, corners, uvs[0].x, uvs[2].y, uvs[2].x, uvs[0].y, color);
    }
    else
    {
        context.batch->Fan(texture, points, uvs, color);
    }
}

} // namespace Orvelle::Engine
