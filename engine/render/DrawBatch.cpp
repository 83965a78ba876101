#include "engine/render/DrawBatch.h"

#include "engine/render/Screen.h"
#include "engine/render/TextureTwins.h"

#include <algorithm>
#include <cmath>

namespace Orvelle::Engine
{

namespace
{
Uint8 Byte(float v)
{
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Upright and facing the texture's way: bottom-left left of bottom-right, bottom below top.
bool Upright(const Vec2 corners[4], float u0, float v0, float u1, float v1)
{
    return corners[0].y == corners[1].y && corners[2].y == corners[3].y && corners[0].x == corners[3].x &&
           corners[1].x == corners[2].x && corners[0].x < corners[1].x && corners[0].y < corners[3].y &&
           u0 < u1 && v0 < v1;
}
} // namespace

DrawBatch::DrawBatch(SDL_Renderer* renderer, TextureTwins* twins) : _renderer(renderer), _twins(twins)
{
    SDL_RendererInfo info{};
    if (_renderer && SDL_GetRendererInfo(_renderer, &info) == 0)
        _software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    _vertices.reserve(4096);
    _indices.reserve(6144);
}

void DrawBatch::Twin(SDL_Texture*& texture, SDL_Rect& area, int& tw, int& th, int way)
{
    if (!_twins)
        return;
    // A twin made now is drawn into through the renderer before the quads waiting here are handed over:
    // they still come out in their order.
    const TextureTwins::Place place = _twins->For(texture, area, way);
    if (place.texture != texture)
        SDL_QueryTexture(place.texture, nullptr, nullptr, &tw, &th);
    texture = place.texture;
    area = place.area;
}

SDL_Vertex DrawBatch::Vertex(Vec2 p, float u, float v, SDL_Color c) const
{
    return SDL_Vertex{SDL_FPoint{p.x, _height - p.y}, c, SDL_FPoint{u, v}};
}

// Must run before vertices are added: it sends out triangles queued for the old texture and
// refreshes the screen height that Vertex() needs for the y flip.
void DrawBatch::Use(SDL_Texture* texture)
{
    if (texture != _texture)
    {
        Flush();
        _texture = texture;
    }
    _height = static_cast<float>(Screen::Height());
}

bool DrawBatch::Snapped(SDL_Texture* texture, const Vec2 corners[4], float u0, float v0, float u1, float v1,
                        SDL_Color c)
{
    if (!Upright(corners, u0, v0, u1, v1))
        return false;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    SDL_Rect source{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(v0 * th)), 0, 0};
    source.w = static_cast<int>(std::lround(u1 * tw)) - source.x;
    source.h = static_cast<int>(std::lround(v1 * th)) - source.y;
    const float width = corners[1].x - corners[0].x, height = corners[3].y - corners[0].y;
    if (source.w <= 0 || source.h <= 0 || std::fabs(width - source.w) > 0.5f ||
        std::fabs(height - source.h) > 0.5f)
        return false;
    Twin(texture, source, tw, th, TextureTwins::WayOf(c, false));
    Use(texture);
    const int sx = source.x, sy = source.y, sw = source.w, sh = source.h;
    // Whole pixels (cut toward zero, as the renderer places copies itself) at the texture's own size, so
    // the renderer makes it a plain copy; the texture coordinates sit a quarter pixel into their texels,
    // so that reading them back as whole texels gives exactly this rectangle.
    const float left = static_cast<float>(static_cast<int>(corners[0].x));
    const float top = static_cast<float>(static_cast<int>(_height - corners[3].y));
    const float right = left + static_cast<float>(sw), bottom = top + static_cast<float>(sh);
    const float fw = static_cast<float>(tw), fh = static_cast<float>(th);
    const float a0 = (sx + 0.25f) / fw, b0 = (sy + 0.25f) / fh;
    const float a1 = std::min(1.0f, (sx + sw + 0.25f) / fw), b1 = std::min(1.0f, (sy + sh + 0.25f) / fh);
    const int base = static_cast<int>(_vertices.size());
    _vertices.push_back(SDL_Vertex{{left, top}, c, {a0, b0}});
    _vertices.push_back(SDL_Vertex{{right, top}, c, {a1, b0}});
    _vertices.push_back(SDL_Vertex{{right, bottom}, c, {a1, b1}});
    _vertices.push_back(SDL_Vertex{{left, bottom}, c, {a0, b1}});
    // The two triangles share the top-left to bottom-right diagonal: how the software renderer knows a
    // rectangle it can copy.
    for (int i : {0, 1, 2, 0, 2, 3})
        _indices.push_back(base + i);
    return true;
}

bool DrawBatch::Scaled(SDL_Texture* texture, const Vec2 corners[4], float u0, float v0, float u1, float v1,
                       SDL_Color c)
{
    // Upright, facing the texture's way and inside the screen (the renderer scales a copy crossing the
    // edge through a temporary surface): a copy scaled to the nearest pixel, done in place.
    const float width = static_cast<float>(Screen::Width());
    if (!Upright(corners, u0, v0, u1, v1) || corners[0].x < 0 || corners[1].x > width || corners[0].y < 0 ||
        corners[3].y > _height)
        return false;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(v0 * th)), 0, 0};
    src.w = static_cast<int>(std::lround(u1 * tw)) - src.x;
    src.h = static_cast<int>(std::lround(v1 * th)) - src.y;
    if (src.w <= 0 || src.h <= 0)
        return false;
    const SDL_FRect dst{corners[0].x, _height - corners[3].y, corners[1].x - corners[0].x,
                        corners[3].y - corners[0].y};
    Flush();
    // The renderer cuts the size to whole pixels: at the texture's own size that is a plain copy.
    const bool scaled = static_cast<int>(dst.w) != src.w || static_cast<int>(dst.h) != src.h;
    Twin(texture, src, tw, th, TextureTwins::WayOf(c, scaled));
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_RenderCopyF(_renderer, texture, &src, &dst);
    ++_drawCalls;
    return true;
}

