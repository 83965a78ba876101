/*
 * Asks the engine for its root on every call, caching nothing.
 */
#include "game/Utils/AssetPaths.h"

#include "engine/render/Assets.h"

namespace Orvelle::Utils
{

std::filesystem::path AssetPaths::DataDir()
{
    return Engine::Assets::Root();
}

} // namespace Orvelle::Utils
