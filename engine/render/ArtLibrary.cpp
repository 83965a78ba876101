#include "engine/render/ArtLibrary.h"

#include "engine/render/Assets.h"
#include "engine/system/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <unordered_map>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Orvelle::Engine
{

namespace
{
// Atlas pages: pictures up to AtlasLargest pixels a side share them, AtlasGap pixels apart so that smooth
// sampling at a picture's edge never reaches its neighbour.
constexpr int AtlasPageSize = 2048;
// The first page is half as tall: a start's pictures fill about a quarter of a full page, and a graphics
// driver clears all of a new texture's memory when it makes one (a full page is 16 MB).
constexpr int FirstAtlasPageHeight = AtlasPageSize / 2;
constexpr int AtlasLargest = 384;
constexpr int AtlasGap = 2;

struct Natural
{
    Vec2 size{100, 100};
    bool exists = false;
    bool svg = false;
    std::string path;
};

// An SVG's own size read from the width and height of its svg element when both are plain numbers (in px),
// which is what the rasteriser makes of them, so that learning a picture's size does not rasterise it.
// Anything else (units, percentages, no size, no svg element in the first few kilobytes) is left to the
// rasteriser: nothing then.
std::optional<Vec2> DeclaredSvgSize(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    char head[4096];
    in.read(head, sizeof head);
    const std::string text(head, static_cast<size_t>(in.gcount()));
    const size_t open = text.find("<svg");
    const size_t close = open == std::string::npos ? std::string::npos : text.find('>', open);
    if (close == std::string::npos)
        return std::nullopt;
    const std::string tag = text.substr(open, close - open);
    auto attribute = [&tag](const char* name) -> std::optional<float>
    {
        const std::string key = std::string(" ") + name + "=\"";
        const size_t at = tag.find(key);
        if (at == std::string::npos)
            return std::nullopt;
        const size_t begin = at + key.size();
        const size_t end = tag.find('"', begin);
        if (end == std::string::npos)
            return std::nullopt;
        std::string value = tag.substr(begin, end - begin);
        if (value.size() > 2 && value.compare(value.size() - 2, 2, "px") == 0)
            value.resize(value.size() - 2);
        float number = 0.0f;
        const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), number);
        if (error != std::errc() || rest != value.data() + value.size() || !(number > 0.0f) ||
            number > 65536.0f)
            return std::nullopt;
        return number;
    };
    const auto width = attribute("width");
    const auto height = attribute("height");
    if (!width || !height)
        return std::nullopt;
    return Vec2{std::ceil(*width), std::ceil(*height)};
}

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
    else if (const auto declared = path.extension() == ".svg" ? DeclaredSvgSize(path) : std::nullopt)
    {
        n.size = *declared;
        n.exists = true;
        n.svg = true;
        n.path = path.string();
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
SDL_ScaleMode ScaleModeFor(bool exact)
{
    return exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
}

// Rasterised pictures bigger than an icon (the field's meadow, cells, forests) are kept in the user's cache
// folder, so that a start does not rasterise them again: one file per picture and size, named by a hash of
// the SVG's text, holding the pixels and a checksum. A file that is short, stale or damaged is rebuilt; a
// cache that cannot be written is skipped. Where sizes come in steps (a graphics driver scales copies), the
// icons of the interface are kept as well: a few dozen of them are most of a first frame's rasterising, and
// their sizes are few. Exact sizes (software drawing) keep only the large ones, as any size may come.
constexpr int CachedPixels = 128 * 128;
constexpr int CachedStepPixels = 32 * 32;
constexpr char CacheMagic[8] = {'O', 'R', 'V', 'A', 'R', 'T', '1', '\0'};
// The software drawing surface's own format, in which pictures join its atlas pages: copies into it take the
// fast blitters.
constexpr Uint32 DrawingFormat = SDL_PIXELFORMAT_ARGB8888;
// A graphics driver's: red, green, blue and alpha bytes in order, what the SVG reader gives and what such a
// driver takes without converting a pixel.
constexpr Uint32 DriverFormat = SDL_PIXELFORMAT_ABGR8888;

struct CacheHeader
{
    char magic[8];
    uint64_t source;   // hash of the SVG's text
    uint64_t checksum; // of the pixels
    uint32_t format, width, height, pitch;
};

uint64_t Hash(const void* data, size_t size, uint64_t h = 1469598103934665603ull)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    size_t i = 0;
    // Eight bytes at a time: a cache file of several megabytes is checked in a few milliseconds.
    for (; i + 8 <= size; i += 8)
    {
        uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        h = (h ^ word) * 1099511628211ull;
        h ^= h >> 29;
    }
    for (; i < size; ++i)
        h = (h ^ bytes[i]) * 1099511628211ull;
    return h;
}

