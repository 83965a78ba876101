// A missing picture shows as a magenta square: every picture name the game uses must have a readable file
// under data/art. Names come from string constants in the game's sources, the layouts' name builders, the
// improvement pictures and the task icons of the definitions.
#include "engine/render/Assets.h"
#include "game/Components/Territories/TerritorySpawner.h"
#include "game/Layouts/Animals/AnimalTemplates.h"
#include "game/Layouts/Farm/FarmLayout.h"
#include "game/Layouts/UI/ImproveIconsArt.h"
#include "game/Utils/AssetPaths.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{

// A string constant of a source file; joined when a "+" follows it (the start of a built name).
struct Literal
{
    std::string text;
    int line = 0;
    // True when the last character before the string, blanks and comments aside, is a plus: the
    // string is then a later part of a built name.
    bool joinedBefore = false;
    bool joinedAfter = false;
};

// The string constants of C++ code, outside comments, character constants and #include lines.
std::vector<Literal> ScanLiterals(const std::string& code)
{
    std::vector<Literal> found;
    int line = 1;
    bool lineStart = true;
    char lastToken = 0; // the last character outside blanks, comments and strings
    for (size_t i = 0; i < code.size(); ++i)
    {
        char c = code[i];
        if (c == '\n')
        {
            ++line;
            lineStart = true;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r')
            continue;
        if (lineStart && c == '#' && code.compare(i, 8, "#include") == 0)
        {
            // Stops one short of the newline, so that ++i lands on it and the line is counted.
            i = code.find('\n', i) - 1; // npos - 1 ends the loop
            continue;
        }
        lineStart = false;
        if (c == '/' && i + 1 < code.size() && code[i + 1] == '/')
        {
            i = code.find('\n', i) - 1;
            continue;
        }
        if (c == '/' && i + 1 < code.size() && code[i + 1] == '*')
        {
            size_t end = code.find("*/", i + 2);
            // The jump below passes over the comment's newlines, so they are counted here; an
            // unclosed comment counts up to the end of the code and ends the scan.
            for (size_t k = i; k < std::min(end, code.size()); ++k)
                line += code[k] == '\n';
            i = end == std::string::npos ? code.size() : end + 1;
            continue;
        }
        // Character constants take the same path and are only not recorded. Without this the quote
        // in '"' would open a string and swallow the code after it.
        if (c == '\'' || c == '"')
        {
            std::string text;
            size_t k = i + 1;
            for (; k < code.size() && code[k] != c && code[k] != '\n'; ++k)
            {
                // Keeps the escaped character without its backslash, so that an escaped quote does
                // not end the string; a \n comes out as the letter n.
                if (code[k] == '\\' && k + 1 < code.size())
                    ++k;
                text += code[k];
            }
            if (c == '"')
            {
                Literal literal{text, line, lastToken == '+', false};
                size_t next = k + 1;
                // Looks past closing brackets as well as blanks: in std::string("animals/") + farm
                // the plus comes after the bracket, and the string still counts as the start of a
                // built name.
                while (next < code.size() &&
                       (std::isspace(static_cast<unsigned char>(code[next])) || code[next] == ')'))
                    ++next;
                literal.joinedAfter = next < code.size() && code[next] == '+';
                found.push_back(std::move(literal));
            }
            i = k;
            lastToken = c;
            continue;
        }
        lastToken = c;
    }
    return found;
}

fs::path ArtDir()
{
    return Orvelle::Utils::AssetPaths::DataDir() / "art";
}

// The folders under data/art: a constant naming a picture starts with one of them.
std::set<std::string> ArtFolders()
{
    std::set<std::string> folders;
    for (const auto& entry : fs::directory_iterator(ArtDir()))
        if (entry.is_directory())
            folders.insert(entry.path().filename().string());
    return folders;
}

// Only the part before the first slash is compared: "ui/coin" gives "ui", while "ui" alone has no
// slash and is refused.
bool StartsWithFolder(const std::string& text, const std::set<std::string>& folders)
{
    auto slash = text.find('/');
    return slash != std::string::npos && folders.count(text.substr(0, slash)) > 0;
}

// Every picture name the sources spell out in full, and the starts of the names they build, with where.
struct SourceNames
{
    std::map<std::string, std::string> whole;    // name -> "file:line"
    std::map<std::string, std::string> prefixes; // start of a built name -> "file:line"
};

SourceNames CollectSourceNames(const fs::path& root, const std::set<std::string>& folders)
{
    static const std::regex wholeName("[a-z0-9_/-]*[a-z0-9]");
    static const std::regex prefixName("[a-z0-9_/-]*");
    SourceNames names;
    for (const auto& entry : fs::recursive_directory_iterator(root))
    {
        auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp"))
            continue;
        std::ifstream in(entry.path());
        std::stringstream code;
        code << in.rdbuf();
        for (const Literal& literal : ScanLiterals(code.str()))
        {
            // A string after a plus is the middle or end of a name that starts elsewhere, so it
            // cannot be looked up by itself.
            if (literal.joinedBefore || !StartsWithFolder(literal.text, folders))
                continue;
            std::string where =
                fs::relative(entry.path(), root).string() + ":" + std::to_string(literal.line);
            // emplace keeps the place found first when a name occurs again. Strings with capitals,
            // dots or blanks match neither pattern and are dropped, and a whole name must also end
            // in a letter or digit, so "ui/" by itself is not taken for a picture.
            if (literal.joinedAfter && std::regex_match(literal.text, prefixName))
                names.prefixes.emplace(literal.text, where);
            else if (!literal.joinedAfter && std::regex_match(literal.text, wholeName))
                names.whole.emplace(literal.text, where);
        }
    }
    return names;
}

// Names the layouts build from numbers: forests, territory stages and grounds, animals and eggs.
std::vector<std::string> BuiltNames()
{
    using Orvelle::Layouts::Animals::AnimalTemplates;
    using Orvelle::Layouts::Farm::FarmLayout;
    using Orvelle::Model::FarmType;
    std::vector<std::string> names;
    for (int i = 0; i < Orvelle::Components::Territories::TerritorySpawner::ForestCount; ++i)
        names.push_back(FarmLayout::Forest(i));
    // Thirteen names for a band: one ground, and three kinds in four stages.
    for (int band = 0; band < FarmLayout::LevelBands; ++band)
    {
        names.push_back(FarmLayout::Ground(band));
        for (const char* kind : {"grass", "water", "repository"})
            for (int stage = 0; stage < 4; ++stage)
                names.push_back(FarmLayout::Stage(kind, band, stage));
    }
    // Seven names for a breed: one egg, and three farm types with two frames.
    for (int breed = 0; breed < AnimalTemplates::BreedCount; ++breed)
    {
        names.push_back(AnimalTemplates::EggSprite(breed));
        for (FarmType farm : {FarmType::Sheep, FarmType::Chicken, FarmType::Cow})
            for (int frame = 0; frame < 2; ++frame)
                names.push_back(AnimalTemplates::BreedSprite(farm, breed, frame));
    }
    return names;
}

// Every string of the definitions under an "Icon" key.
void CollectIcons(const nlohmann::json& node, std::set<std::string>& icons)
{
    if (node.is_object())
    {
        for (const auto& [key, value] : node.items())
        {
            // An "Icon" that holds an object or a list instead of a string is searched like other
            // values.
            if (key == "Icon" && value.is_string())
                icons.insert(value.get<std::string>());
            else
                CollectIcons(value, icons);
        }
    }
    else if (node.is_array())
    {
        for (const auto& value : node)
            CollectIcons(value, icons);
    }
}

// Empty when the picture is drawn and the game's reader takes it; else what is wrong.
std::string Problem(const std::string& name)
{
    auto path = Orvelle::Engine::Assets::Find("art", name, {".svg", ".png"});
    if (path.empty())
        return "missing";
    // Decoding the file catches a broken picture that a mere check for existence would pass. The
    // surface belongs to the caller, so it is freed below.
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface)
        return std::string("unreadable: ") + IMG_GetError();
    SDL_FreeSurface(surface);
    return "";
}

