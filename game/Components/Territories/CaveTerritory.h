// The cave: from chapter 3 on it gives the farm a diamond animal, free whenever its timer has run out and
// otherwise once per timer period for a watched advertisement. Its clips show it disabled, ready or taken;
// an overlay shows the countdown and the advertisement mark.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/Components/Territories/Territory.h"

namespace Orvelle::Engine
{
class WorldText;
}
namespace Orvelle::Components::Animations
{
class SpriteAnimation;
}

namespace Orvelle::Components::Territories
{

class CaveTerritory : public Territory
{
public:
    static constexpr int OpenPart = 3;
    static constexpr const char* DisableClip = "disable";
    static constexpr const char* IdleClip = "idle";
    static constexpr const char* TakenClip = "taken";

    struct Settings
    {
        Engine::Ref<Animations::SpriteAnimation> spriteAnimation;
        Engine::Ref<Engine::GameObject> canvas; // the timer overlay
        Engine::Ref<Engine::WorldText> text;
        Engine::Ref<Engine::GameObject> adIcon;
        ArrowSettings arrow;
    };

    CaveTerritory() : CaveTerritory(Settings{}) {}
    explicit CaveTerritory(Settings settings);

    void OnTap() override;
    void Subscribe(std::shared_ptr<Model::Data::TerritoryData> data) override;

    bool Open() const { return _open; }
    // The analytics type of the advertisement animal of a farm.
    static const char* AdType(Model::FarmType farm);
    // The hint shown while this period's advertisement animal was already taken ("sheepCaveMessage", ...).
    static std::string TakenHint(Model::FarmType farm);

private:
    void OnPart(int part);
    void OnTimer(int value);
    void SetClip(const char* clip);
    void ShowCanvas(bool show);

    Engine::Ref<Animations::SpriteAnimation> _spriteAnimation;
    Engine::Ref<Engine::GameObject> _canvas;
    Engine::Ref<Engine::WorldText> _text;
    Engine::Ref<Engine::GameObject> _adIcon;
    bool _open = false;
};

} // namespace Orvelle::Components::Territories
