// Registers everything of the interface layer with a World: the window templates and the preview scene.
// The program calls it once at start, next to the farm scenes.
#pragma once

#include <string>

namespace Orvelle::Engine
{
class World;
}

namespace Orvelle::Layouts::UI
{

class UiLayouts
{
public:
    static void Register(Engine::World& world);
};

} // namespace Orvelle::Layouts::UI
