// The showcase through the real drawing path, offscreen: a screenshot has the expected colours at known
// places (a smoke test, not a golden image), and a scripted press on the button counts and clicks.
#include "app/ShowcaseScene.h"
#include "engine/audio/IAudioDevice.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

using namespace Orvelle;
using namespace Orvelle::Engine;

namespace
{
// Plain ints, because a Uint8 would be streamed as a character in the failure message.
struct Rgb
{
    int r, g, b;
};

// Reads one pixel of any packed format, three or four bytes wide, without converting the surface.
// The point must lie inside the picture.
Rgb At(SDL_Surface* s, int x, int y)
{
    Uint32 p = 0;
    // Only the bytes of this pixel are copied, and p starts at 0 for the ones left over. With
    // three bytes a pixel and a pitch of 1620, (270, 5) starts at byte 5 * 1620 + 270 * 3 = 8910.
    std::memcpy(&p, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel,
                s->format->BytesPerPixel);
    Uint8 r, g, b;
    SDL_GetRGB(p, s->format, &r, &g, &b);
    return {r, g, b};
}

// Opens a silent offscreen backend and loads the showcase into the world. Callers declare the
// world before the backend, so the backend is destroyed first.
std::unique_ptr<SdlBackend> Open(World& world)
{
    SdlBackendSettings settings;
    settings.offscreen = true;
    settings.audio = false;
    auto backend = std::make_unique<SdlBackend>(world, settings);
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value.
    EXPECT_TRUE(backend->Open()) << backend->Error();
    App::ShowcaseScene::Register(world);
    world.LoadSceneNow("Showcase");
    return backend;
}
} // namespace

TEST(Showcase, ScreenshotHasTheSceneColoursInTheirPlaces)
{
    World world;
    auto backend = Open(world);
    // Half a second of game time passes before the picture is taken.
    for (int i = 0; i < 30; ++i)
        world.Frame(1.0f / 60);
    auto path =
        std::filesystem::temp_directory_path() / ("orvelle-shot-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(backend->SaveScreenshot(path.string()));
    SDL_Surface* shot = IMG_Load(path.c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 540);
    EXPECT_EQ(shot->h, 960);
    // Places are pixels of the 540 x 960 picture, 0.75 of the reference size: the green probe at
    // (150, 840) is (200, 1120) there, on the button but left of its middle at 360. The tests are
    // ranges and differences, so small changes in shading pass. Lambdas without captures convert
    // to the plain function pointer.
    struct Expect
    {
        const char* what;
        int x, y;
        bool (*test)(Rgb);
    } expects[] = {
        {"sky above the title card", 270, 5, [](Rgb c) { return c.b > 200 && c.b > c.r + 60; }},
        {"cream title card", 40, 100, [](Rgb c) { return c.r > 230 && c.g > 220 && c.b > 190; }},
        {"grass at the bottom", 20, 940, [](Rgb c) { return c.g > 130 && c.g > c.r + 40 && c.g > c.b + 40; }},
        {"red barn wall", 470, 420, [](Rgb c) { return c.r > 170 && c.g < 90 && c.b < 80; }},
        {"green button", 150, 840, [](Rgb c) { return c.g > 160 && c.r < 130; }},
        {"white sheep wool", 180, 560, [](Rgb c) { return c.r > 225 && c.g > 225 && c.b > 215; }},
    };
    // Each place is checked even after another has failed, so one run reports every wrong colour.
    for (const Expect& e : expects)
    {
        Rgb c = At(shot, e.x, e.y);
        EXPECT_TRUE(e.test(c)) << e.what << " at " << e.x << "," << e.y << " is " << c.r << "," << c.g << ","
                               << c.b;
    }
    SDL_FreeSurface(shot);
    std::filesystem::remove(path);
}

TEST(Showcase, ScriptedPressOnTheButtonCountsAndClicks)
{
    auto recorder = std::make_shared<RecordingAudioDevice>();
    IAudioDevice::SetCurrent(recorder);
    World world;
    auto backend = Open(world);
    IAudioDevice::SetCurrent(recorder); // the backend leaves sound off; keep the recorder
    std::vector<ScriptCommand> commands;
    std::string error;
    // The button sits 190 reference pixels above the bottom edge, in the middle.
    ASSERT_TRUE(
        InputScript::Parse("wait 0.2\npress 360 1090\nwait 0.2\npress 40 1250\nwait 0.2\n", commands, error));
    InputScriptPlayer player(commands, backend->Events());
    // The waits add up to 0.6 s, about 36 frames; the limit of 120 stops a script that never
    // finishes, and the check after the loop reports it.
    for (int i = 0; i < 120 && !player.Finished(); ++i)
    {
        // Script and world advance by the same step, the script first, so their clocks stay
        // together.
        player.Update(1.0f / 60, Screen::Size());
        world.Frame(1.0f / 60);
    }
    EXPECT_TRUE(player.Finished());
    GameObject* count = world.Find("Count");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->GetComponent<Text>()->GetText(), "1"); // the press beside the button did nothing
    // Two presses but one click: the second, at y 1250, lies below the button, which ends at 1090
    // + 70 = 1160.
    ASSERT_EQ(recorder->Played().size(), 1u);
    EXPECT_EQ(recorder->Played()[0].clip, "engine/click");
    EXPECT_EQ(recorder->Played()[0].channel, -1); // over whatever plays
    // The current device is shared by the whole process, so the recorder is taken out before other
    // tests run.
    IAudioDevice::SetCurrent(nullptr);
}