std::filesystem::path CacheFolder()
{
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    if (xdg && *xdg)
        return std::filesystem::path(xdg) / "orvelle" / "art";
    const char* home = std::getenv("HOME");
    if (home && *home)
        return std::filesystem::path(home) / ".cache" / "orvelle" / "art";
    return {};
}

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::filesystem::path CacheFile(uint64_t source, int w, int h)
{
    const auto folder = CacheFolder();
    if (folder.empty())
        return {};
    char name[64];
    std::snprintf(name, sizeof name, "%016llx-%dx%d.px", static_cast<unsigned long long>(source), w, h);
    return folder / name;
}

// A cache file mapped into memory: the surface made on it reads its pixels straight from the file's pages,
// with nothing to clear or copy first. It is unmapped with the surface (FreeSurface).
struct Mapping
{
    void* address = nullptr;
    size_t length = 0;
};

// Frees a surface, and the cache file it was made on, if any.
void FreeSurface(SDL_Surface* surface)
{
    if (!surface)
        return;
    auto* mapping = static_cast<Mapping*>(surface->userdata);
    SDL_FreeSurface(surface);
    if (mapping)
    {
        ::munmap(mapping->address, mapping->length);
        delete mapping;
    }
}

// The cached pixels of the picture, or nothing when there is no good copy.
SDL_Surface* LoadCached(const std::filesystem::path& file, uint64_t source)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat info
    {
    };
    const bool sized = ::fstat(fd, &info) == 0 && info.st_size > static_cast<off_t>(sizeof(CacheHeader));
    // Private and writable: a picture flipped in place changes its own copy of a page, never the file.
    void* address =
        sized ? ::mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ | PROT_WRITE, MAP_PRIVATE, fd, 0)
              : MAP_FAILED;
    ::close(fd);
    if (address == MAP_FAILED)
        return nullptr;
    const size_t length = static_cast<size_t>(info.st_size);
    CacheHeader header{};
    std::memcpy(&header, address, sizeof header);
    const size_t bytes = static_cast<size_t>(header.pitch) * header.height;
    auto* pixels = static_cast<char*>(address) + sizeof header;
    SDL_Surface* surface = nullptr;
    if (std::memcmp(header.magic, CacheMagic, sizeof CacheMagic) == 0 && header.source == source &&
        header.width > 0 && header.height > 0 && header.width <= 8192 && header.height <= 8192 &&
        header.pitch >= header.width * 4 && header.pitch <= header.width * 4 + 64 &&
        length == sizeof header + bytes && Hash(pixels, bytes) == header.checksum)
        surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, static_cast<int>(header.width),
                                                     static_cast<int>(header.height), 32,
                                                     static_cast<int>(header.pitch), header.format);
    if (!surface)
    {
        ::munmap(address, length);
        return nullptr;
    }
    surface->userdata = new Mapping{address, length};
    return surface;
}

// Keeps the pixels for the next start: written beside and renamed, so that a reader never sees half a file.
void StoreCached(const std::filesystem::path& file, uint64_t source, SDL_Surface* surface)
{
    if (SDL_MUSTLOCK(surface) || surface->format->BytesPerPixel != 4)
        return;
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error)
        return;
    CacheHeader header{};
    std::memcpy(header.magic, CacheMagic, sizeof CacheMagic);
    header.source = source;
    header.format = surface->format->format;
    header.width = static_cast<uint32_t>(surface->w);
    header.height = static_cast<uint32_t>(surface->h);
    header.pitch = static_cast<uint32_t>(surface->pitch);
    const size_t bytes = static_cast<size_t>(surface->pitch) * static_cast<size_t>(surface->h);
    header.checksum = Hash(surface->pixels, bytes);
    auto temporary = file;
    temporary += ".part" + std::to_string(static_cast<unsigned long long>(SDL_GetPerformanceCounter()));
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(static_cast<const char*>(surface->pixels), static_cast<std::streamsize>(bytes));
        if (!out)
        {
            out.close();
            std::filesystem::remove(temporary, error);
            return;
        }
    }
    std::filesystem::rename(temporary, file, error);
    if (error)
        std::filesystem::remove(temporary, error);
}

