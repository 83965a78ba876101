// The two kinds of sound with a volume of their own. A value's name is also its stored-settings key.
#pragma once

namespace Orvelle::Components::Audio
{

enum class AudioType
{
    Sfx = 0,
    Music = 1,
};

} // namespace Orvelle::Components::Audio
