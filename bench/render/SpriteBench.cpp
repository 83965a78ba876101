// Frame time of 2,000 sprites drawn through the engine (World frame, sorting, batching) beside a bare SDL2
// loop drawing the same sprites with the same textures, in one run, offscreen on the software renderer.
// Compare the two "frames/s" counters: the engine should reach at least 90 % of the bare loop.
#include "engine/core/World.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/Random.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

using namespace Orvelle::Engine;

namespace
{
constexpr int Sprites = 2000;
constexpr int Width = 540, Height = 960;
const char* const Pictures[] = {"engine/showcase/sheep", "engine/ui/coin", "engine/showcase/tree"};

struct Target
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ~Target()
    {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

struct Placed
{
    float x, y; // world units
    int picture;
};

std::vector<Placed> Layout()
{
    std::vector<Placed> out;
    uint32_t seed = 12345;
    auto next = [&] { return (seed = seed * 1664525u + 1013904223u) / 4294967296.0f; };
    for (int i = 0; i < Sprites; ++i)
        out.push_back({next() * 7.0f - 3.5f, next() * 12.0f - 6.0f, i % 3});
    return out;
}

constexpr float SpriteSize = 0.4f; // world units: 30 px at 75 px per unit

void EngineSprites(benchmark::State& state)
{
    Target target;
    Screen::SetSize(Width, Height);
    World world;
    RenderSystem render(target.renderer);
    world.AddSystem(&render);
    world.CreateObject("Camera")->AddComponent<Camera>()->SetOrthographicSize(6.4f);
    for (const Placed& p : Layout())
    {
        GameObject* o = world.CreateObject("Sprite");
        o->GetTransform().SetLocalPosition({p.x, p.y});
        auto* s = o->AddComponent<SpriteRenderer>();
        s->SetSprite(Sprite(Pictures[p.picture]));
        s->SetSize({SpriteSize, SpriteSize});
        s->SetSortingOrder(p.picture); // one batch per picture, as a real field sorts them
    }
    world.Frame(1.0f / 60);
    for (auto _ : state)
        world.Frame(1.0f / 60);
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draw calls"] = render.LastDrawCalls();
}

void BareSdlSprites(benchmark::State& state)
{
    Target target;
    ArtLibrary art(target.renderer);
    std::vector<Placed> placed = Layout();
    float ppu = Height / 12.8f;
    int px = static_cast<int>(SpriteSize * ppu);
    // The pictures as the engine draws them on this renderer: at their exact size, from the atlas.
    art.SetExactSizes(true);
    SDL_Texture* textures[3];
    SDL_Rect areas[3];
    for (int frame = 0; frame < 2; ++frame, art.NextFrame())
        for (int i = 0; i < 3; ++i)
        {
            const ArtLibrary::Picture p =
                art.Find(Pictures[i], static_cast<float>(px), static_cast<float>(px));
            int tw = 0, th = 0;
            SDL_QueryTexture(p.texture, nullptr, nullptr, &tw, &th);
            textures[i] = p.texture;
            areas[i] = {static_cast<int>(std::lround(p.u0 * tw)), static_cast<int>(std::lround(p.v0 * th)),
                        static_cast<int>(std::lround((p.u1 - p.u0) * tw)),
                        static_cast<int>(std::lround((p.v1 - p.v0) * th))};
        }
    // The same order the engine draws in: by picture.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.picture < b.picture; });
    for (auto _ : state)
    {
        SDL_SetRenderDrawColor(target.renderer, 0, 0, 0, 255);
        SDL_RenderClear(target.renderer);
        for (const Placed& p : placed)
        {
            const SDL_Rect& area = areas[p.picture];
            SDL_Rect r{static_cast<int>(std::lround(Width * 0.5f + (p.x - SpriteSize / 2) * ppu)),
                       static_cast<int>(std::lround(Height * 0.5f - (p.y + SpriteSize / 2) * ppu)), area.w,
                       area.h};
            SDL_RenderCopy(target.renderer, textures[p.picture], &area, &r);
        }
        SDL_RenderFlush(target.renderer);
    }
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
} // namespace

BENCHMARK(EngineSprites)->Unit(benchmark::kMillisecond);
BENCHMARK(BareSdlSprites)->Unit(benchmark::kMillisecond);
