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
    // privacyPolicyUrl: the page the settings window links to (a setting of the program).
    static void Register(Engine::World& world, const std::string& privacyPolicyUrl);
};

} // namespace Orvelle::Layouts::UI