void DrawBatch::Quad(SDL_Texture* texture, const Vec2 corners[4], float u0, float v0, float u1, float v1,
                     Color color)
{
    if (color.a <= 0.0f || _dry)
        return;
    _height = static_cast<float>(Screen::Height());
    SDL_Color c{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    if (_software && _renderer && texture &&
        (Snapped(texture, corners, u0, v0, u1, v1, c) || Scaled(texture, corners, u0, v0, u1, v1, c)))
        return;
    Use(texture);
    const int base = static_cast<int>(_vertices.size());
    _vertices.push_back(Vertex(corners[0], u0, v1, c));
    _vertices.push_back(Vertex(corners[1], u1, v1, c));
    _vertices.push_back(Vertex(corners[2], u1, v0, c));
    _vertices.push_back(Vertex(corners[3], u0, v0, c));
    if (_software)
    {
        // Triangles that share no vertex: the software renderer would take two sharing an edge of an
        // upright rectangle for a copy, scaled or mirrored through a temporary surface.
        _vertices.push_back(_vertices[base]);
        _vertices.push_back(_vertices[base + 2]);
        for (int i : {0, 1, 2, 4, 5, 3})
            _indices.push_back(base + i);
        return;
    }
    for (int i : {0, 1, 2, 0, 2, 3})
        _indices.push_back(base + i);
}

void DrawBatch::Fan(SDL_Texture* texture, const std::vector<Vec2>& points, const std::vector<Vec2>& uvs,
                    Color color)
{
    if (color.a <= 0.0f || points.size() < 3 || _dry)
        return;
    Use(texture);
    SDL_Color c{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    if (_software)
    {
        for (size_t i = 1; i + 1 < points.size(); ++i)
            for (size_t k : {size_t{0}, i, i + 1})
            {
                _indices.push_back(static_cast<int>(_vertices.size()));
                _vertices.push_back(Vertex(points[k], uvs[k].x, uvs[k].y, c));
            }
        return;
    }
    const int base = static_cast<int>(_vertices.size());
    for (size_t i = 0; i < points.size(); ++i)
        _vertices.push_back(Vertex(points[i], uvs[i].x, uvs[i].y, c));
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i)
    {
        _indices.push_back(base);
        _indices.push_back(base + i);
        _indices.push_back(base + i + 1);
    }
}

void DrawBatch::Flush()
{
    if (!_indices.empty() && _renderer)
    {
        SDL_RenderGeometry(_renderer, _texture, _vertices.data(), static_cast<int>(_vertices.size()),
                           _indices.data(), static_cast<int>(_indices.size()));
        ++_drawCalls;
    }
    _vertices.clear();
    _indices.clear();
}

} // namespace Orvelle::Engine
