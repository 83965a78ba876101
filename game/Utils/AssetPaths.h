// Where the game's authored data (definitions, locale tables) is read from: the engine's one data folder
// (Engine::Assets::Root).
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
