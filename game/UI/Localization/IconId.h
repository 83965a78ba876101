// A picture for one language (Id is a locale key such as "ru" or "en").
#pragma once

#include "engine/render/Sprite.h"

#include <string>

namespace Orvelle::UI::Localization
{

struct IconId
{
    std::string Id;
    Engine::Sprite Icon;
};

} // namespace Orvelle::UI::Localization
