// Fonts through fontconfig (DejaVu Sans unless ORVELLE_FONT names another family), opened with SDL_ttf at
// whole pixel sizes and kept open; with a renderer, glyphs are drawn once into atlas pages and reused, so
// a frame of text is a handful of textures however much text there is. No font found: text is not drawn,
// logged once.
#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace Orvelle::Engine
{

struct FontMetrics
{
    float ascent = 0;   // pixels above the baseline
    float lineSkip = 0; // pixels from one baseline to the next
};

class FontLibrary
{
public:
    explicit FontLibrary(SDL_Renderer* renderer);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The open font at a pixel size (clamped to 1..512); nullptr when no font could be found.
    static TTF_Font* Font(int pixelSize, bool bold);
    static FontMetrics Metrics(int pixelSize, bool bold);
    // Pen advance of one character in pixels, with the kerning after `previous` (0 = none).
    static float Advance(int pixelSize, bool bold, char32_t c, char32_t previous);
    // The font file chosen for regular or bold text; empty when none.
    static std::string FontFile(bool bold);

    struct Glyph
    {
        SDL_Texture* texture = nullptr; // nullptr for characters with nothing to draw (space)
        SDL_Rect source{}; // in the texture; drawn with its top-left at (pen x, baseline - ascent)
    };
    const Glyph& GetGlyph(int pixelSize, bool bold, char32_t c);
    size_t PageCount() const { return _pages.size(); }

private:
    struct Page
    {
        SDL_Texture* texture = nullptr;
        int height = 0; // pages are all as wide, the first is less tall
        int x = 0, y = 0, rowHeight = 0;
    };
    bool Place(int w, int h, size_t& page, SDL_Rect& at);
    SDL_Renderer* _renderer;
    std::vector<Page> _pages;
    std::map<std::tuple<int, bool, char32_t>, Glyph> _glyphs;
};

} // namespace Orvelle::Engine
