// Where the game's authored data (definitions, locale tables) is read from: ORVELLE_ASSETS_DIR when set,
// else the data folder of the source tree the program was built from.
#pragma once

#include <filesystem>

namespace Orvelle::Utils
{

class AssetPaths
{
public:
    static std::filesystem::path DataDir();
};

} // namespace Orvelle::Utils
