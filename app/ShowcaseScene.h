// The engine's own scenes: "Empty" (nothing at all, for smoke runs) and "Showcase" (what the engine can draw:
// sprites on several layers, a tinting button, Russian and English rich text, a tween, a radial fill, a
// click).
#pragma once

namespace Orvelle::Engine
{
class World;
}

namespace Orvelle::App
{

class ShowcaseScene
{
public:
    static void Register(Engine::World& world);
};

} // namespace Orvelle::App
