#include "engine/render/ArtLibrary.h"

#include "engine/render/Assets.h"
#include "engine/system/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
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
    auto attribute = [&tag](const char* name) -> std::optional<float> {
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
        if (error != std::errc() || rest != value.data() + value.size() || !(number > 0.0f) || number > 65536.0f)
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

// Rasterised pictures bigger than an icon (the field's meadow, cells, forests) are kept in the user's cache
// folder, so that a start does not rasterise them again: one file per picture and size, named by a hash of the SVG's text, holding the pixels
// and a checksum. A file that is short, stale or damaged is rebuilt; a cache that cannot be written is skipped.
constexpr int CachedPixels = 128 * 128;
constexpr char CacheMagic[8] = {'O', 'R', 'V', 'A', 'R', 'T', '1', '\0'};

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

// The cached pixels of the picture, or nothing when there is no good copy.
SDL_Surface* LoadCached(const std::filesystem::path& file, uint64_t source)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return nullptr;
    CacheHeader header{};
    in.read(reinterpret_cast<char*>(&header), sizeof header);
    if (!in || std::memcmp(header.magic, CacheMagic, sizeof CacheMagic) != 0 || header.source != source ||
        header.width == 0 || header.height == 0 || header.width > 8192 || header.height > 8192 ||
        header.pitch < header.width * 4 || header.pitch > header.width * 4 + 64)
        return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(header.width),
                                                          static_cast<int>(header.height), 32, header.format);
    if (!surface || surface->pitch != static_cast<int>(header.pitch))
    {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    const size_t bytes = static_cast<size_t>(header.pitch) * header.height;
    in.read(static_cast<char*>(surface->pixels), static_cast<std::streamsize>(bytes));
    if (!in || in.peek() != std::char_traits<char>::eof() || Hash(surface->pixels, bytes) != header.checksum)
    {
        SDL_FreeSurface(surface);
        return nullptr;
    }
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

// The picture rasterised at w x h, from the cache when it is large and a good copy is there.
SDL_Surface* RasteriseSvg(const std::string& path, int w, int h)
{
    std::filesystem::path cached;
    uint64_t source = 0;
    if (w * h >= CachedPixels)
    {
        const std::string text = ReadAll(path);
        // A new rasteriser may draw the same text differently: its version is part of the key.
        const SDL_version* version = IMG_Linked_Version();
        const uint32_t rasteriser = version ? (version->major << 16 | version->minor << 8 | version->patch) : 0u;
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

SDL_Texture* ArtLibrary::Texture(const std::string& name, float pixelWidth, float pixelHeight)
{
    const Natural& n = Probe(name);
    if (!n.exists || !_renderer)
        return Missing();
    int w = n.svg ? SizeStep(std::fabs(pixelWidth)) : 0;
    int h = n.svg ? SizeStep(std::fabs(pixelHeight)) : 0;
    auto key = std::make_tuple(name, w, h);
    auto it = _textures.find(key);
    if (it != _textures.end())
        return it->second;
    SDL_Surface* surface = nullptr;
    if (n.svg)
    {
        surface = RasteriseSvg(n.path, w, h);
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
    _textures.emplace(key, t);
    return t;
}

} // namespace Orvelle::Engine
