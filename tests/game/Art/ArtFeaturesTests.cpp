// Every picture is drawn alike in a window and offscreen: the game's SVG reader draws stroke dashes, clip
// paths, masks, filters and patterns differently from one renderer to another (stray bars, hairlines and
// black shapes), so no picture may use them; shapes are drawn whole instead. The meadow stretched behind the
// field is plain: any detail in it would come out as a large stray shape between the cells.
#include "game/Utils/AssetPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

TEST(ArtFeatures, NoPictureUsesWhatTheRenderersDrawDifferently)
{
    const char* refused[] = {"stroke-dasharray", "clip-path", "<clipPath", "<mask", "mask=",
                             "filter=",          "<filter",   "<pattern",  "<text", "<image"};
    const fs::path art = Orvelle::Utils::AssetPaths::DataDir() / "art";
    int pictures = 0;
    for (const auto& entry : fs::recursive_directory_iterator(art))
    {
        if (entry.path().extension() != ".svg")
            continue;
        ++pictures;
        const std::string text = ReadAll(entry.path());
        for (const char* feature : refused)
            EXPECT_EQ(text.find(feature), std::string::npos)
                << fs::relative(entry.path(), art) << " uses " << feature;
    }
    EXPECT_GT(pictures, 50);

    // One shape, no detail: the meadow is drawn far larger than its own size.
    const std::string meadow = ReadAll(art / "field" / "meadow.svg");
    size_t shapes = 0;
    for (const char* shape : {"<rect", "<circle", "<ellipse", "<path", "<polygon", "<line"})
        for (size_t at = meadow.find(shape); at != std::string::npos; at = meadow.find(shape, at + 1))
            ++shapes;
    EXPECT_EQ(shapes, 1u) << "field/meadow.svg";
}
