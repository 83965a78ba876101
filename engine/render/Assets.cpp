#include "engine/render/Assets.h"

#include <cstdlib>
#include <system_error>

namespace Orvelle::Engine
{

namespace
{
// A data folder is one that holds the game's definitions.
bool IsDataFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    return !folder.empty() && std::filesystem::is_regular_file(folder / "DefsFacade.json", error);
}

std::filesystem::path ExecutableFolder()
{
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : executable.parent_path();
}

// ORVELLE_ASSETS_DIR when set; else the installed data beside the program (<prefix>/bin/../share/orvelle);
// else the source tree's data the program was built from; else the data folder it was to be installed to.
std::filesystem::path FindRoot()
{
    if (const char* env = std::getenv("ORVELLE_ASSETS_DIR"); env && *env)
        return env;
    if (const auto folder = ExecutableFolder(); !folder.empty())
        if (auto beside = folder.parent_path() / ORVELLE_RELATIVE_DATA_DIR; IsDataFolder(beside))
            return beside;
    if (IsDataFolder(ORVELLE_SOURCE_DATA_DIR))
        return ORVELLE_SOURCE_DATA_DIR;
    if (IsDataFolder(ORVELLE_INSTALL_DATA_DIR))
        return ORVELLE_INSTALL_DATA_DIR;
    return ORVELLE_SOURCE_DATA_DIR;
}

std::filesystem::path& RootSlot()
{
    static std::filesystem::path root = FindRoot();
    return root;
}
} // namespace

const std::filesystem::path& Assets::Root()
{
    return RootSlot();
}
void Assets::SetRoot(const std::filesystem::path& root)
{
    RootSlot() = root;
}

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
