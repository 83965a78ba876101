// Drawing into a software surface: sprites sorted by layer and order, a missing picture drawn magenta,
// SVG rasterised at the drawn size (exactly, once it has settled), mirrored sprites drawn from mirrored
// pictures without temporary surfaces and batched from the atlas, glyphs of Cyrillic text in the atlas, world
// text aligned to its anchor.
#include "engine/core/World.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureTwins.h"
#include "engine/render/WorldText.h"
#include "engine/system/Log.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

using namespace Orvelle::Engine;

namespace
{
class Drawing : public ::testing::Test
{
protected:
    // The renderer draws straight into this memory, which is what lets Pixel read a finished
    // frame. It has to outlive the renderer.
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::filesystem::path root;
    // The asset root found at the start, kept so that TearDown can give it back to tests that run
    // later.
    std::filesystem::path oldRoot;

    void SetUp() override
    {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
        Screen::SetSize(200, 200);
        oldRoot = Assets::Root();
        root = std::filesystem::temp_directory_path() / ("orvelle-art-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "art");
        Write("red", "#ff0000");
        Write("blue", "#0000ff");
        Assets::SetRoot(root);
        SortingLayers::Configure({"Back", "Default", "Front"});
    }
    void TearDown() override
    {
        SortingLayers::Configure({"Default"});
        Assets::SetRoot(oldRoot);
        std::filesystem::remove_all(root);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    void Write(const std::string& name, const std::string& colour)
    {
        std::ofstream(root / "art" / (name + ".svg"))
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\"><rect width=\"100\" "
               "height=\"100\" fill=\""
            << colour << "\"/></svg>";
    }
    // A picture of two colours side by side (large pictures of one colour are made small).
    void WriteHalves(const std::string& name, const std::string& left, const std::string& right)
    {
        std::ofstream(root / "art" / (name + ".svg"))
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\"><rect width=\"50\" "
               "height=\"100\" fill=\""
            << left << "\"/><rect x=\"50\" width=\"50\" height=\"100\" fill=\"" << right << "\"/></svg>";
    }
    Uint32 Pixel(int x, int yFromTop) const
    {
        return static_cast<Uint32*>(surface->pixels)[yFromTop * surface->pitch / 4 + x] & 0xffffff;
    }
    SDL_Rect AreaOf(const ArtLibrary::Picture& p) const
    {
        int tw = 0, th = 0;
        SDL_QueryTexture(p.texture, nullptr, nullptr, &tw, &th);
        return {static_cast<int>(std::lround(p.u0 * tw)), static_cast<int>(std::lround(p.v0 * th)),
                static_cast<int>(std::lround((p.u1 - p.u0) * tw)),
                static_cast<int>(std::lround((p.v1 - p.v0) * th))};
    }
    // The memory SDL is asked for while `run` runs.
    static int SdlAllocationsDuring(const std::function<void()>& run)
    {
        static int allocations = 0;
        allocations = 0;
        SDL_malloc_func oldMalloc;
        SDL_calloc_func oldCalloc;
        SDL_realloc_func oldRealloc;
        SDL_free_func oldFree;
        SDL_GetMemoryFunctions(&oldMalloc, &oldCalloc, &oldRealloc, &oldFree);
        SDL_SetMemoryFunctions(
            [](size_t n)
            {
                ++allocations;
                return std::malloc(n);
            },
            [](size_t n, size_t size)
            {
                ++allocations;
                return std::calloc(n, size);
            },
            [](void* p, size_t n)
            {
                ++allocations;
                return std::realloc(p, n);
            },
            [](void* p) { std::free(p); });
        run();
        SDL_SetMemoryFunctions(oldMalloc, oldCalloc, oldRealloc, oldFree);
        return allocations;
    }
    SpriteRenderer* Add(World& w, const char* picture, Vec2 at, const char* layer, int order)
    {
        GameObject* o = w.CreateObject(picture);
        o->GetTransform().SetLocalPosition(at);
        auto* s = o->AddComponent<SpriteRenderer>();
        s->SetSprite(Sprite(picture));
        s->SetSortingLayerName(layer);
        s->SetSortingOrder(order);
        return s;
    }
};
} // namespace

TEST_F(Drawing, LayersComeBeforeOrdersAndOrdersBeforeCreation)
{
    World world;
    RenderSystem render(renderer);
    world.AddSystem(&render);
    auto* cam = world.CreateObject("Camera")->AddComponent<Camera>();
    cam->SetOrthographicSize(1.0f); // 100 px per unit: a 100 px picture is one unit
    cam->SetBackgroundColor(Color::White());
    // Left: red on a later layer beats blue's high order. Right: same layer, higher order wins.
    Add(world, "red", {-0.5f, 0}, "Front", -5);
    Add(world, "blue", {-0.5f, 0}, "Back", 100);
    Add(world, "blue", {0.5f, 0}, "Default", 2);
    Add(world, "red", {0.5f, 0}, "Default", 1);
    for (int i = 0; i < ArtLibrary::SettleFrames; ++i)
        world.Frame(1.0f / 60);
    EXPECT_EQ(Pixel(50, 100), 0xff0000u);
    EXPECT_EQ(Pixel(150, 100), 0x0000ffu);
    EXPECT_EQ(Pixel(100, 5), 0xffffffu); // the background above the sprites
    // Two pictures interleaved by sorting, both on one atlas page: one call, still in drawing order.
    EXPECT_EQ(render.LastDrawCalls(), 1);
}

TEST_F(Drawing, MissingPictureIsAMagentaSquareLoggedOnce)
{
    std::vector<std::string> lines;
    Log::SetSink([&](std::string_view l) { lines.emplace_back(l); });
    World world;
    RenderSystem render(renderer);
    world.AddSystem(&render);
    world.CreateObject("Camera")->AddComponent<Camera>()->SetOrthographicSize(1.0f);
    Add(world, "nowhere/to/be/found", {0, 0}, "Default", 0);
    world.Frame(1.0f / 60);
    world.Frame(1.0f / 60);
    Log::SetSink({});
    EXPECT_EQ(Pixel(100, 100), 0xff00ffu);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l)
                            { return l.find("nowhere/to/be/found") != std::string::npos; }),
              1);
    // A name that tries to leave the data folder is simply missing.
    EXPECT_FALSE(ArtLibrary::Exists("../art/red"));
}

