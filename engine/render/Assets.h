// Where the game's own data lives (definitions, locale tables, art, audio, fonts), looked up once: the folder
// named by ORVELLE_ASSETS_DIR, else the installed data beside the program (../share/orvelle), else the data/
// folder of the source tree, else the folder it was installed to. Names of pictures and clips are paths
// under it without the extension.
#pragma once

#include <filesystem>
#include <string>

namespace Orvelle::Engine
{

class Assets
{
public:
    static const std::filesystem::path& Root();
    static void SetRoot(const std::filesystem::path& root);
    // The first existing file "<root>/<folder>/<name><ext>" for the extensions in order; empty when none.
    static std::filesystem::path Find(const std::string& folder, const std::string& name,
                                      std::initializer_list<const char*> extensions);
};

} // namespace Orvelle::Engine
