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
    int base = static_cast<int>(_vertices.size());
    _vertices.push_back(Vertex(corners[0], u0, v1, c));
    _vertices.push_back(Vertex(corners[1], u1, v1, c));
    _vertices.push_back(Vertex(corners[2], u1, v0, c));
    _vertices.push_back(Vertex(corners[3], u0, v0, c));
    for (int i : {0, 1, 2, 0, 2, 3})
        _indices.push_back(base + i);
}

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
    _vertices.clear();
    _indices.clear();
}

} // namespace Orvelle::Engine