TEST_F(Drawing, SvgIsRasterisedAtTheSizeStepItIsDrawnAt)
{
    EXPECT_EQ(ArtLibrary::SizeStep(8), 8);
    EXPECT_EQ(ArtLibrary::SizeStep(16), 16);
    EXPECT_GE(ArtLibrary::SizeStep(17), 17);
    EXPECT_LE(ArtLibrary::SizeStep(17), 20);
    for (float px : {10.0f, 33.0f, 250.0f, 999.0f})
    {
        int step = ArtLibrary::SizeStep(px);
        EXPECT_GE(step, px);
        EXPECT_LE(step, px * 1.2f + 1);
    }
    WriteHalves("halves", "#ff0000", "#0000ff");
    ArtLibrary art(renderer);
    const auto small = art.Find("red", 20, 20);
    const auto big = art.Find("halves", 600, 600);
    EXPECT_GE(AreaOf(big).w, 600);
    EXPECT_EQ(AreaOf(small).w, ArtLibrary::SizeStep(20));
    const auto again = art.Find("red", 21, 21); // same step, same picture
    EXPECT_EQ(again.texture, small.texture);
    EXPECT_EQ(again.u0, small.u0);
    EXPECT_EQ(ArtLibrary::NaturalSize("red"), (Vec2{100, 100}));
}

