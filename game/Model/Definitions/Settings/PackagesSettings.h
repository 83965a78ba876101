// The diamond packs of the shop.
#pragma once

#include "game/Model/Definitions/Settings/ShopPackage.h"

#include <vector>

namespace Orvelle::Model::Definitions::Settings
{

struct PackagesSettings
{
    std::vector<ShopPackage> Packages;
};

} // namespace Orvelle::Model::Definitions::Settings
