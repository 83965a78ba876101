// One entry of a spawn list: the name a caller asks for and the spawner that makes it.
#pragma once

#include "engine/core/Ref.h"
#include "game/Components/SpawnComponent.h"

#include <string>

namespace Orvelle::Components
{

struct SpawnData
{
    std::string Id;
    Engine::Ref<SpawnComponent> Component;
};

} // namespace Orvelle::Components
