/*
 * Picks the texture and rectangle a picture is drawn from, so that a texture keeps to one way of
 * copying within a frame. For compares the asked way with the texture's home way; on a mismatch it
 * looks in a cache keyed by texture, rectangle and way. Make fills a missing entry, packing small
 * pictures in rows on that way's pages and giving large ones their own texture. Copy draws the
 * pixels across by switching the render target, so it saves the state it changes and puts it back.
 */
#include "engine/render/TextureTwins.h"

#include <algorithm>
#include <functional>

namespace Orvelle::Engine
{

namespace
{
constexpr int Gap = 1;
}

size_t TextureTwins::KeyHash::operator()(const Key& k) const
{
    size_t h = std::hash<const void*>()(k.texture);
    for (int v : {k.x, k.y, k.w, k.h, k.way})
        h = h * 1000003u ^ static_cast<size_t>(v);
    return h;
}

TextureTwins::TextureTwins(SDL_Renderer* renderer) : _renderer(renderer) {}

TextureTwins::~TextureTwins()
{
    for (SDL_Texture* t : _textures)
        SDL_DestroyTexture(t);
}

TextureTwins::Place TextureTwins::For(SDL_Texture* texture, const SDL_Rect& area, int way)
{
    if (!texture || !_renderer)
        return {texture, area};
    if (texture != _lastTexture)
    {
        // Pointers to unordered_map values survive rehashing, so the last home can be kept to
        // spare a lookup when copies from one texture follow each other.
        _lastHome = &_homes[texture];
        _lastTexture = texture;
    }
    // A new entry has frame 0 while _frame starts at 1, so a texture seen for the first time and
    // one from an earlier frame both take this way as home.
    if (_lastHome->frame != _frame)
        *_lastHome = {_frame, way};
    if (way == _lastHome->way)
        return {texture, area};
    const Key key{texture, area.x, area.y, area.w, area.h, way};
    auto found = _places.find(key);
    if (found != _places.end())
        return found->second;
    Place place{texture, area};
    if (!Make(key, place))
        place = {texture, area}; // copied from the texture itself, as before
    // Failures are stored too, so a picture that could not be copied is not tried again on each
    // draw.
    _places.emplace(key, place);
    return place;
}

void TextureTwins::StartOver(int way)
{
    // The way's pages are filled again from the first; pictures with twins of their own keep them.
    Way& w = _ways[way];
    // These places must go before the pages are written again, or For would hand out rectangles
    // that now hold other pictures.
    std::erase_if(_places,
                  [&](const auto& entry)
                  {
                      return entry.first.way == way &&
                             std::find(w.pages.begin(), w.pages.end(), entry.second.texture) != w.pages.end();
                  });
    w.page = 0;
    w.x = w.y = w.rowHeight = 0;
}

SDL_Texture* TextureTwins::NewTexture(SDL_Texture* like, int w, int h)
{
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    SDL_QueryTexture(like, &format, nullptr, nullptr, nullptr);
    SDL_Texture* t = SDL_CreateTexture(_renderer, format, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!t)
        return nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(like, &blend);
    SDL_SetTextureBlendMode(t, blend);
    SDL_ScaleMode scale = SDL_ScaleModeNearest;
    if (SDL_GetTextureScaleMode(like, &scale) == 0)
        SDL_SetTextureScaleMode(t, scale);
    _textures.push_back(t);
    _pixels += static_cast<long long>(w) * h;
    return t;
}

bool TextureTwins::Make(const Key& key, Place& place)
{
    const int w = key.w, h = key.h;
    if (w <= 0 || h <= 0)
        return false;
    const SDL_Rect area{key.x, key.y, w, h};
    // A large picture gets a twin of its own; small ones share the way's pages.
    if (w > PageSize / 2 || h > PageSize / 2)
    {
        SDL_Texture* own = NewTexture(key.texture, w, h);
        if (!own || !Copy(key.texture, area, own, {0, 0, w, h}, true))
            return false;
        place = {own, {0, 0, w, h}};
        return true;
    }
    Way& way = _ways[key.way];
    // At x 500 a picture 20 wide would end at 520, past 512, so it starts a new row below the
    // tallest picture of this one.
    if (way.x + w > PageSize)
    {
        way.x = 0;
        way.y += way.rowHeight + Gap;
        way.rowHeight = 0;
    }
    if (way.pages.empty() || way.y + h > PageSize)
    {
        if (!way.pages.empty())
            ++way.page;
        way.x = way.y = way.rowHeight = 0;
        if (way.page >= PagesPerWay)
            StartOver(key.way);
    }
    bool fresh = false;
    // After StartOver the index is back at 0, so the existing page is reused and no texture is
    // created.
    if (way.page >= way.pages.size())
    {
        SDL_Texture* page = NewTexture(key.texture, PageSize, PageSize);
        if (!page)
            return false;
        way.pages.push_back(page);
        fresh = true;
    }
    const SDL_Rect at{way.x, way.y, w, h};
    if (!Copy(key.texture, area, way.pages[way.page], at, fresh))
        return false;
    // The position moves on only after a successful copy, so a failed one leaves its slot to the
    // next picture.
    way.x += w + Gap;
    way.rowHeight = std::max(way.rowHeight, h);
    place = {way.pages[way.page], at};
    return true;
}

bool TextureTwins::Copy(SDL_Texture* from, const SDL_Rect& area, SDL_Texture* to, const SDL_Rect& at,
                        bool clear)
{
    // The picture's pixels as they are, copied unblended and untinted onto the twin.
    SDL_Texture* target = SDL_GetRenderTarget(_renderer);
    if (SDL_SetRenderTarget(_renderer, to) != 0)
        return false;
    if (clear)
    {
        // A new target texture has undefined content, so it is cleared to transparent before the
        // first picture goes in.
        Uint8 cr = 0, cg = 0, cb = 0, ca = 0;
        SDL_GetRenderDrawColor(_renderer, &cr, &cg, &cb, &ca);
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
        SDL_RenderClear(_renderer);
        SDL_SetRenderDrawColor(_renderer, cr, cg, cb, ca);
    }
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(from, &blend);
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(from, &r, &g, &b);
    SDL_GetTextureAlphaMod(from, &a);
    // Blending would mix the pixels with what the twin held, and the source's tint and alpha would
    // be baked into the copy.
    SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(from, 255, 255, 255);
    SDL_SetTextureAlphaMod(from, 255);
    const bool copied = SDL_RenderCopy(_renderer, from, &area, &at) == 0;
    SDL_SetTextureBlendMode(from, blend);
    SDL_SetTextureColorMod(from, r, g, b);
    SDL_SetTextureAlphaMod(from, a);
    SDL_SetRenderTarget(_renderer, target);
    return copied;
}

} // namespace Orvelle::Engine