// A large picture of one colour is made as a few pixels of it, stretched where the renderer scales copies
// itself, and draws the same; a thin line is enough to make it a picture, and exact sizes rasterise it.
TEST_F(Drawing, LargePicturesOfOneColourAreAFewPixelsStretched)
{
    std::ofstream(root / "art" / "lined.svg")
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\"><rect width=\"100\" "
           "height=\"100\" fill=\"#ff0000\"/><rect x=\"70\" width=\"1\" height=\"100\" "
           "fill=\"#0000ff\"/></svg>";
    struct Case
    {
        const char* picture;
        bool exact;
        bool small;
    };
    for (const Case c : {Case{"red", false, true}, Case{"lined", false, false}, Case{"red", true, false}})
    {
        ArtLibrary art(renderer);
        art.SetExactSizes(c.exact);
        const auto picture = art.Find(c.picture, 600, 900);
        int w = 0, h = 0;
        SDL_QueryTexture(picture.texture, nullptr, nullptr, &w, &h);
        EXPECT_EQ(w < 600 && h < 900, c.small) << c.picture << (c.exact ? " exact" : "");
        SDL_RenderCopy(renderer, picture.texture, nullptr, nullptr);
        SDL_RenderFlush(renderer);
        for (const auto& [x, y] :
             {std::pair{0, 0}, std::pair{100, 100}, std::pair{199, 199}, std::pair{20, 150}})
            EXPECT_EQ(Pixel(x, y), 0xff0000u) << c.picture << " at " << x << "," << y;
    }
}

