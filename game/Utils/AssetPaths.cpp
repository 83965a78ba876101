/*
 * Picks the data folder at run time; an empty environment variable counts as unset.
 */
#include "game/Utils/AssetPaths.h"

#include <cstdlib>

namespace Orvelle::Utils
{

std::filesystem::path AssetPaths::DataDir()
{
    if (const char* dir = std::getenv("ORVELLE_ASSETS_DIR"); dir && *dir)
        return dir;
#ifdef ORVELLE_SOURCE_DATA_DIR
    return ORVELLE_SOURCE_DATA_DIR;
#else
    return "data";
#endif
}

} // namespace Orvelle::Utils
