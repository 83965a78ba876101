#include "engine/render/ArtLibrary.h"

#include "engine/render/Assets.h"
#include "engine/system/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace Orvelle::Engine
{

namespace
{
// Atlas pages: pictures up to AtlasLargest pixels a side share them, AtlasGap pixels apart so that smooth
// sampling at a picture's edge never reaches its neighbour.
constexpr int AtlasPageSize = 2048;
constexpr int AtlasLargest = 384;
constexpr int AtlasGap = 2;

struct Natural
{
    Vec2 size{100, 100};
    bool exists = false;
    bool svg = false;
    std::string path;
};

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

// With exact sizes a texture is drawn scaled only while a scale animation runs: to the nearest pixel,
// which the software renderer does in place (smooth scaling there goes through temporary surfaces).
SDL_ScaleMode ScaleModeFor(bool exact) { return exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear; }

SDL_Texture* FromSurface(SDL_Renderer* renderer, SDL_Surface* surface, bool exact = false)
{
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface);
    if (t)
    {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, ScaleModeFor(exact));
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
    for (auto& [name, list] : _textures)
        for (Entry& e : list)
            if (e.own && e.picture.texture)
                SDL_DestroyTexture(e.picture.texture);
    for (Page& p : _pages)
        SDL_DestroyTexture(p.texture);
    if (_missing)
        SDL_DestroyTexture(_missing);
    if (_white)
        SDL_DestroyTexture(_white);
}

void ArtLibrary::SetExactSizes(bool exact)
{
    _exact = exact;
    // Plain shapes stretch the white texture over any size.
    if (_white)
        SDL_SetTextureScaleMode(_white, ScaleModeFor(exact));
}

Vec2 ArtLibrary::NaturalSize(const std::string& name) { return Probe(name).size; }
bool ArtLibrary::Exists(const std::string& name) { return Probe(name).exists; }

int ArtLibrary::SizeStep(float pixels)
{
    if (!(pixels > 8.0f))
        return 8;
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

size_t ArtLibrary::CachedTextures() const
{
    size_t count = 0;
    for (const auto& [name, list] : _textures)
        for (const Entry& e : list)
            count += e.picture.texture ? 1 : 0;
    return count;
}

bool ArtLibrary::Place(SDL_Surface* surface, Entry& entry)
{
    const int w = surface->w, h = surface->h;
    if (w > AtlasLargest || h > AtlasLargest)
        return false;
    Page* page = _pages.empty() ? nullptr : &_pages.back();
    if (page && page->x + w > AtlasPageSize)
    {
        page->x = 0;
        page->y += page->rowHeight + AtlasGap;
        page->rowHeight = 0;
    }
    if (!page || page->y + h > AtlasPageSize)
    {
        Page fresh;
        fresh.texture =
            SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, AtlasPageSize, AtlasPageSize);
        if (!fresh.texture)
            return false;
        SDL_SetTextureBlendMode(fresh.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(fresh.texture, ScaleModeFor(_exact));
        std::vector<Uint32> clear(static_cast<size_t>(AtlasPageSize) * AtlasPageSize, 0u);
        SDL_UpdateTexture(fresh.texture, nullptr, clear.data(), AtlasPageSize * 4);
        _pages.push_back(fresh);
        page = &_pages.back();
    }
    const SDL_Rect at{page->x, page->y, w, h};
    SDL_UpdateTexture(page->texture, &at, surface->pixels, surface->pitch);
    page->x += w + AtlasGap;
    page->rowHeight = std::max(page->rowHeight, h);
    constexpr float size = AtlasPageSize;
    entry.picture = {page->texture, at.x / size, at.y / size, (at.x + w) / size, (at.y + h) / size};
    entry.own = false;
    return true;
}

ArtLibrary::Entry ArtLibrary::Rasterise(const std::string& name, int width, int height, uint8_t flip)
{
    const Natural& n = Probe(name);
    SDL_Surface* loaded = nullptr;
    if (n.svg)
    {
        if (SDL_RWops* rw = SDL_RWFromFile(n.path.c_str(), "rb"))
        {
            loaded = IMG_LoadSizedSVG_RW(rw, width, height);
            SDL_RWclose(rw);
        }
    }
    else
    {
        loaded = IMG_Load(n.path.c_str());
    }
    // The drawing surface's own format: copies into it take the fast blitters.
    SDL_Surface* surface = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (loaded)
        SDL_FreeSurface(loaded);
    if (surface && width > 0 && height > 0 && (surface->w != width || surface->h != height))
    {
        // Bitmaps, and pictures stretched out of their proportions (the SVG reader keeps them), are
        // smoothed to the drawn size once, here, instead of on every copy.
        SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (sized && SDL_SoftStretchLinear(surface, nullptr, sized, nullptr) == 0)
            std::swap(surface, sized);
        if (sized)
            SDL_FreeSurface(sized);
    }
    if (surface && flip)
    {
        auto* px = static_cast<Uint32*>(surface->pixels);
        const int stride = surface->pitch / 4, w = surface->w, h = surface->h;
        if (flip & 1)
            for (int y = 0; y < h; ++y)
                std::reverse(px + y * stride, px + y * stride + w);
        if (flip & 2)
            for (int y = 0; y < h / 2; ++y)
                std::swap_ranges(px + y * stride, px + y * stride + w, px + (h - 1 - y) * stride);
    }
    Entry entry;
    entry.width = width;
    entry.height = height;
    entry.flip = flip;
    if (surface && !Place(surface, entry))
    {
        entry.picture.texture = FromSurface(_renderer, surface, _exact);
        entry.own = entry.picture.texture != nullptr;
    }
    if (surface)
        SDL_FreeSurface(surface);
    if (!entry.picture.texture)
    {
        Log::Once("art-texture:" + name, "picture cannot be drawn: " + n.path + ": " + SDL_GetError());
        entry.picture.texture = Missing();
    }
    return entry;
}

ArtLibrary::Picture ArtLibrary::Find(const std::string& name, float pixelWidth, float pixelHeight, bool flipX, bool flipY,
                                     bool* settled)
{
    if (settled)
        *settled = true;
    const Natural& n = Probe(name);
    if (!n.exists || !_renderer)
        return {Missing()};
    const uint8_t flip = static_cast<uint8_t>((flipX ? 1 : 0) | (flipY ? 2 : 0));
    auto named = _textures.find(name);
    if (named == _textures.end())
        named = _textures.emplace(name, std::vector<Entry>{}).first;
    std::vector<Entry>& list = named->second;
    auto find = [&](int w, int h) -> Entry* {
        Entry* waiting = nullptr;
        for (Entry& e : list)
            if (e.width == w && e.height == h && e.flip == flip)
            {
                if (e.picture.texture)
                    return &e;
                waiting = &e;
            }
        return waiting;
    };
    if (_exact)
    {
        // Software textures have no size limit: the meadow under a tall screen is drawn from one piece.
        const int w = std::clamp(static_cast<int>(std::lround(std::fabs(pixelWidth))), 1, 8192);
        const int h = std::clamp(static_cast<int>(std::lround(std::fabs(pixelHeight))), 1, 8192);
        Entry* e = find(w, h);
        if (e && e->picture.texture)
            return e->picture;
        if (e && e->lastAsked + 1 < _frame)
            e->firstAsked = _frame; // asked for again after a pause: the run starts again
        // A picture's first size is most likely the one it keeps (a scene coming up): made at once.
        const bool first = std::none_of(list.begin(), list.end(), [&](const Entry& o) { return o.flip == flip && o.picture.texture; });
        if (!e && first)
        {
            list.push_back(Rasterise(name, w, h, flip));
            return list.back().picture;
        }
        if (e && _frame - e->firstAsked + 1 >= SettleFrames)
        {
            *e = Rasterise(name, w, h, flip);
            return e->picture;
        }
        if (e)
            e->lastAsked = _frame;
        else
        {
            // Sizes a scale animation passed through and left: forget them.
            std::erase_if(list, [&](const Entry& old) { return !old.picture.texture && old.lastAsked + 1 < _frame; });
            Entry waiting;
            waiting.width = w;
            waiting.height = h;
            waiting.flip = flip;
            waiting.firstAsked = waiting.lastAsked = _frame;
            list.push_back(waiting);
        }
        if (settled)
            *settled = false;
    }
    const int w = n.svg ? SizeStep(std::fabs(pixelWidth)) : 0;
    const int h = n.svg ? SizeStep(std::fabs(pixelHeight)) : 0;
    if (Entry* e = find(w, h); e && e->picture.texture)
        return e->picture;
    list.push_back(Rasterise(name, w, h, flip));
    return list.back().picture;
}

} // namespace Orvelle::Engine