// Rasterised pictures above icon size are kept in the user's cache folder by the SVG's text and size; a
// damaged copy is drawn again and rewritten, a changed picture gets a copy of its own.
TEST_F(Drawing, RasterisedPicturesAreCachedByTheirTextAndRebuiltWhenDamaged)
{
    const char* old = std::getenv("XDG_CACHE_HOME");
    const std::string saved = old ? old : "";
    const auto cache = root / "cache";
    setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    auto files = [&]
    {
        std::vector<std::filesystem::path> out;
        if (std::filesystem::exists(cache / "orvelle" / "art"))
            for (const auto& e : std::filesystem::directory_iterator(cache / "orvelle" / "art"))
                out.push_back(e.path());
        return out;
    };
    auto bytes = [](const std::filesystem::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    WriteHalves("halves", "#ff0000", "#0000ff");
    {
        ArtLibrary art(renderer);
        (void)art.Find("halves", 20, 20); // small pictures are not worth a file
        EXPECT_TRUE(files().empty());
        (void)art.Find("halves", 600, 600);
    }
    ASSERT_EQ(files().size(), 1u);
    const auto file = files().front();
    const std::string good = bytes(file);
    for (const auto damage : {"flip", "cut"})
    {
        std::string bad = good;
        if (std::string(damage) == "flip")
            bad[bad.size() / 2] = static_cast<char>(bad[bad.size() / 2] ^ 0x5a);
        else
            bad.resize(bad.size() / 3);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bad;
        ArtLibrary art(renderer);
        int w = 0, h = 0;
        SDL_QueryTexture(art.Find("halves", 600, 600).texture, nullptr, nullptr, &w, &h);
        EXPECT_GE(w, 600) << damage;
        EXPECT_EQ(bytes(file), good) << damage << ": the damaged copy is rewritten";
    }
    WriteHalves("halves", "#00ff00", "#0000ff");
    {
        ArtLibrary art(renderer);
        (void)art.Find("halves", 600, 600);
    }
    EXPECT_EQ(files().size(), 2u);
    if (old)
        setenv("XDG_CACHE_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CACHE_HOME");
}

// Where sizes come in steps, an icon gets a cache file as well; with exact sizes (any size may come) it does
// not.
TEST_F(Drawing, IconsAreCachedOnlyWhereSizesComeInSteps)
{
    const char* old = std::getenv("XDG_CACHE_HOME");
    const std::string saved = old ? old : "";
    const auto cache = root / "icon-cache";
    setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    auto files = [&]
    {
        size_t count = 0;
        if (std::filesystem::exists(cache / "orvelle" / "art"))
            for ([[maybe_unused]] const auto& e :
                 std::filesystem::directory_iterator(cache / "orvelle" / "art"))
                ++count;
        return count;
    };
    WriteHalves("icon", "#ff0000", "#0000ff");
    {
        ArtLibrary exact(renderer);
        exact.SetExactSizes(true);
        (void)exact.Find("icon", 64, 64);
    }
    EXPECT_EQ(files(), 0u);
    {
        ArtLibrary stepped(renderer);
        (void)stepped.Find("icon", 64, 64);
    }
    EXPECT_EQ(files(), 1u);
    if (old)
        setenv("XDG_CACHE_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CACHE_HOME");
}

// A picture read back from the cache is the one that was rasterised: its colours, and mirrored in its own
// copy (the file stays as it was).
TEST_F(Drawing, APictureFromTheCacheDrawsAsItWasRasterisedAndMirrors)
{
    const char* old = std::getenv("XDG_CACHE_HOME");
    const std::string saved = old ? old : "";
    setenv("XDG_CACHE_HOME", (root / "cache").c_str(), 1);
    std::ofstream(root / "art" / "halves.svg")
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\"><rect width=\"50\" "
           "height=\"100\" fill=\"#ff0000\"/><rect x=\"50\" width=\"50\" height=\"100\" "
           "fill=\"#0000ff\"/></svg>";
    // The left and right of the picture as drawn over the whole surface.
    auto sides = [&](ArtLibrary& art, bool flipX)
    {
        const auto picture = art.Find("halves", 600, 600, flipX, false);
        const SDL_Rect area = AreaOf(picture);
        SDL_RenderCopy(renderer, picture.texture, &area, nullptr);
        SDL_RenderFlush(renderer);
        return std::pair{Pixel(20, 100), Pixel(180, 100)};
    };
    const std::pair<Uint32, Uint32> straight{0xff0000u, 0x0000ffu}, mirrored{0x0000ffu, 0xff0000u};
    {
        ArtLibrary art(renderer);
        EXPECT_EQ(sides(art, false), straight) << "rasterised";
    }
    for (int start = 0; start < 2; ++start)
    {
        ArtLibrary art(renderer);
        EXPECT_EQ(sides(art, true), mirrored) << "from the cache, mirrored";
        EXPECT_EQ(sides(art, false), straight) << "from the cache";
    }
    if (old)
        setenv("XDG_CACHE_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CACHE_HOME");
}

TEST_F(Drawing, ExactSizesWaitForASecondFrameAndSmallPicturesShareAPage)
{
    ArtLibrary art(renderer);
    art.SetExactSizes(true);
    bool settled = false;
    // The first size of a picture is made at once; another one waits for frames at that size.
    EXPECT_EQ(AreaOf(art.Find("red", 30, 30, false, false, &settled)).w, 30);
    EXPECT_TRUE(settled);
    const auto first = art.Find("red", 37.4f, 23.0f, false, false, &settled);
    EXPECT_FALSE(settled); // the size step stands in
    EXPECT_EQ(AreaOf(first).w, ArtLibrary::SizeStep(37.4f));
    EXPECT_FALSE(
        (art.Find("red", 37.4f, 23.0f, false, false, &settled), settled)); // same frame: still waiting
    for (int i = 2; i < ArtLibrary::SettleFrames; ++i)
    {
        art.NextFrame();
        EXPECT_FALSE((art.Find("red", 37.4f, 23.0f, false, false, &settled), settled));
    }
    art.NextFrame();
    const auto exact = art.Find("red", 37.4f, 23.0f, false, false, &settled);
    EXPECT_TRUE(settled);
    EXPECT_EQ(AreaOf(exact).w, 37);
    EXPECT_EQ(AreaOf(exact).h, 23); // stretched out of the picture's proportions
    // Sizes passed through once (an animation) cost no pictures of their own: their size steps stand in.
    art.Find("blue", 30, 30);
    const size_t before = art.CachedTextures();
    for (float px = 40; px < 60; px += 1)
    {
        art.NextFrame();
        art.Find("blue", px, px);
    }
    EXPECT_EQ(art.CachedTextures() - before, 3u); // the steps 45, 54 and 64
    ArtLibrary::Picture blue;
    for (int i = 0; i < ArtLibrary::SettleFrames; ++i, art.NextFrame())
        blue = art.Find("blue", 59, 59);
    EXPECT_EQ(AreaOf(blue).w, 59);
    EXPECT_EQ(art.AtlasPages(), 1u);
    EXPECT_EQ(blue.texture, exact.texture);
}

TEST_F(Drawing, MirroredSpritesAreDrawnWithoutTemporarySurfacesAndBatchedFromTheAtlas)
{
    // Left half red, right half blue: a picture that shows its facing.
    std::ofstream(root / "art" / "halves.svg")
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\"><rect width=\"20\" "
           "height=\"20\" "
           "fill=\"#ff0000\"/><rect x=\"20\" width=\"20\" height=\"20\" fill=\"#0000ff\"/></svg>";
    World world;
    RenderSystem render(renderer);
    world.AddSystem(&render);
    auto* cam = world.CreateObject("Camera")->AddComponent<Camera>();
    cam->SetOrthographicSize(1.0f);
    cam->SetBackgroundColor(Color::White());
    // Twenty sprites of two pictures, mirrored ones among them, at a size between steps, interleaved.
    std::vector<SpriteRenderer*> sprites;
    for (int i = 0; i < 20; ++i)
    {
        auto* s = Add(world, i % 2 ? "halves" : "blue", {-0.8f + 0.08f * i, 0.5f}, "Default", i);
        s->SetSize({0.33f, 0.17f});
        s->SetFlipX(i % 4 == 1);
        sprites.push_back(s);
    }
    auto* facing = Add(world, "halves", {0, -0.5f}, "Front", 0);
    facing->SetSize({0.6f, 0.3f});
    facing->SetFlipX(true);
    for (int i = 0; i < ArtLibrary::SettleFrames; ++i)
        world.Frame(1.0f / 60); // the sizes settle
    // A steady frame asks SDL for no memory.
    EXPECT_EQ(SdlAllocationsDuring(
                  [&]
                  {
                      world.Frame(1.0f / 60);
                      world.Frame(1.0f / 60);
                  }),
              0);
    // Mirrored: the blue half on the left of the picture centred at (100, 150).
    EXPECT_EQ(Pixel(80, 150), 0x0000ffu);
    EXPECT_EQ(Pixel(120, 150), 0xff0000u);
    // Both pictures in one atlas page: the interleaved row and the picture on the front layer are one call.
    EXPECT_EQ(render.LastDrawCalls(), 1);
}

TEST_F(Drawing, OnePageDrawnPlainTintedAndFadedInOneFrameAsksForNoMemory)
{
    Write("white", "#ffffff");
    World world;
    RenderSystem render(renderer);
    world.AddSystem(&render);
    auto* cam = world.CreateObject("Camera")->AddComponent<Camera>();
    cam->SetOrthographicSize(1.0f);
    cam->SetBackgroundColor(Color::Black());
    // One picture of the atlas page drawn plain, tinted red, faded and tinted green half faded, in turn and
    // twice over; one more in a scale animation, its size changing every frame.
    const Color colours[] = {Color::White(), {1, 0, 0, 1}, {1, 1, 1, 0.5f}, {0, 1, 0, 0.5f}};
    for (int i = 0; i < 8; ++i)
    {
        auto* s = Add(world, i % 4 == 0 ? "blue" : "white", {-0.8f + 0.2f * i, 0.5f}, "Default", i);
        s->SetSize({0.15f, 0.15f});
        s->SetColor(colours[i % 4]);
    }
    auto* growing = Add(world, "red", {0, -0.5f}, "Default", 9);
    growing->SetColor({1, 1, 1, 0.5f});
    float size = 0.3f;
    auto frame = [&]
    {
        size += 0.01f;
        growing->SetSize({size, size});
        world.Frame(1.0f / 60);
    };
    for (int i = 0; i < ArtLibrary::SettleFrames; ++i)
        frame(); // the plain sizes settle; the growing one never does
    EXPECT_EQ(SdlAllocationsDuring(
                  [&]
                  {
                      frame();
                      frame();
                  }),
              0);
    // The sprites' centres, left to right from x 20 (y 50 from the top): each copy in its own colour.
    EXPECT_EQ(Pixel(20, 50), 0x0000ffu);
    EXPECT_EQ(Pixel(40, 50), 0xff0000u);
    EXPECT_NEAR(static_cast<int>(Pixel(60, 50) & 0xff), 0x80, 2);
    EXPECT_EQ(Pixel(60, 50) >> 8 & 0xff, Pixel(60, 50) & 0xff);
    EXPECT_NEAR(static_cast<int>(Pixel(80, 50) >> 8 & 0xff), 0x80, 2);
    EXPECT_EQ(Pixel(80, 50) & 0xff00ffu, 0u);
    EXPECT_EQ(Pixel(100, 50), 0x0000ffu);
    EXPECT_EQ(Pixel(120, 50), 0xff0000u);
    // The growing red picture, faded over black.
    EXPECT_NEAR(static_cast<int>(Pixel(100, 150) >> 16 & 0xff), 0x80, 2);
    EXPECT_EQ(Pixel(100, 150) & 0xffffu, 0u);
}

TEST_F(Drawing, TwinsShowTheirPicturesAlsoAfterTheirPagesStartOver)
{
    // A 1100 x 100 texture of eleven 100 x 100 squares, each its own colour.
    SDL_Texture* strip =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1100, 100);
    ASSERT_NE(strip, nullptr);
    std::vector<Uint32> pixels(1100 * 100);
    auto colour = [](int i) { return 0xff000000u | static_cast<Uint32>(i * 20 + 5) << 16 | 0x80u; };
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 1100; ++x)
            pixels[static_cast<size_t>(y * 1100 + x)] = colour(x / 100);
    SDL_UpdateTexture(strip, nullptr, pixels.data(), 1100 * 4);
    TextureTwins twins(renderer);
    // Each square's twin, as the renderer finds it: its own colour. Far more squares than the pages of
    // a way hold (25 per page), so the way starts over again and again.
    auto shown = [&](int i)
    {
        twins.NextFrame();
        (void)twins.For(strip, {0, 0, 100, 100}, 0); // the texture's own way this frame: plain
        const TextureTwins::Place p = twins.For(strip, {(i % 11) * 100, 0, 100, 100}, TextureTwins::Tinted);
        EXPECT_NE(p.texture, strip);
        const SDL_Rect to{0, 0, 100, 100};
        SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer, p.texture, &p.area, &to);
        SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
        SDL_RenderFlush(renderer);
        return static_cast<Uint32*>(surface->pixels)[50 * surface->pitch / 4 + 50];
    };
    for (int round = 0; round < 12; ++round)
        for (int i = 0; i < 11; ++i)
        {
            // Different squares each round through the pages (a different area of the same square is a
            // different picture): 132 pictures.
            const int width = 100 - round;
            twins.NextFrame();
            (void)twins.For(strip, {0, 0, 100, 100}, 0);
            (void)twins.For(strip, {i * 100, 0, width, 100}, TextureTwins::Tinted);
        }
    EXPECT_LE(twins.Pixels(), static_cast<long long>(TextureTwins::PagesPerWay) * TextureTwins::PageSize *
                                  TextureTwins::PageSize);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(shown(i), colour(i)) << i;
    SDL_DestroyTexture(strip);
}

