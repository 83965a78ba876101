// The effect templates and looks the animation components use: the flying coin, the burst piece and the done
// mark (interface images), the firework (a field object whose sparks fly out, fade and go), and the list of
// flying looks of every kind. A scene builder calls Register once per World and hands FlyingResources to the
// components it places.
#pragma once

#include "game/Components/Animations/FlyingResource.h"

#include <vector>

namespace Orvelle::Engine
{
class World;
} // namespace Orvelle::Engine

namespace Orvelle::Layouts::Animations
{

class FxLayout
{
public:
    static constexpr const char* CoinTemplate = "FX/Coin";
    static constexpr const char* BurstPieceTemplate = "FX/BurstPiece";
    static constexpr const char* DoneMarkTemplate = "FX/DoneMark";
    static constexpr const char* FireworkTemplate = "FX/Firework";

    struct Values
    {
        float iconSize = 56.0f;  // flying icons, reference pixels at 720 x 1280
        int sparks = 10;         // parts of one firework
        float sparkSize = 0.3f;  // world units
        float sparkReach = 1.5f; // how far a spark flies, world units
        float sparkSeconds = 0.9f;
        int sparkOrder = 500; // drawn above the field
    };

    static void Register(Engine::World& world, const Values& values);
    static void Register(Engine::World& world);
    // One look per kind: the farms' coins, diamond, done mark and star.
    static std::vector<Components::Animations::FlyingResource> FlyingResources();
};

} // namespace Orvelle::Layouts::Animations
