// Collects textured, coloured triangles and hands them to SDL in one call per run of the same texture:
// sprites sorted next to each other that share a picture cost one draw call together.
// On the software renderer an upright, unmirrored quad drawn at its picture's own pixel size is snapped to
// whole pixels, which that renderer draws as a plain copy (the fastest blit there is); everything else is
// a copy scaled to the nearest pixel when upright inside the screen (a picture in a scale animation), else
// triangles; never a smoothly scaled or mirrored copy, which it would make through temporary surfaces.
// With twins (the software renderer) each copy comes from the twin of its texture for the way it is made
// (tinted, faded, scaled), so that no texture changes how it is copied from one picture to the next.
// Positions are screen pixels with y up (the engine's screen points); the flip to SDL's y-down is done here.
#pragma once

#include "engine/core/Math.h"

#include <SDL.h>

#include <vector>

namespace Orvelle::Engine
{

class TextureTwins;

class DrawBatch
{
public:
    explicit DrawBatch(SDL_Renderer* renderer, TextureTwins* twins = nullptr);

    // A quad given by its corners (bottom-left, bottom-right, top-right, top-left) and the texture rectangle
    // in 0..1 texture coordinates, v down (u0,v0 = top-left of the picture).
    void Quad(SDL_Texture* texture, const Vec2 corners[4], float u0, float v0, float u1, float v1,
              Color color);
    // A fan of triangles around points[0]; uv per point.
    void Fan(SDL_Texture* texture, const std::vector<Vec2>& points, const std::vector<Vec2>& uvs,
             Color color);
    void Flush();
    // Dry: every quad and fan is taken and dropped, nothing reaches the renderer (a frame whose pixels
    // nobody wants, walked for the pictures it asks for).
    void SetDry(bool dry) { _dry = dry; }
    bool Dry() const { return _dry; }
    // Geometry calls and single copies handed to SDL since the last reset.
    int DrawCalls() const { return _drawCalls; }
    void ResetStats() { _drawCalls = 0; }
    SDL_Renderer* Renderer() const { return _renderer; }
    // Whether the renderer draws in software (no scaled or mirrored copies; textures at their drawn size).
    bool Software() const { return _software; }

private:
    void Use(SDL_Texture* texture);
    // The texture and part of it (tw x th its size) to copy from this way (see TextureTwins).
    void Twin(SDL_Texture*& texture, SDL_Rect& area, int& tw, int& th, int way);
    bool Scaled(SDL_Texture* texture, const Vec2 corners[4], float u0, float v0, float u1, float v1,
                SDL_Color c);
    bool Snapped(SDL_Texture* texture, const Vec2 corners[4], float u0, float v0, float u1, float v1,
                 SDL_Color c);
    SDL_Vertex Vertex(Vec2 p, float u, float v, SDL_Color c) const;
    SDL_Renderer* _renderer;
    TextureTwins* _twins;
    bool _software = false;
    bool _dry = false;
    SDL_Texture* _texture = nullptr;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    int _drawCalls = 0;
    float _height = 0;
};

} // namespace Orvelle::Engine
