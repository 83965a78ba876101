// Pictures by name from data/art: SVG rasterised at the pixel size it is drawn at (kept per size step, so a
// picture stays crisp at every window size without a texture for every frame of a scale animation) and PNG
// at its own size, mirrored in the texture itself when drawn facing the other way. With exact sizes on (the
// software renderer, which cannot smoothly scale or mirror a copy without a temporary surface), a size asked
// for in SettleFrames frames running is rasterised at exactly that size; until then (through a scale
// animation) the size step stands in, scaled to the nearest pixel. A picture's first size is made at once.
// Small pictures share atlas pages, so a field of marks, fences, plates and animals is a few textures.
// A missing or broken picture is a magenta square, logged once, never a crash.
// NaturalSize works without a renderer (headless picking and layout); textures need one.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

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

    // Where a picture is: a texture and the part of it (0..1, v down) the picture fills.
    struct Picture
    {
        SDL_Texture* texture = nullptr;
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    };
    // The picture for drawing at about pixelWidth x pixelHeight, mirrored left-right (flipX) or upside down
    // (flipY) when asked. Its texture is never null. `settled` (when given) tells whether this is the
    // picture the size will keep: false while an exact size waits for its second frame.
    Picture Find(const std::string& name, float pixelWidth, float pixelHeight, bool flipX = false,
                 bool flipY = false, bool* settled = nullptr);
    // The texture of Find (a shared atlas page for a small picture).
    SDL_Texture* Texture(const std::string& name, float pixelWidth, float pixelHeight)
    {
        return Find(name, pixelWidth, pixelHeight).texture;
    }
    // Atlas pages made so far.
    size_t AtlasPages() const { return _pages.size(); }
    static constexpr int SettleFrames = 4;
    // Exact sizes (see above); off by default.
    void SetExactSizes(bool exact);
    bool ExactSizes() const { return _exact; }
    // The drawing pass counts its frames here, so that a size asked for again in a later frame is settled.
    void NextFrame() { ++_frame; }
    // A small white texture for plain coloured shapes.
    SDL_Texture* White() const { return _white; }
    size_t CachedTextures() const;
    // Unique for every library made in this run, so caches of its textures can tell libraries apart.
    uint64_t Id() const { return _id; }

private:
    struct Entry
    {
        int width = 0, height = 0; // rasterised size (0 = the file's own)
        uint8_t flip = 0;          // bit 0 mirrored left-right, bit 1 upside down
        Picture picture;
        bool own = false;        // the texture is this picture's alone (not an atlas page)
        uint64_t firstAsked = 0; // an exact size not rasterised yet: the first of the frames running it was
        uint64_t lastAsked = 0;  // asked for, and the last
    };
    struct Page
    {
        SDL_Texture* texture = nullptr;
        int height = 0; // pages are all as wide, the first is less tall
        int x = 0, y = 0, rowHeight = 0;
    };
    SDL_Texture* Missing();
    Entry Rasterise(const std::string& name, int width, int height, uint8_t flip);
    // Whether the renderer makes textures of this pixel format as they are.
    bool Takes(uint32_t format) const;
    bool Place(SDL_Surface* surface, Entry& entry);
    SDL_Renderer* _renderer;
    uint64_t _id;
    bool _exact = false;
    uint32_t _format = 0; // the atlas pages' pixel format, chosen for the renderer
    uint64_t _frame = 1;
    SDL_Texture* _white = nullptr;
    SDL_Texture* _missing = nullptr;
    std::map<std::string, std::vector<Entry>, std::less<>> _textures;
    std::vector<Page> _pages;
    std::map<std::string, std::optional<uint32_t>, std::less<>> _plain; // large pictures' one colour, if any
};

} // namespace Orvelle::Engine