// The picture rasterised at w x h, from the cache when it is large enough and a good copy is there; `steps`:
// the size is a size step.
SDL_Surface* RasteriseSvg(const std::string& path, int w, int h, bool steps)
{
    std::filesystem::path cached;
    uint64_t source = 0;
    if (w * h >= (steps ? CachedStepPixels : CachedPixels))
    {
        const std::string text = ReadAll(path);
        // A new rasteriser may draw the same text differently: its version is part of the key.
        const SDL_version* version = IMG_Linked_Version();
        const uint32_t rasteriser =
            version ? (version->major << 16 | version->minor << 8 | version->patch) : 0u;
        source = Hash(text.data(), text.size(), Hash(&rasteriser, sizeof rasteriser));
        cached = CacheFile(source, w, h);
        if (!cached.empty())
            if (SDL_Surface* surface = LoadCached(cached, source))
                return surface;
    }
    SDL_Surface* surface = nullptr;
    if (SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb"))
    {
        surface = IMG_LoadSizedSVG_RW(rw, w, h);
        SDL_RWclose(rw);
    }
    if (surface && !cached.empty())
        StoreCached(cached, source, surface);
    return surface;
}

// The one colour (as 0xAARRGGBB) a picture is all over, or nothing. Such a picture (the meadow under the
// field) is the same stretched from a few pixels as rasterised at the size it is drawn at. It is read at a
// few pixels first, which turns most pictures down at once, then at its own size (a thin line shows there);
// the answer is kept in `known`.
std::optional<Uint32> PlainColour(const std::string& path, Vec2 natural,
                                  std::map<std::string, std::optional<uint32_t>, std::less<>>& known)
{
    if (const auto it = known.find(path); it != known.end())
        return it->second;
    auto uniform = [&path](int w, int h) -> std::optional<Uint32>
    {
        SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
        SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
        if (rw)
            SDL_RWclose(rw);
        std::optional<Uint32> colour;
        if (s && s->format->BytesPerPixel == 4 && !SDL_MUSTLOCK(s))
        {
            const auto* px = static_cast<const Uint32*>(s->pixels);
            const int stride = s->pitch / 4;
            bool same = true;
            for (int y = 0; y < s->h && same; ++y)
                for (int x = 0; x < s->w && same; ++x)
                    same = px[y * stride + x] == px[0];
            if (same)
            {
                Uint8 r = 0, g = 0, b = 0, a = 0;
                SDL_GetRGBA(px[0], s->format, &r, &g, &b, &a);
                colour = Uint32{a} << 24 | Uint32{r} << 16 | Uint32{g} << 8 | Uint32{b};
            }
        }
        SDL_FreeSurface(s);
        return colour;
    };
    const float scale = std::min(1.0f, 512.0f / std::max(natural.x, natural.y));
    std::optional<Uint32> colour = uniform(32, 32);
    if (colour)
    {
        const auto full = uniform(std::max(1, static_cast<int>(natural.x * scale)),
                                  std::max(1, static_cast<int>(natural.y * scale)));
        colour = full == colour ? full : std::nullopt;
    }
    return known.emplace(path, colour).first->second;
}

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
    _format = DrawingFormat;
    SDL_RendererInfo info{};
    if (_renderer && SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) &&
        Takes(DriverFormat))
        _format = DriverFormat;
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

Vec2 ArtLibrary::NaturalSize(const std::string& name)
{
    return Probe(name).size;
}
bool ArtLibrary::Exists(const std::string& name)
{
    return Probe(name).exists;
}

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

size_t ArtLibrary::CachedTextures() const
{
    size_t count = 0;
    for (const auto& [name, list] : _textures)
        for (const Entry& e : list)
            count += e.picture.texture ? 1 : 0;
    return count;
}