// "name (where): problem" for every name with a problem.
std::string Problems(const std::map<std::string, std::string>& names)
{
    std::string report;
    // Gathers the problems instead of stopping at the first; with none the report stays empty,
    // which is what the tests compare with.
    for (const auto& [name, where] : names)
        if (std::string problem = Problem(name); !problem.empty())
            report += "  " + name + " (" + where + "): " + problem + "\n";
    return report;
}

class ArtNames : public ::testing::Test
{
protected:
    // Assets::Find looks names up from this root, which is also the folder ArtDir builds on; it
    // must be set before Problem is called.
    void SetUp() override { Orvelle::Engine::Assets::SetRoot(Orvelle::Utils::AssetPaths::DataDir()); }
};

} // namespace

TEST(ArtNameScanner, FindsWholeNamesAndBuiltStartsButNotCommentsOrIncludes)
{
    const std::string code = "#include \"ui/header.h\"\n"
                             "// Picture(\"ui/in-comment\")\n"
                             "/* \"ui/in-block\"\n */ auto a = Sprite(\"ui/coin-sheep\");\n"
                             "auto b = std::string(\"animals/\") + farm + \"/tail\";\n"
                             "char q = '\"'; auto c = \"ui/after-quote\";\n";
    auto literals = ScanLiterals(code);
    ASSERT_EQ(literals.size(), 4u);
    EXPECT_EQ(literals[0].text, "ui/coin-sheep");
    EXPECT_EQ(literals[0].line, 4);
    EXPECT_FALSE(literals[0].joinedAfter);
    EXPECT_EQ(literals[1].text, "animals/");
    EXPECT_TRUE(literals[1].joinedAfter);
    EXPECT_TRUE(literals[2].joinedBefore);
    EXPECT_EQ(literals[3].text, "ui/after-quote");
    EXPECT_EQ(literals[3].line, 6);
}

