// The window templates of this layer, registered as "UI/" + the window kind's name: the settings window
// (volume plates and the privacy-policy link), the message window and the close-game window. Every window
// root carries the tag "Window" and opens and closes with its own transition.
#pragma once

#include <string>

namespace Orvelle::Engine
{
class World;
}

namespace Orvelle::Layouts::UI
{

class WindowTemplates
{
public:
    // The privacy policy page the settings window links to.
    static constexpr const char* DefaultPrivacyPolicyUrl = "https://orvelle.example/privacy";
    // Volume steps shown on a plate.
    static constexpr int VolumeSteps = 10;

    static void Register(Engine::World& world, std::string privacyPolicyUrl = DefaultPrivacyPolicyUrl);
};

} // namespace Orvelle::Layouts::UI
