/*
 * Draws quads and fans either as queued triangles or as direct SDL copies. Triangles gather in
 * shared vertex and index arrays until the texture changes, a copy is needed or the caller
 * flushes. Since the queue outlives each call, the owner must call Flush() after the last shape or
 * its triangles are not drawn.
 */
#include "engine/render/DrawBatch.h"

#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>

namespace Orvelle::Engine
{

namespace
{
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
} // namespace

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

void DrawBatch::Quad(SDL_Texture* texture, const Vec2 corners[4], float u0, float v0, float u1, float v1, Color color)
{
    if (color.a <= 0.0f)
        return;
    Use(texture);
    SDL_Color c{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    // An upright rectangle is a plain copy: SDL batches copies itself, and software renderers blit them
    // far faster than they rasterise triangles.
    if (_renderer && texture && corners[0].y == corners[1].y && corners[2].y == corners[3].y &&
        corners[0].x == corners[3].x && corners[1].x == corners[2].x)
    {
        // Use() flushes only on a texture change, so triangles queued with this same texture go
        // out here; otherwise they would be painted over the copy instead of under it.
        Flush();
        int tw = 0, th = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        int flip = SDL_FLIP_NONE;
        // SDL wants a source rectangle with positive size, so a reversed texture range is put in
        // order and remembered as a flip.
        if (u0 > u1)
        {
            std::swap(u0, u1);
            flip |= SDL_FLIP_HORIZONTAL;
        }
        if (v0 > v1)
        {
            std::swap(v0, v1);
            flip |= SDL_FLIP_VERTICAL;
        }
        float left = std::min(corners[0].x, corners[1].x), right = std::max(corners[0].x, corners[1].x);
        float bottom = std::min(corners[0].y, corners[3].y), top = std::max(corners[0].y, corners[3].y);
        // Mirrored corners toggle the flip rather than set it: a reversed u range on a quad that
        // is itself mirrored cancels out and draws unflipped.
        if (corners[0].x > corners[1].x)
            flip ^= SDL_FLIP_HORIZONTAL;
        if (corners[0].y > corners[3].y)
            flip ^= SDL_FLIP_VERTICAL;
        // For a 64 pixel wide texture, u from 0.25 to 0.75 copies 32 pixels starting at 16.
        SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(v0 * th)),
                     static_cast<int>(std::lround((u1 - u0) * tw)), static_cast<int>(std::lround((v1 - v0) * th))};
        SDL_FRect dst{left, _height - top, right - left, top - bottom};
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        SDL_RenderCopyExF(_renderer, texture, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
        ++_drawCalls;
        return;
    }
    int base = static_cast<int>(_vertices.size());
    // The bottom corners take v1 because v runs down the picture while y runs up.
    _vertices.push_back(Vertex(corners[0], u0, v1, c));
    _vertices.push_back(Vertex(corners[1], u1, v1, c));
    _vertices.push_back(Vertex(corners[2], u1, v0, c));
    _vertices.push_back(Vertex(corners[3], u0, v0, c));
    for (int i : {0, 1, 2, 0, 2, 3})
        _indices.push_back(base + i);
}

// uvs must hold at least as many entries as points. Five points give the triangles 0 1 2, 0 2 3
// and 0 3 4, so the shape must be fully visible from points[0], as a convex one is.
void DrawBatch::Fan(SDL_Texture* texture, const std::vector<Vec2>& points, const std::vector<Vec2>& uvs, Color color)
{
    if (color.a <= 0.0f || points.size() < 3)
        return;
    Use(texture);
    SDL_Color c{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    int base = static_cast<int>(_vertices.size());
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
        SDL_RenderGeometry(_renderer, _texture, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
                           static_cast<int>(_indices.size()));
        ++_drawCalls;
    }
    // Cleared even when nothing was drawn, so the arrays do not grow without a renderer and the
    // next shape's indices start from zero.
    _vertices.clear();
    _indices.clear();
}

} // namespace Orvelle::Engine