TEST_F(ArtNames, EveryPictureNamedInTheGameSourcesIsDrawn)
{
    auto names = CollectSourceNames(ORVELLE_GAME_SOURCE_DIR, ArtFolders());
    // The scanner sees the layouts: a few names every build uses.
    for (const char* known : {"ui/button-green", "ui/window-frame", "field/land", "fx/spark"})
        EXPECT_TRUE(names.whole.count(known)) << known << " not found by the scanner";
    // A name the scanner has already found keeps its file and line, since emplace does not
    // overwrite.
    for (const auto& name : BuiltNames())
        names.whole.emplace(name, "built by a layout");
    for (size_t i = 0; i < Orvelle::Layouts::UI::ImproveIconsArt::Names.size(); ++i)
        names.whole.emplace(Orvelle::Layouts::UI::ImproveIconsArt::Names[i],
                            "improvement " + std::to_string(i));
    EXPECT_EQ(Problems(names.whole), "");
}

TEST_F(ArtNames, EveryBuiltNameStartsSomePicture)
{
    auto names = CollectSourceNames(ORVELLE_GAME_SOURCE_DIR, ArtFolders());
    // Relative to data/art, without extension and with forward slashes on any platform: the form
    // the sources write, such as ui/button-green.
    std::set<std::string> pictures;
    for (const auto& entry : fs::recursive_directory_iterator(ArtDir()))
        if (entry.is_regular_file() &&
            (entry.path().extension() == ".svg" || entry.path().extension() == ".png"))
            pictures.insert(fs::relative(entry.path(), ArtDir()).replace_extension().generic_string());
    std::string report;
    for (const auto& [prefix, where] : names.prefixes)
    {
        // The set is sorted, so pictures that begin with the prefix sit together, and the first
        // entry not below the prefix is one of them if there are any. With "animals/" and no such
        // picture, the search lands on a later folder or the end, and the check fails.
        auto it = pictures.lower_bound(prefix);
        if (it == pictures.end() || it->compare(0, prefix.size(), prefix) != 0)
            report += "  " + prefix + "... (" + where + "): no picture\n";
    }
    EXPECT_EQ(report, "");
}

TEST_F(ArtNames, EveryIconOfTheDefinitionsIsDrawn)
{
    std::ifstream in(Orvelle::Utils::AssetPaths::DataDir() / "DefsFacade.json");
    // Stops here, since parsing a stream that did not open would throw.
    ASSERT_TRUE(in) << "no definitions";
    std::set<std::string> icons;
    CollectIcons(nlohmann::json::parse(in), icons);
    // Guards against a pass on an empty set, should the key or the file's shape change.
    EXPECT_TRUE(icons.count("tasks/buy_animal"));
    std::map<std::string, std::string> named;
    for (const auto& icon : icons)
        named.emplace(icon, "DefsFacade.json");
    EXPECT_EQ(Problems(named), "");
}
