/*
 * Finds a regular and a bold font file through fontconfig, opens them with SDL_ttf at the pixel
 * sizes asked for, and draws single glyphs into shared texture pages. The open fonts are one set
 * for the whole process, while pages and glyphs belong to one library and its renderer. GetGlyph
 * renders a glyph in white, has Place reserve room for it, uploads it and remembers the result.
 * Metrics and Advance need no texture and fall back to fractions of the pixel size when the font
 * is null.
 */
#include "engine/render/FontLibrary.h"

#include "engine/system/Log.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>

namespace Orvelle::Engine
{

namespace
{
constexpr int PageSize = 1024;
// The first page is a quarter as tall: a start's glyphs fill a few rows of it, and a graphics driver clears
// all of a new texture's memory when it makes one.
constexpr int FirstPageHeight = PageSize / 4;

std::string Lookup(const std::string& family, bool bold)
{
    std::string result;
    if (!FcInit())
        return result;
    std::string pattern = family + (bold ? ":bold" : ":regular");
    FcPattern* p = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (!p)
        return result;
    // Both substitutions have to come before the match: FcFontMatch expects a pattern already
    // completed by the configuration and the defaults.
    FcConfigSubstitute(nullptr, p, FcMatchPattern);
    FcDefaultSubstitute(p);
    FcResult r;
    if (FcPattern* match = FcFontMatch(nullptr, p, &r))
    {
        FcChar8* file = nullptr;
        // The string belongs to the match, so it is copied into the result before the match is
        // destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
            result = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(p);
    return result;
}

struct Fonts
{
    std::string files[2];
    std::map<std::pair<int, bool>, TTF_Font*> open;
    bool ready = false;
    bool failed = false;

    Fonts()
    {
        if (!TTF_WasInit() && TTF_Init() != 0)
        {
            Log::Line(std::string("fonts cannot start: ") + TTF_GetError());
            failed = true;
            return;
        }
        const char* env = std::getenv("ORVELLE_FONT");
        std::string family = env && *env ? env : "DejaVu Sans";
        files[0] = Lookup(family, false);
        files[1] = Lookup(family, true);
        if (files[0].empty())
            files[0] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
        // With no bold file the regular one serves both weights; Get notices the equal paths and
        // lets SDL_ttf thicken the glyphs.
        if (files[1].empty())
            files[1] = files[0];
        ready = true;
    }
    ~Fonts()
    {
        for (auto& [k, f] : open)
            if (f)
                TTF_CloseFont(f);
    }
    TTF_Font* Get(int size, bool bold)
    {
        if (failed)
            return nullptr;
        // Clamped before the key is made, so that sizes 600 and 512 share one open font.
        size = std::clamp(size, 1, 512);
        auto key = std::make_pair(size, bold);
        auto it = open.find(key);
        if (it != open.end())
            return it->second;
        TTF_Font* f = TTF_OpenFont(files[bold ? 1 : 0].c_str(), size);
        if (!f)
            Log::Once("font-open", "font cannot be opened: " + files[bold ? 1 : 0] + ": " + TTF_GetError());
        else if (bold && files[1] == files[0])
            TTF_SetFontStyle(f, TTF_STYLE_BOLD);
        if (f)
            TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        // A failed open is stored as null too, so the same size and weight is not tried again at
        // each call.
        open.emplace(key, f);
        return f;
    }
};

Fonts& TheFonts()
{
    // Made at the first call, which therefore pays for the font lookup.
    static Fonts fonts;
    return fonts;
}
} // namespace

TTF_Font* FontLibrary::Font(int pixelSize, bool bold)
{
    return TheFonts().Get(pixelSize, bold);
}

std::string FontLibrary::FontFile(bool bold)
{
    return TheFonts().files[bold ? 1 : 0];
}

FontMetrics FontLibrary::Metrics(int pixelSize, bool bold)
{
    TTF_Font* f = Font(pixelSize, bold);
    if (!f)
        return {pixelSize * 0.8f, pixelSize * 1.2f};
    return {static_cast<float>(TTF_FontAscent(f)), static_cast<float>(TTF_FontLineSkip(f))};
}

float FontLibrary::Advance(int pixelSize, bool bold, char32_t c, char32_t previous)
{
    TTF_Font* f = Font(pixelSize, bold);
    if (!f)
        return pixelSize * 0.5f;
    int minx, maxx, miny, maxy, advance = 0;
    if (TTF_GlyphMetrics32(f, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &advance) != 0)
        advance = pixelSize / 2;
    // A previous character of 0 means there is none, as at the start of a line, and adds no
    // kerning.
    int kern = previous
                   ? TTF_GetFontKerningSizeGlyphs32(f, static_cast<Uint32>(previous), static_cast<Uint32>(c))
                   : 0;
    return static_cast<float>(advance + kern);
}

FontLibrary::FontLibrary(SDL_Renderer* renderer) : _renderer(renderer) {}

// Has to run while the renderer still exists, since SDL frees a renderer's textures along with it.
FontLibrary::~FontLibrary()
{
    for (auto& p : _pages)
        if (p.texture)
            SDL_DestroyTexture(p.texture);
}

// Fills pages in rows from left to right, with one pixel free after each glyph and below each row.
// Only the newest page is tried; room left on earlier ones stays unused. False leaves the caller's
// page and rectangle untouched.
bool FontLibrary::Place(int w, int h, size_t& page, SDL_Rect& at)
{
    if (w > PageSize || h > PageSize)
        return false;
    for (size_t i = _pages.empty() ? 0 : _pages.size() - 1; i < _pages.size(); ++i)
    {
        Page& p = _pages[i];
        // A 20 pixel wide glyph at x = 1010 would end at 1030, past 1024, so with a row 30 high at
        // y = 0 the next row starts at y = 31.
        if (p.x + w > PageSize)
        {
            p.x = 0;
            p.y += p.rowHeight + 1;
            p.rowHeight = 0;
        }
        if (p.y + h <= p.height)
        {
            at = {p.x, p.y, w, h};
            p.x += w + 1;
            p.rowHeight = std::max(p.rowHeight, h);
            page = i;
            return true;
        }
    }
    Page p;
    // A first glyph taller than 256 pixels gets a full-height page at once.
    p.height = _pages.empty() && h <= FirstPageHeight ? FirstPageHeight : PageSize;
    p.texture =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, PageSize, p.height);
    if (!p.texture)
        return false;
    SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeLinear);
    // Not cleared as a whole (a graphics driver then touches all its memory before the first frame): each
    // glyph goes up with a clear pixel all round, as far as smooth sampling at its edge reads.
    _pages.push_back(p);
    // The page was copied into the vector, so the position must advance on the stored copy, not on
    // p.
    Page& np = _pages.back();
    at = {0, 0, w, h};
    np.x = w + 1;
    np.rowHeight = h;
    page = _pages.size() - 1;
    return true;
}

