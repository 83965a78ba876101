// Copies of pictures for each way the software renderer is asked to copy them. That renderer keeps one
// copying routine per texture and rebuilds it (allocating as it does) whenever the texture is copied a
// different way from the last time: tinted or not, faded or not, scaled or not. A texture is copied the way
// of its first copy in a frame (its home way); a copy made another way in the same frame (a page of glyphs
// drawn white and brown, a page of pictures with one of them tinted) comes from a twin instead: the picture
// copied once onto a page kept for that way. Every texture is then copied one way only, frame after frame.
// A picture's place on its page never changes after it is written, so a twin made once stays right. Each
// way keeps a few pages; when they are full the way starts over (pictures of a passing animation leave).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Orvelle::Engine
{

class TextureTwins
{
public:
    explicit TextureTwins(SDL_Renderer* renderer);
    ~TextureTwins();
    TextureTwins(const TextureTwins&) = delete;
    TextureTwins& operator=(const TextureTwins&) = delete;

    // The ways a copy is made: bits of tint, fade and scale; 0 is a plain copy at the picture's size.
    static constexpr int Tinted = 1, Faded = 2, Scaled = 4, Ways = 8;
    static int WayOf(SDL_Color c, bool scaled)
    {
        return ((c.r & c.g & c.b) != 255 ? Tinted : 0) | (c.a != 255 ? Faded : 0) | (scaled ? Scaled : 0);
    }
    struct Place
    {
        SDL_Texture* texture = nullptr;
        SDL_Rect area{};
    };
    // Where to copy the `area` of `texture` from this way: the texture itself in its home way (or when no
    // twin can be made), else the twin.
    Place For(SDL_Texture* texture, const SDL_Rect& area, int way);
    // A new frame: every texture's home way is its next first copy's.
    void NextFrame() { ++_frame; }
    // Twin pages and pictures of their own made so far, and their pixels.
    int Textures() const { return static_cast<int>(_textures.size()); }
    long long Pixels() const { return _pixels; }
    static constexpr int PageSize = 512, PagesPerWay = 4;

private:
    struct Key
    {
        SDL_Texture* texture;
        int x, y, w, h, way;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash
    {
        size_t operator()(const Key& k) const;
    };
    struct Home
    {
        uint64_t frame = 0;
        int way = 0;
    };
    struct Way
    {
        std::vector<SDL_Texture*> pages;
        size_t page = 0; // the page being filled
        int x = 0, y = 0, rowHeight = 0;
    };
    bool Make(const Key& key, Place& place);
    bool Copy(SDL_Texture* from, const SDL_Rect& area, SDL_Texture* to, const SDL_Rect& at, bool clear);
    SDL_Texture* NewTexture(SDL_Texture* like, int w, int h);
    void StartOver(int way);
    SDL_Renderer* _renderer;
    uint64_t _frame = 1;
    std::unordered_map<SDL_Texture*, Home> _homes;
    SDL_Texture* _lastTexture = nullptr;
    Home* _lastHome = nullptr;
    std::unordered_map<Key, Place, KeyHash> _places;
    Way _ways[Ways];
    std::vector<SDL_Texture*> _textures;
    long long _pixels = 0;
};

} // namespace Orvelle::Engine
