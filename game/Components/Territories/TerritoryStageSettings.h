// The look of an improvable territory in one band of five levels: a picture for each of the four fill
// stages, the ground picture under it, and the level label object used in this band.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

#include <array>

namespace Orvelle::Components::Territories
{

struct TerritoryStageSettings
{
    std::array<Engine::Sprite, 4> Sprites;
    Engine::Sprite Grass;
    Engine::Ref<Engine::GameObject> Text; // carries a WorldText
};

} // namespace Orvelle::Components::Territories