// Blanks and glyphs that could not be rendered or placed are remembered as well, without a
// texture, so they are not tried again.
const FontLibrary::Glyph& FontLibrary::GetGlyph(int pixelSize, bool bold, char32_t c)
{
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto key = std::make_tuple(pixelSize, bold, c);
    auto it = _glyphs.find(key);
    if (it != _glyphs.end())
        return it->second;
    Glyph g;
    TTF_Font* f = Font(pixelSize, bold);
    if (f && _renderer && c != U' ' && c != U'\t' && c != U'\n')
    {
        SDL_Surface* s = TTF_RenderGlyph32_Blended(f, static_cast<Uint32>(c), SDL_Color{255, 255, 255, 255});
        if (s)
        {
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            size_t page = 0;
            SDL_Rect at{};
            if (argb && argb->w > 0 && argb->h > 0 && Place(argb->w, argb->h, page, at))
            {
                SDL_UpdateTexture(_pages[page].texture, &at, argb->pixels, argb->pitch);
                // Clear white, so that the edge of a smoothly drawn glyph fades without a dark rim.
                static std::vector<Uint32> clear;
                // Long enough for the longest side with both corners: a 20 x 30 glyph asks for 32
                // pixels. The buffer only grows, and its pixels are all alike, so any side can be
                // read from its start.
                clear.resize(std::max(clear.size(), static_cast<size_t>(std::max(at.w, at.h) + 2)),
                             0x00ffffffu);
                // The top and bottom strips include the corners. Neighbours' rings overlap in the
                // one pixel gap Place leaves, so no ring touches another glyph's pixels.
                const SDL_Rect ring[] = {{at.x - 1, at.y - 1, at.w + 2, 1},
                                         {at.x - 1, at.y + at.h, at.w + 2, 1},
                                         {at.x - 1, at.y, 1, at.h},
                                         {at.x + at.w, at.y, 1, at.h}};
                const SDL_Rect whole{0, 0, PageSize, _pages[page].height};
                for (const SDL_Rect& side : ring)
                {
                    SDL_Rect inside{};
                    // A glyph at the page's edge has part of its ring outside the texture, as at x
                    // = -1; that part is cut off or skipped.
                    if (SDL_IntersectRect(&side, &whole, &inside))
                        SDL_UpdateTexture(_pages[page].texture, &inside, clear.data(),
                                          inside.w == 1 ? 4 : inside.w * 4);
                }
                g.texture = _pages[page].texture;
                g.source = at;
            }
            if (argb)
                SDL_FreeSurface(argb);
            SDL_FreeSurface(s);
        }
    }
    return _glyphs.emplace(key, g).first->second;
}

} // namespace Orvelle::Engine
