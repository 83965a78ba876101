// "UI/Preview": the interface on its own, without a session or a farm: a field behind a HUD made of the
// visual language (coins of the three farms, diamonds, buttons with texts and icons, a locked button, a
// shortage, tabs, badges, stars, the done mark and the farmer's hint), with the settings control that opens
// the settings window. The back key closes windows and asks before leaving, as on a farm.
#pragma once

namespace Orvelle::Engine
{
class World;
}

namespace Orvelle::Layouts::UI
{

class PreviewScene
{
public:
    static constexpr const char* Name = "UI/Preview";
    static void Register(Engine::World& world);
};

} // namespace Orvelle::Layouts::UI
