/*
 * Runs a World in an SDL window, or on an in-memory surface when offscreen is asked for or no
 * display is found. Open builds the renderer, may install the sound device, and adds the
 * interface, event and render systems to the world; Frame relies on it having succeeded. Each
 * Frame drains SDL's events into the event system, steps the world and presents the picture. The
 * box worked out by UpdateScreenSize is shared state: it gives the render system its area and
 * converts pointer positions, so drawing and input agree.
 */
#include "engine/backend/sdl/SdlBackend.h"

#include "engine/audio/IAudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/system/Log.h"
#include "engine/system/System.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace Orvelle::Engine
{

SdlBackend::SdlBackend(World& world, SdlBackendSettings settings)
    : _world(world), _settings(std::move(settings))
{
}

SdlBackend::~SdlBackend()
{
    // A render system exists only if Open got as far as adding all three systems. They are taken
    // out while the world and the systems are both still alive, so the world must outlive this
    // backend.
    if (_render)
    {
        _world.RemoveSystem(&_ui);
        _world.RemoveSystem(&_events);
        _world.RemoveSystem(_render.get());
    }
    // The render system was built on _renderer, so it goes before the renderer does.
    _render.reset();
    // Puts the recorder back and drops the slot's hold on the SDL device, so that the mixer can
    // close before SDL_Quit.
    IAudioDevice::SetCurrent(nullptr);
    // The renderer draws into the surface or window, so it is destroyed ahead of them.
    if (_renderer)
        SDL_DestroyRenderer(_renderer);
    if (_surface)
        SDL_FreeSurface(_surface);
    if (_window)
        SDL_DestroyWindow(_window);
    // Set as soon as SDL_Init succeeds, so SDL is also shut down when Open failed at a later step.
    if (_open)
    {
        IMG_Quit();
        SDL_Quit();
    }
}

bool SdlBackend::HasDisplay()
{
#ifdef __EMSCRIPTEN__
    return true; // a page always has its canvas
#endif
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    return (x && *x) || (w && *w);
}

bool SdlBackend::Open()
{
    _offscreen = _settings.offscreen || !HasDisplay();
    if (_offscreen)
    {
        // Nothing is shown: SDL's video needs no display, and sound would only disturb a CI machine.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
        // The final 0 in both calls keeps a driver that the environment already names.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    // SDL can imitate a mouse from touches and touches from a mouse. Both are turned off, or one
    // tap would be queued twice, once as a finger and once as a button.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    {
        _error = std::string("cannot start SDL: ") + SDL_GetError();
        return false;
    }
    _open = true;
    IMG_Init(IMG_INIT_PNG);
    if (_offscreen)
    {
        _surface = SDL_CreateRGBSurfaceWithFormat(0, _settings.width, _settings.height, 32,
                                                  SDL_PIXELFORMAT_ARGB8888);
        if (_surface)
            _renderer = SDL_CreateSoftwareRenderer(_surface);
    }
    else
    {
        _window = SDL_CreateWindow(_settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   _settings.width, _settings.height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (_window)
        {
            _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
            // Without an accelerated renderer, software drawing is tried before giving up; no
            // vsync is requested for it.
            if (!_renderer)
                _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
        }
    }
    if (!_renderer)
    {
        _error = std::string("cannot draw: ") + SDL_GetError();
        return false;
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);

    if (_settings.audio)
    {
        auto device = std::make_shared<SdlAudioDevice>();
        // On failure the local pointer is the only owner, so the new device is dropped and the
        // current one stays installed.
        if (device->Open())
            IAudioDevice::SetCurrent(device);
    }

    _render = std::make_unique<RenderSystem>(_renderer);
    _render->SetSideArt(_settings.sideArt);
    // Comes after _render is created, because it also hands the game's area to it.
    UpdateScreenSize();
    _render->AddOverlay(&_ui);
    _worldRaycaster = std::make_unique<WorldRaycaster>(_world);
    _events.AddRaycaster(&_ui);
    _events.AddRaycaster(_worldRaycaster.get());
    _world.AddSystem(&_ui);
    _world.AddSystem(&_events);
    _world.AddSystem(_render.get());
    // Both clocks start at the end of Open, so the first delta leaves out the set-up time and
    // Present counts its wait from here.
    _lastCounter = SDL_GetPerformanceCounter();
    _openedAt = SDL_GetTicks64();
    return true;
}

void SdlBackend::UpdateScreenSize()
{
    // The configured size is only the starting value; a renderer reports its real output in
    // pixels.
    int w = _settings.width, h = _settings.height;
    if (_renderer)
        SDL_GetRendererOutputSize(_renderer, &w, &h);
    // An output of 1920 x 1080 gives a column 608 wide starting at x = 656, and the game then sees
    // a screen of 608 x 1080.
    _box = Pillarbox::For(w, h);
    if (_render)
        _render->SetGameArea({_box.x, _box.y, _box.width, _box.height}, _box.outputWidth);
    Screen::SetSize(_box.width, _box.height);
}

Vec2 SdlBackend::FromWindow(int x, int y) const
{
    // Window coordinates (points, y down) to output pixels (they differ on high-DPI screens), then to the
    // game's screen pixels (y up) inside its column.
    int ww = _box.outputWidth, wh = _box.outputHeight;
    if (_window)
        SDL_GetWindowSize(_window, &ww, &wh);
    // With that 1920 x 1080 output in a 960 x 540 window both scales are 2: a click at (480, 270)
    // becomes output (960, 540) and screen point (304, 540), the middle of the column. Without a
    // window the scale is 1.
    float sx = static_cast<float>(_box.outputWidth) / std::max(ww, 1);
    float sy = static_cast<float>(_box.outputHeight) / std::max(wh, 1);
    return _box.ToScreen({static_cast<float>(x) * sx, static_cast<float>(y) * sy});
}

void SdlBackend::OnWindowEvent(const SDL_WindowEvent& e)
{
    switch (e.event)
    {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        // Minimising can send several of these events in a row; the flag lets only the first one
        // pause sound and world, and the first event of the opposite group resume them.
        if (!_paused)
        {
            _paused = true;
            IAudioDevice::Current().Pause(true);
            _world.SetPaused(true);
        }
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
        if (_paused)
        {
            _paused = false;
            IAudioDevice::Current().Pause(false);
            _world.SetPaused(false);
        }
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
        UpdateScreenSize();
        break;
    case SDL_WINDOWEVENT_CLOSE:
        _quit = true;
        break;
    default:
        break;
    }
}

bool SdlBackend::PollEvents()
{
    SDL_Event e;
    while (SDL_PollEvent(&e))
    {
        switch (e.type)
        {
        case SDL_QUIT:
            _quit = true;
            break;
        case SDL_WINDOWEVENT:
            OnWindowEvent(e.window);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT)
                _events.QueuePointer(EventSystem::Action::Down, FromWindow(e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT)
                _events.QueuePointer(EventSystem::Action::Up, FromWindow(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            _events.QueuePointer(EventSystem::Action::Move, FromWindow(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEWHEEL:
        {
            // A touchpad's two-finger scroll arrives as fractions of a wheel step.
            float steps = e.wheel.preciseY;
            // Flipped scrolling reports the opposite sign, so it is turned back to give one
            // meaning to a positive step.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
                steps = -steps;
            if (steps != 0)
                _events.QueueScroll(steps);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
        {
            // Fingers come in 0..1 of the window; the first finger is the primary pointer.
            Vec2 p = _box.ToScreen({e.tfinger.x * _box.outputWidth, e.tfinger.y * _box.outputHeight});
            // SDL's finger ids are 64-bit; the remainder fits an int and stays the same from a
            // finger's down to its up (12345 becomes 345).
            int id = static_cast<int>(e.tfinger.fingerId % 1000);
            auto action = e.type == SDL_FINGERDOWN ? EventSystem::Action::Down
                          : e.type == SDL_FINGERUP ? EventSystem::Action::Up
                                                   : EventSystem::Action::Move;
            _events.QueuePointer(action, p, id, true);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        {
            bool down = e.type == SDL_KEYDOWN;
            // Auto-repeat is dropped, so a held key gives one press and one release.
            if (e.key.repeat)
                break;
            switch (e.key.keysym.sym)
            {
            case SDLK_UP:
                _events.QueueKey(Key::Up, down);
                break;
            case SDLK_DOWN:
                _events.QueueKey(Key::Down, down);
                break;
            case SDLK_PAGEUP:
                _events.QueueKey(Key::PageUp, down);
                break;
            case SDLK_PAGEDOWN:
                _events.QueueKey(Key::PageDown, down);
                break;
            case SDLK_ESCAPE:
            case SDLK_AC_BACK:
                _events.QueueKey(Key::Escape, down);
                break;
            case SDLK_SPACE:
                _events.QueueKey(Key::Space, down);
                break;
            case SDLK_RETURN:
                _events.QueueKey(Key::Enter, down);
                break;
            case SDLK_F11:
                // The switch happens on the press only, while press and release both still reach
                // the event system.
                if (down && _window)
                {
                    bool full = SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
                    SDL_SetWindowFullscreen(_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                    UpdateScreenSize();
                }
                _events.QueueKey(Key::F11, down);
                break;
            default:
                break;
            }
            break;
        }
        default:
            break;
        }
    }
    return !_quit;
}

float SdlBackend::NextDelta()
{
    // A fixed step makes offscreen runs independent of how fast the machine is.
    if (_offscreen)
        return 1.0f / 60.0f;
    Uint64 now = SDL_GetPerformanceCounter();
    float dt = static_cast<float>(now - _lastCounter) / static_cast<float>(SDL_GetPerformanceFrequency());
    // Stored unclamped, so the time cut from a long frame is lost, not carried over: a stall of 3
    // seconds advances the world by 0.25.
    _lastCounter = now;
    // A long stall (a debugger, a dragged window) is one long frame, not a burst of catch-up steps.
    return std::clamp(dt, 0.0f, 0.25f);
}

void SdlBackend::Present()
{
    // Offscreen there is nothing to show; the picture stays in _surface, where SaveScreenshot can
    // read it.
    if (!_window || !_renderer)
        return;
    // Frames that draw nothing (a scene without a camera or interface yet: the clear colour alone) are not
    // the window's first picture: presenting them costs a start its time and shows nothing. A start that
    // draws nothing for long (a server far away) shows the empty frame after all.
    if (!_presented)
    {
        const bool empty = _render && _render->LastDrawCalls() == 0;
        if (empty && SDL_GetTicks64() - _openedAt < FirstPictureWaitMs)
            return;
        // Set once and never cleared: from here on empty frames are presented too.
        _presented = true;
    }
    SDL_RenderPresent(_renderer);
}

bool SdlBackend::Frame()
{
    // A quit found among the events ends the run before the world takes another step.
    if (!PollEvents())
        return false;
    float dt = NextDelta();
    if (!_offscreen && _paused)
        SDL_Delay(16); // minimised: no vsync to wait on
    _world.Frame(dt);
    Present();
    // Checked again because the game itself may have asked to quit during this frame.
    return !_quit && !System::QuitRequested();
}

bool SdlBackend::SaveScreenshot(const std::string& path)
{
    int w = _box.outputWidth, h = _box.outputHeight;
    SDL_Rect viewport;
    SDL_RenderGetViewport(_renderer, &viewport);
    // Reading pixels without a rectangle covers the current viewport, so it is reset to take in
    // the whole output, side bands included. The saved viewport is put back on both ways out.
    SDL_RenderSetViewport(_renderer, nullptr);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot)
    {
        SDL_RenderSetViewport(_renderer, &viewport);
        return false;
    }
    // Written beside the target and renamed, so a reader never sees half a picture.
    std::string partial = path + ".partial";
    // Each step runs only if the one before it succeeded, so the rename never replaces the target
    // with an incomplete picture.
    bool ok =
        SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
        IMG_SavePNG(shot, partial.c_str()) == 0 && std::rename(partial.c_str(), path.c_str()) == 0;
    SDL_RenderSetViewport(_renderer, &viewport);
    // A failed save may leave the partial file behind; the target itself is untouched.
    if (!ok)
        std::remove(partial.c_str());
    if (!ok)
        Log::Line("screenshot not written: " + path + ": " + SDL_GetError());
    SDL_FreeSurface(shot);
    return ok;
}

} // namespace Orvelle::Engine
