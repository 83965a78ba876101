/*
 * Builds data file paths under one process-wide root and returns those that exist. The root is
 * chosen on first use, and SetRoot replaces it for later Find calls.
 */
#include "engine/render/Assets.h"

#include <cstdlib>
#include <system_error>

namespace Orvelle::Engine
{

namespace
{
std::filesystem::path& RootSlot()
{
    // The environment is read once; an empty variable counts as unset.
    static std::filesystem::path root = [] {
        if (const char* env = std::getenv("ORVELLE_ASSETS_DIR"); env && *env)
            return std::filesystem::path(env);
        return std::filesystem::path(ORVELLE_SOURCE_DATA_DIR);
    }();
    return root;
}
} // namespace

const std::filesystem::path& Assets::Root() { return RootSlot(); }
void Assets::SetRoot(const std::filesystem::path& root) { RootSlot() = root; }

std::filesystem::path Assets::Find(const std::string& folder, const std::string& name,
                                   std::initializer_list<const char*> extensions)
{
    // Names come from layouts and data files: never let one climb out of the data folder.
    if (name.empty() || name.find("..") != std::string::npos || name.front() == '/')
        return {};
    // With an error code, a path that cannot be examined counts as not found instead of throwing.
    std::error_code ec;
    for (const char* ext : extensions)
    {
        // The extension is appended as text, so "tree.v2" becomes "tree.v2.svg".
        auto path = Root() / folder / (name + ext);
        if (std::filesystem::is_regular_file(path, ec))
            return path;
    }
    return {};
}

} // namespace Orvelle::Engine
