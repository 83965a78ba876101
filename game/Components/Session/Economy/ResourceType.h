// The currency a price is asked in: the farm's money or the player's diamonds.
#pragma once

namespace Orvelle::Components::Session
{

enum class ResourceType
{
    Money = 0,
    Diamond = 1
};

} // namespace Orvelle::Components::Session
