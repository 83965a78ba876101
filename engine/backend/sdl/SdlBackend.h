// Runs a World on SDL2: a portrait window (540 x 960 by default, resizable, high-DPI aware, F11 toggles
// fullscreen, vsync) or, without a display, an offscreen software surface of the same size on a fixed
// 1/60 s clock. A window wider than the portrait game shows the game in a centred column (Pillarbox) with
// side art beside it; the Screen is the column. Mouse and touch go to the event system, Escape as the back
// key; losing focus or being minimised pauses the application, coming back resumes it; closing the window
// quits. It owns the drawing, interface, input and audio systems it adds to the World. A window's first
// picture is the first frame that draws something (up to FirstPictureWaitMs after opening): the empty
// frames of a start are not presented. Limits: one window; touch pointers beyond the first are routed but
// not the primary pointer.
#pragma once

#include "engine/backend/sdl/Pillarbox.h"
#include "engine/input/EventSystem.h"
#include "engine/input/WorldRaycaster.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace Orvelle::Engine
{

class World;

struct SdlBackendSettings
{
    int width = 540;
    int height = 960;
    bool offscreen = false; // draw into a surface, no window (chosen anyway when no display is there)
    bool audio = true;
    std::string title = "Orvelle";
    std::string sideArt; // the picture beside the game on a wide window (the clear colour when empty)
};

class SdlBackend
{
public:
    SdlBackend(World& world, SdlBackendSettings settings);
    ~SdlBackend();
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // Opens SDL, the window or surface, the renderer and sound. False with Error() set on failure.
    bool Open();
    const std::string& Error() const { return _error; }
    bool Offscreen() const { return _offscreen; }
    // Whether a display is there to open a window on.
    static bool HasDisplay();

    // Handles window and input events; false once the window was closed.
    bool PollEvents();
    // Length of the next frame: measured wall time (window), exactly 1/60 s (offscreen).
    float NextDelta();
    // Shows the frame that was drawn; before the window's first picture, an empty frame only once
    // FirstPictureWaitMs have passed since opening.
    void Present();
    static constexpr Uint64 FirstPictureWaitMs = 250;
    // One whole frame: events, the World's frame, present. False once the program should end.
    bool Frame();
    // Writes what was drawn this frame as a PNG (before Present). Logged and false on failure.
    // The whole window or surface, with the bands beside the game.
    bool SaveScreenshot(const std::string& path);
    const Pillarbox& Box() const { return _box; }

    EventSystem& Events() { return _events; }
    RenderSystem& Render() { return *_render; }
    SDL_Renderer* Renderer() const { return _renderer; }

private:
    void UpdateScreenSize();
    void OnWindowEvent(const SDL_WindowEvent& e);
    Vec2 FromWindow(int x, int y) const;

    World& _world;
    SdlBackendSettings _settings;
    std::string _error;
    bool _offscreen = false;
    bool _open = false;
    bool _quit = false;
    bool _paused = false;
    SDL_Window* _window = nullptr;
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<RenderSystem> _render;
    UISystem _ui;
    EventSystem _events;
    std::unique_ptr<WorldRaycaster> _worldRaycaster;
    Uint64 _lastCounter = 0;
    Uint64 _openedAt = 0;    // SDL ticks when the window was opened
    bool _presented = false; // the window has shown a picture
    Pillarbox _box;
};

} // namespace Orvelle::Engine
