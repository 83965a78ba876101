// Pictures by name from data/art: SVG rasterised at the pixel size it is drawn at (kept per size step, so a
// picture stays crisp at every window size without a texture for every frame of a scale animation) and PNG
// at its own size. A missing or broken picture is a magenta square, logged once, never a crash.
// NaturalSize works without a renderer (headless picking and layout); textures need one.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;

namespace Orvelle::Engine
{

class ArtLibrary
{
public:
    explicit ArtLibrary(SDL_Renderer* renderer);
    ~ArtLibrary();
    ArtLibrary(const ArtLibrary&) = delete;
    ArtLibrary& operator=(const ArtLibrary&) = delete;

    // The picture's own size in pixels (the SVG's width and height); 100 x 100 for a missing one.
    static Vec2 NaturalSize(const std::string& name);
    static bool Exists(const std::string& name);
    // The size step a picture drawn at `pixels` is rasterised at: the next step of 2^(1/4) from 8 pixels.
    static int SizeStep(float pixels);

    // A texture of the picture for drawing at about pixelWidth x pixelHeight. Never null.
    SDL_Texture* Texture(const std::string& name, float pixelWidth, float pixelHeight);
    // A small white texture for plain coloured shapes.
    SDL_Texture* White() const { return _white; }
    size_t CachedTextures() const { return _textures.size(); }
    // Unique for every library made in this run, so caches of its textures can tell libraries apart.
    uint64_t Id() const { return _id; }

private:
    SDL_Texture* Missing();
    SDL_Renderer* _renderer;
    uint64_t _id;
    SDL_Texture* _white = nullptr;
    SDL_Texture* _missing = nullptr;
    std::map<std::tuple<std::string, int, int>, SDL_Texture*> _textures;
};

} // namespace Orvelle::Engine