TEST_F(Drawing, FramesWithoutPixelsDrawNothingButSettleThePicturesAsDrawnOnes)
{
    World world;
    RenderSystem render(renderer);
    world.AddSystem(&render);
    auto* cam = world.CreateObject("Camera")->AddComponent<Camera>();
    cam->SetOrthographicSize(1.0f);
    cam->SetBackgroundColor(Color::White());
    auto* s = Add(world, "red", {0, 0}, "Default", 0);
    s->SetSize({0.3f, 0.3f});
    world.Frame(1.0f / 60);
    // Grown to another size, then frames nobody looks at: the surface keeps what was last drawn.
    s->SetSize({0.5f, 0.5f});
    render.SetPixelsWanted(false);
    SDL_FillRect(surface, nullptr, 0xff00ff00u);
    for (int i = 0; i < ArtLibrary::SettleFrames; ++i)
        world.Frame(1.0f / 60);
    EXPECT_EQ(Pixel(100, 100), 0x00ff00u);
    EXPECT_EQ(render.LastDrawCalls(), 0);
    // Those frames asked for the new size as drawn ones do: the next drawn frame has it exactly.
    bool settled = false;
    (void)render.Art().Find("red", 50, 50, false, false, &settled);
    EXPECT_TRUE(settled);
    render.SetPixelsWanted(true);
    world.Frame(1.0f / 60);
    EXPECT_EQ(Pixel(100, 100), 0xff0000u);
    EXPECT_EQ(Pixel(77, 100), 0xff0000u);
    EXPECT_EQ(Pixel(70, 100), 0xffffffu);
}

