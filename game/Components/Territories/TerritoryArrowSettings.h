// The task board's guide arrow over a territory: its overlay and how long it stays.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Orvelle::Components::Territories
{

struct TerritoryArrowSettings
{
    Engine::Ref<Engine::GameObject> canvas; // the arrow overlay, hidden until shown
    float cooldown = 4.0f;                  // seconds the arrow stays and cannot be shown again
};

} // namespace Orvelle::Components::Territories