bool ArtLibrary::Takes(uint32_t format) const
{
    SDL_RendererInfo info{};
    if (!_renderer || SDL_GetRendererInfo(_renderer, &info) != 0)
        return false;
    return std::find(info.texture_formats, info.texture_formats + info.num_texture_formats, format) !=
           info.texture_formats + info.num_texture_formats;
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
    if (!page || page->y + h > page->height)
    {
        Page fresh;
        fresh.height = _pages.empty() ? FirstAtlasPageHeight : AtlasPageSize;
        fresh.texture =
            SDL_CreateTexture(_renderer, _format, SDL_TEXTUREACCESS_STATIC, AtlasPageSize, fresh.height);
        if (!fresh.texture)
            return false;
        SDL_SetTextureBlendMode(fresh.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(fresh.texture, ScaleModeFor(_exact));
        // A page is never cleared as a whole (a graphics driver then touches all its memory before the first
        // frame): each picture goes up with a clear pixel all round, and smooth sampling at its edge reads
        // no further than that.
        _pages.push_back(fresh);
        page = &_pages.back();
    }
    const SDL_Rect at{page->x, page->y, w, h};
    SDL_UpdateTexture(page->texture, &at, surface->pixels, surface->pitch);
    static const std::vector<Uint32> clear(AtlasLargest + 2, 0u);
    const SDL_Rect ring[] = {{at.x - 1, at.y - 1, w + 2, 1},
                             {at.x - 1, at.y + h, w + 2, 1},
                             {at.x - 1, at.y, 1, h},
                             {at.x + w, at.y, 1, h}};
    const SDL_Rect whole{0, 0, AtlasPageSize, page->height};
    for (const SDL_Rect& side : ring)
    {
        SDL_Rect inside{};
        if (SDL_IntersectRect(&side, &whole, &inside))
            SDL_UpdateTexture(page->texture, &inside, clear.data(), inside.w == 1 ? 4 : inside.w * 4);
    }
    page->x += w + AtlasGap;
    page->rowHeight = std::max(page->rowHeight, h);
    constexpr float width = AtlasPageSize;
    const float height = static_cast<float>(page->height);
    entry.picture = {page->texture, at.x / width, at.y / height, (at.x + w) / width, (at.y + h) / height};
    entry.own = false;
    return true;
}

ArtLibrary::Entry ArtLibrary::Rasterise(const std::string& name, int width, int height, uint8_t flip)
{
    const Natural& n = Probe(name);
    // Where the renderer scales copies itself, a large picture of one colour is a few pixels of it,
    // stretched: nothing to rasterise or send to the graphics driver but those.
    if (!_exact && n.svg && std::max(width, height) > AtlasLargest)
        if (const auto colour = PlainColour(n.path, n.size, _plain))
        {
            Entry plain;
            plain.width = width;
            plain.height = height;
            plain.flip = flip;
            plain.picture.texture = Filled(_renderer, 4, *colour, false);
            plain.own = plain.picture.texture != nullptr;
            if (plain.own)
                return plain;
        }
    SDL_Surface* loaded = nullptr;
    if (n.svg)
    {
        loaded = RasteriseSvg(n.path, width, height, !_exact);
    }
    else
    {
        loaded = IMG_Load(n.path.c_str());
    }
    // A picture too large for the atlas pages becomes a texture of its own in the format it was read in,
    // when the renderer takes that one: its pixels go up as they are, with nothing converted on the way.
    // Every other picture joins the pages in the pages' format.
    Uint32 format = _format;
    const bool ownTexture =
        loaded && std::max(width > 0 ? width : loaded->w, height > 0 ? height : loaded->h) > AtlasLargest;
    if (ownTexture && loaded->format->BytesPerPixel == 4 && Takes(loaded->format->format))
        format = loaded->format->format;
    SDL_Surface* surface =
        loaded && loaded->format->format != format ? SDL_ConvertSurfaceFormat(loaded, format, 0) : loaded;
    if (loaded != surface)
        FreeSurface(loaded);
    if (surface && width > 0 && height > 0 && (surface->w != width || surface->h != height))
    {
        // Bitmaps, and pictures stretched out of their proportions (the SVG reader keeps them), are
        // smoothed to the drawn size once, here, instead of on every copy.
        SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, surface->format->format);
        if (sized && SDL_SoftStretchLinear(surface, nullptr, sized, nullptr) == 0)
            std::swap(surface, sized);
        FreeSurface(sized);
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
    FreeSurface(surface);
    if (!entry.picture.texture)
    {
        Log::Once("art-texture:" + name, "picture cannot be drawn: " + n.path + ": " + SDL_GetError());
        entry.picture.texture = Missing();
    }
    return entry;
}

ArtLibrary::Picture ArtLibrary::Find(const std::string& name, float pixelWidth, float pixelHeight, bool flipX,
                                     bool flipY, bool* settled)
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
    auto find = [&](int w, int h) -> Entry*
    {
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
        const bool first = std::none_of(list.begin(), list.end(),
                                        [&](const Entry& o) { return o.flip == flip && o.picture.texture; });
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
            std::erase_if(list, [&](const Entry& old)
                          { return !old.picture.texture && old.lastAsked + 1 < _frame; });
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
