// The portrait game on every window shape: the column it is drawn in, where pointers land, that the whole
// 720 x 1280 interface fits, and the backend drawing the bands and mapping a click through them.
#include "engine/backend/sdl/Pillarbox.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

using namespace Orvelle::Engine;

TEST(Pillarbox, EveryWindowFrom360x640To3840x2160KeepsTheWholePortraitGame)
{
    const int widths[] = {360,  400,  480,  540,  600,  700,  720,  800, 1024,
                          1080, 1280, 1366, 1440, 1920, 2560, 3440, 3840};
    const int heights[] = {640, 600, 720, 768, 900, 960, 1080, 1280, 1440, 1600, 1920, 2160, 2340};
    for (int w : widths)
        for (int h : heights)
        {
            if (w > 3840 || h > 2340)
                continue;
            SCOPED_TRACE(testing::Message() << w << "x" << h);
            const Pillarbox box = Pillarbox::For(w, h);
            // The column is as tall as the window, never wider than 9:16, centred, and the whole window
            // when the window is as narrow as that.
            EXPECT_EQ(box.y, 0);
            EXPECT_EQ(box.height, h);
            EXPECT_LE(box.width * 16, h * 9 + 8);
            EXPECT_GE(box.x, 0);
            EXPECT_LE(box.x + box.width, w);
            EXPECT_LE(std::abs((w - box.x - box.width) - box.x), 1);
            if (w * 16 <= h * 9)
                EXPECT_EQ(box.width, w);
            else
                EXPECT_NEAR(box.width, h * 9.0 / 16.0, 0.5);
            EXPECT_EQ(box.Boxed(), box.width < w);

            // Pointers: the column's corners are the screen's corners; the bands are outside it.
            EXPECT_EQ(box.ToScreen({float(box.x), 0.0f}), (Vec2{0.0f, float(h)}));
            EXPECT_EQ(box.ToScreen({float(box.x + box.width), float(h)}), (Vec2{float(box.width), 0.0f}));
            if (box.Boxed())
            {
                EXPECT_LT(box.ToScreen({box.x - 1.0f, h / 2.0f}).x, 0.0f);
                EXPECT_GT(box.ToScreen({box.x + box.width + 1.0f, h / 2.0f}).x, float(box.width));
            }

            // The interface, matched to the 720-wide design, has all of its 1280 rows on screen (the HUD
            // never covers the field's top row).
            const Vec2 screen{float(box.width), float(box.height)};
            const Vec2 reference = screen / Canvas::ScaleFactorFor(screen, {720, 1280}, 0.0f);
            EXPECT_NEAR(reference.x, 720.0f, 0.01f);
            EXPECT_GE(reference.y, 1280.0f - 2.0f);
        }
}

TEST(Pillarbox, AWideSurfaceDrawsTheGameInItsColumnAndMapsAClickIntoIt)
{
    World world;
    SdlBackendSettings settings;
    settings.width = 1280;
    settings.height = 720;
    settings.offscreen = true;
    settings.audio = false;
    settings.sideArt = "field/side";
    SdlBackend backend(world, settings);
    ASSERT_TRUE(backend.Open()) << backend.Error();
    EXPECT_EQ(Screen::Width(), 405);
    EXPECT_EQ(Screen::Height(), 720);
    EXPECT_EQ(backend.Box().x, 437);

    // A click 10 pixels into the column from its top left is screen point (10, 710).
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 447;
    click.button.y = 10;
    SDL_PushEvent(&click);
    backend.PollEvents();
    world.Frame(1.0f / 60.0f);
    EXPECT_EQ(Input::PointerPosition(), (Vec2{10.0f, 710.0f}));
    EXPECT_TRUE(Input::PointerHeld());

    // The picture is the whole surface; the bands carry the side art, not the clear colour.
    const auto path =
        std::filesystem::temp_directory_path() / ("orvelle-pillarbox-" + std::to_string(getpid()) + ".png");
    ASSERT_TRUE(backend.SaveScreenshot(path.string()));
    SDL_Surface* shot = IMG_Load(path.c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 1280);
    EXPECT_EQ(shot->h, 720);
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    auto green = [&](int x, int y)
    {
        const Uint8* p = static_cast<const Uint8*>(rgb->pixels) + y * rgb->pitch + x * 4;
        return p[1] > p[0] + 30 && p[1] > p[2] + 30;
    };
    int greenInBands = 0;
    for (int y = 5; y < 720; y += 50)
        greenInBands += green(100, y) + green(1180, y);
    EXPECT_GE(greenInBands, 20);
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(shot);
    std::filesystem::remove(path);
    Input::Reset();
}
