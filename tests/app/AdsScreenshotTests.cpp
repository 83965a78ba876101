// The house advertisement and the purchase dialog drawn offscreen through the real drawing path: a smoke test
// of their colours at known places (not a golden image). Set ORVELLE_TEST_SHOTS to a folder to keep the
// pictures.
#include "app/ads/AdTexts.h"
#include "app/ads/HouseAdScreen.h"
#include "app/ads/PurchaseDialogScreen.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/World.h"
#include "engine/services/HouseAdvertising.h"
#include "engine/services/IAdsListener.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

using namespace Orvelle;
using namespace Orvelle::Engine;

namespace
{
// Channels are kept as int, so a failed check prints them as numbers; a Uint8 would be streamed as
// a character.
struct Rgb
{
    int r, g, b;
};

// Finds the pixel by its byte address: y whole rows of pitch bytes, since a row may be padded
// beyond its visible pixels, then x pixels. Only BytesPerPixel bytes are copied into the zeroed
// value, so narrower formats leave the rest at 0. The point must lie inside the surface.
Rgb At(SDL_Surface* s, int x, int y)
{
    Uint32 p = 0;
    std::memcpy(&p, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel,
                s->format->BytesPerPixel);
    Uint8 r, g, b;
    SDL_GetRGB(p, s->format, &r, &g, &b);
    return {r, g, b};
}

struct Expect
{
    const char* what;
    int x, y;
    // A plain function pointer, so a lambda given here must capture nothing.
    bool (*test)(Rgb);
};

// Saves the frame and checks the colours (on a 540 x 960 offscreen surface, three quarters of the reference).
void CheckShot(SdlBackend& backend, const std::string& name, std::initializer_list<Expect> expects)
{
    // An empty variable counts as unset. Then the picture goes to the temporary folder with the
    // process id in its name, so that runs side by side do not overwrite each other, and it is
    // removed at the end.
    const char* keep = std::getenv("ORVELLE_TEST_SHOTS");
    auto folder = keep && *keep ? std::filesystem::path(keep) : std::filesystem::temp_directory_path();
    auto path = folder / (name + (keep && *keep ? "" : "-" + std::to_string(::getpid())) + ".png");
    // A failed ASSERT leaves only this helper; the test that called it goes on.
    ASSERT_TRUE(backend.SaveScreenshot(path.string()));
    SDL_Surface* shot = IMG_Load(path.c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 540);
    EXPECT_EQ(shot->h, 960);
    for (const Expect& e : expects)
    {
        Rgb c = At(shot, e.x, e.y);
        EXPECT_TRUE(e.test(c)) << name << ": " << e.what << " at " << e.x << "," << e.y << " is " << c.r
                               << "," << c.g << "," << c.b;
    }
    SDL_FreeSurface(shot);
    if (!(keep && *keep))
        std::filesystem::remove(path);
}

std::unique_ptr<SdlBackend> Open(World& world)
{
    SdlBackendSettings settings;
    settings.offscreen = true;
    settings.audio = false;
    auto backend = std::make_unique<SdlBackend>(world, settings);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this function has to
    // return the backend.
    EXPECT_TRUE(backend->Open()) << backend->Error();
    world.RegisterScene("Empty", [](World&) {});
    world.LoadSceneNow("Empty");
    return backend;
}

// The colour tests are ranges, not exact values, and Red and Green exclude each other: one needs
// red above 200, the other below 140.
bool Red(Rgb c)
{
    return c.r > 200 && c.g < 110 && c.b < 100;
}
bool Green(Rgb c)
{
    return c.g > 160 && c.r < 140 && c.b < 110;
}
bool Paper(Rgb c)
{
    return c.r > 235 && c.g > 225 && c.b > 195;
}
} // namespace

TEST(AdsScreenshots, HouseAdvertisementWhileCountingAndWhenWatched)
{
    World world;
    auto backend = Open(world);
    AdsSettings settings;
    settings.rewardedPlacement = "Rewarded";
    settings.seconds = 2.0f;
    HouseAdvertising ads(settings);
    App::HouseAdScreen screen(world, ads, {"", "ru"});
    ads.SetPresenter(&screen);
    world.AddSystem(&ads);
    IAdsListener listener;
    ads.Initialize("test-game", true, &listener);
    ads.Load("Rewarded", &listener);
    ads.Show("Rewarded", &listener);
    // 45 frames are 0.75 s of the 2 s countdown, so 1.25 s or about five eighths of the ring is
    // left, which still covers the point checked on its right side.
    for (int i = 0; i < 45; ++i)
        world.Frame(1.0f / 60);
    CheckShot(
        *backend, "house-ad-counting",
        {{"red close control, top right", 480, 82, Red},
         {"paper plate under the headline", 60, 190, Paper},
         {"green call to action", 150, 830, Green},
         {"blue countdown ring, its right half left", 97, 64, [](Rgb c) { return c.b > 200 && c.r < 120; }}});
    // Together with the first 45 frames this makes 2.75 s, past the end of the countdown.
    for (int i = 0; i < 120; ++i)
        world.Frame(1.0f / 60);
    CheckShot(*backend, "house-ad-watched", {{"green done mark in the ring's place", 64, 36, Green}});
    // The service is a local destroyed before the world, so the world must let go of it first.
    world.RemoveSystem(&ads);
}

TEST(AdsScreenshots, PurchaseDialog)
{
    World world;
    auto backend = Open(world);
    App::PurchaseDialogScreen dialog(world, App::AdTexts("en"));
    bool answered = false;
    dialog.Ask({"3", "750 diamonds", "4.99$"}, [&](bool) { answered = true; });
    // Half a second of frames without any input: the dialog is drawn and the question must still
    // be open afterwards.
    for (int i = 0; i < 30; ++i)
        world.Frame(1.0f / 60);
    CheckShot(
        *backend, "purchase-dialog",
        {{"green buy button, right", 310, 645, Green},
         {"orange cancel button, left", 90, 645, [](Rgb c) { return c.r > 220 && c.g > 140 && c.b < 90; }},
         {"paper inside the frame", 270, 330, Paper},
         {"dark shade around it", 20, 20, [](Rgb c) { return c.r < 80 && c.g < 70 && c.b < 60; }}});
    EXPECT_FALSE(answered);
}
