/*
 * Turns a picture name into a cached SDL texture. A name is first probed: the file is found
 * through Assets, loaded once to learn its size and kind, and remembered for the whole process.
 * Texture() then builds the drawable copy per library, keyed by name and, for SVG, by the stepped
 * pixel size. A failure at either stage ends in one shared magenta texture, which the destructor
 * has to treat apart from the rest.
 */
#include "engine/render/ArtLibrary.h"

#include "engine/render/Assets.h"
#include "engine/system/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <unordered_map>

namespace Orvelle::Engine
{

namespace
{
struct Natural
{
    Vec2 size{100, 100};
    bool exists = false;
    bool svg = false;
    std::string path;
};

// The static cache keeps failures too, so a missing file is searched for once, and a later change
// of the asset root does not affect a name already probed. The returned reference stays valid
// because unordered_map does not move its elements when it grows.
const Natural& Probe(const std::string& name)
{
    static std::unordered_map<std::string, Natural> cache;
    auto it = cache.find(name);
    if (it != cache.end())
        return it->second;
    Natural n;
    auto path = Assets::Find("art", name, {".svg", ".png"});
    if (path.empty())
    {
        Log::Once("art:" + name, "picture not found: " + name);
    }
    else if (SDL_Surface* s = IMG_Load(path.c_str()))
    {
        n.size = {static_cast<float>(s->w), static_cast<float>(s->h)};
        n.exists = true;
        n.svg = path.extension() == ".svg";
        n.path = path.string();
        SDL_FreeSurface(s);
    }
    else
    {
        Log::Once("art:" + name, "picture cannot be read: " + path.string() + ": " + IMG_GetError());
    }
    return cache.emplace(name, std::move(n)).first->second;
}

SDL_Texture* FromSurface(SDL_Renderer* renderer, SDL_Surface* surface)
{
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface);
    if (t)
    {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    return t;
}

SDL_Texture* Filled(SDL_Renderer* renderer, int size, Uint32 argb, bool checker)
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s)
        return nullptr;
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            bool dark = checker && (((x / (size / 4)) + (y / (size / 4))) % 2 == 1);
            // The pitch is in bytes and may include padding, so rows lie pitch / 4 pixels apart,
            // not size.
            px[y * (s->pitch / 4) + x] = dark ? 0xff000000u : argb;
        }
    SDL_Texture* t = FromSurface(renderer, s);
    SDL_FreeSurface(s);
    return t;
}
} // namespace

ArtLibrary::ArtLibrary(SDL_Renderer* renderer) : _renderer(renderer)
{
    static uint64_t next = 0;
    _id = ++next;
    if (_renderer)
        _white = Filled(_renderer, 4, 0xffffffffu, false);
}

ArtLibrary::~ArtLibrary()
{
    // Several keys can hold the shared _missing texture, so it is skipped here and destroyed once
    // below.
    for (auto& [key, t] : _textures)
        if (t && t != _missing)
            SDL_DestroyTexture(t);
    if (_missing)
        SDL_DestroyTexture(_missing);
    if (_white)
        SDL_DestroyTexture(_white);
}

Vec2 ArtLibrary::NaturalSize(const std::string& name) { return Probe(name).size; }
bool ArtLibrary::Exists(const std::string& name) { return Probe(name).exists; }

int ArtLibrary::SizeStep(float pixels)
{
    // The negated test also sends NaN to the smallest size.
    if (!(pixels > 8.0f))
        return 8;
    // For 100 pixels, log2(12.5) * 4 is about 14.58, which rounds up to step 15 and gives 108. The
    // small subtraction keeps an exact step such as 16 from being pushed to the next one by float
    // error.
    float steps = std::ceil(std::log2(pixels / 8.0f) * 4.0f - 1e-3f);
    int size = static_cast<int>(std::lround(8.0f * std::exp2(steps / 4.0f)));
    return std::min(size, 4096);
}

SDL_Texture* ArtLibrary::Missing()
{
    if (!_missing && _renderer)
        _missing = Filled(_renderer, 16, 0xffff00ffu, false);
    return _missing;
}

SDL_Texture* ArtLibrary::Texture(const std::string& name, float pixelWidth, float pixelHeight)
{
    const Natural& n = Probe(name);
    if (!n.exists || !_renderer)
        return Missing();
    // PNGs use 0 x 0 in the key, so one texture serves every drawn size.
    int w = n.svg ? SizeStep(std::fabs(pixelWidth)) : 0;
    int h = n.svg ? SizeStep(std::fabs(pixelHeight)) : 0;
    auto key = std::make_tuple(name, w, h);
    auto it = _textures.find(key);
    if (it != _textures.end())
        return it->second;
    SDL_Surface* surface = nullptr;
    if (n.svg)
    {
        if (SDL_RWops* rw = SDL_RWFromFile(n.path.c_str(), "rb"))
        {
            surface = IMG_LoadSizedSVG_RW(rw, w, h);
            // The SVG loader leaves the stream open, so it is closed here.
            SDL_RWclose(rw);
        }
    }
    else
    {
        surface = IMG_Load(n.path.c_str());
    }
    SDL_Texture* t = surface ? FromSurface(_renderer, surface) : nullptr;
    if (surface)
        SDL_FreeSurface(surface);
    if (!t)
    {
        Log::Once("art-texture:" + name, "picture cannot be drawn: " + n.path + ": " + SDL_GetError());
        t = Missing();
    }
    // The fallback is stored as well, so a picture that failed is not loaded again on each draw.
    _textures.emplace(key, t);
    return t;
}

} // namespace Orvelle::Engine
