// The game's own sounds by name (data/audio/game, made by data/audio/game/make_sounds.py).
#pragma once

namespace Orvelle::Layouts::UI
{

class UiSounds
{
public:
    static constexpr const char* Click = "game/click";
    static constexpr const char* Coin = "game/coin";
    static constexpr const char* Merge = "game/merge";
    static constexpr const char* Firework = "game/firework";
    static constexpr const char* Sheep = "game/sheep";
    static constexpr const char* Chicken = "game/chicken";
    static constexpr const char* Cow = "game/cow";
    static constexpr const char* Music = "game/music-loop";
};

} // namespace Orvelle::Layouts::UI