TEST_F(Drawing, CyrillicGlyphsLandInTheAtlas)
{
    FontLibrary fonts(renderer);
    const auto& zhe = fonts.GetGlyph(32, false, U'Ж');
    ASSERT_NE(zhe.texture, nullptr);
    EXPECT_GT(zhe.source.w, 10);
    EXPECT_EQ(fonts.GetGlyph(32, false, U' ').texture, nullptr);
    EXPECT_EQ(&fonts.GetGlyph(32, false, U'Ж'), &zhe);              // cached
    EXPECT_EQ(fonts.GetGlyph(32, true, U'Я').texture, zhe.texture); // one atlas page for both
    EXPECT_EQ(fonts.PageCount(), 1u);
}

TEST_F(Drawing, WorldTextRowsHangBelowStraddleOrStandOnTheAnchor)
{
    // Ink rows (from the top) of a digit drawn at the screen's centre line (row 100), 50 px high.
    struct Case
    {
        TextAlign align;
        // Ranges instead of exact rows, because the ink of a digit depends on the font that is
        // found.
        int minTop, maxTop, minBottom, maxBottom;
    } cases[] = {
        {TextAlign::UpperCenter, 100, 125, 125, 160},
        {TextAlign::MiddleCenter, 70, 95, 105, 130},
        {TextAlign::LowerCenter, 40, 75, 75, 100},
    };
    for (const Case& c : cases)
    {
        World world;
        RenderSystem render(renderer);
        world.AddSystem(&render);
        auto* cam = world.CreateObject("Camera")->AddComponent<Camera>();
        cam->SetOrthographicSize(1.0f);
        // All cases draw on the same surface, so each frame has to cover the last case's digit
        // with white before the rows are scanned.
        cam->SetBackgroundColor(Color::White());
        auto* text = world.CreateObject("Level")->AddComponent<WorldText>();
        text->SetText("8");
        // Half a unit at 100 px per unit gives the 50 px height the ranges are made for.
        text->Style().size = 0.5f;
        text->Style().align = c.align;
        world.Frame(1.0f / 60);
        int top = -1, bottom = -1;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x)
                if (Pixel(x, y) != 0xffffffu)
                {
                    // Rows are scanned downwards, so the first one with ink stays as the top and
                    // the last one seen becomes the bottom. Soft edge pixels count as ink too.
                    if (top < 0)
                        top = y;
                    bottom = y;
                }
        SCOPED_TRACE(static_cast<int>(c.align));
        ASSERT_GE(top, 0) << "nothing drawn";
        EXPECT_GE(top, c.minTop);
        EXPECT_LE(top, c.maxTop);
        EXPECT_GE(bottom, c.minBottom);
        EXPECT_LE(bottom, c.maxBottom);
        if (c.align == TextAlign::MiddleCenter)
        {
            // Shifting the text by half a line too much would move the middle by about 25 rows,
            // far beyond the 6 allowed for the shape of the digit.
            EXPECT_LE(std::abs((top + bottom) / 2 - 100), 6); // centred once, not half a line up
        }
    }
}
