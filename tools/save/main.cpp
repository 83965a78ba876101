// orvelle-save: prints a local save file's session as the JSON the server gets, writes a save file from a
// session JSON, and explains what is wrong with a damaged file.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/system/AtomicFile.h"
#include "game/Components/Session/Save/BinaryFormat/NrbfReader.h"
#include "game/Components/Session/Save/SaveFile.h"
#include "game/Components/Session/Save/SaveJson.h"

namespace
{

using namespace Orvelle::Components::Session;

// Converts between the binary save format and session JSON, and diagnoses save files. main matches
// a command together with its argument count and calls ToJson, ToNrbf or Check, whose return value
// becomes the exit status. Each of them loads its input through ReadAll and decodes it into a
// session before producing a result, so bad input never leads to partial output. An error string
// passed by pointer carries the reason from the decoders to the message.
constexpr const char* Usage =
    "usage: orvelle-save COMMAND ...\n"
    "  to-json FILE                 print the session in a local save file as the JSON the server gets\n"
    "  to-nrbf JSON OUT [--library NAME]\n"
    "                               write a local save file OUT from a session JSON file (- reads stdin)\n"
    "  check FILE                   say whether FILE is a readable save file, and what is wrong if not\n"
    "  --help                       this text\n"
    "Exit status: 0 on success, 1 when a file is missing or damaged, 2 on a usage error.\n";

// Returns the status as well as printing, so that main can report and leave in one statement.
int UsageError(const std::string& message)
{
    std::cerr << "orvelle-save: " << message << "\n" << Usage;
    return 2;
}

// Prints its own message on failure, so callers just return 1. As every command reads through
// here, "-" means standard input for to-json and check too.
bool ReadAll(const std::string& path, std::string& bytes)
{
    if (path == "-")
    {
        std::ostringstream text;
        // With empty input this sets the fail bit on text, not on std::cin, and str() still gives
        // an empty string. The decoder then has to judge it.
        text << std::cin.rdbuf();
        bytes = text.str();
        return true;
    }
    std::string error;
    if (!Orvelle::Engine::AtomicFile::Read(path, bytes, &error))
    {
        std::cerr << "orvelle-save: " << path << ": " << (error.empty() ? "cannot be read" : error) << "\n";
        return false;
    }
    return true;
}

int ToJson(const std::string& path)
{
    std::string bytes;
    if (!ReadAll(path, bytes))
    {
        return 1;
    }
    std::string error;
    auto session = SaveFile::Decode(bytes, &error);
    if (!session)
    {
        std::cerr << "orvelle-save: " << path << ": " << error << "\n";
        return 1;
    }
    session->SaveTime = 0; // what the server gets carries no write time
    std::cout << SaveJson::Encode(*session) << "\n";
    return 0;
}

// The JSON is decoded before OUT is touched, so a malformed session leaves an existing file as it
// was.
int ToNrbf(const std::string& jsonPath, const std::string& out, const std::string& library)
{
    std::string text;
    if (!ReadAll(jsonPath, text))
    {
        return 1;
    }
    std::string error;
    auto session = SaveJson::Decode(text, &error);
    if (!session)
    {
        std::cerr << "orvelle-save: " << jsonPath << ": " << error << "\n";
        return 1;
    }
    if (!Orvelle::Engine::AtomicFile::Write(out, SaveFile::Encode(*session, library), &error))
    {
        std::cerr << "orvelle-save: " << out << ": " << error << "\n";
        return 1;
    }
    return 0;
}

// Decodes in two steps where ToJson uses one call, so that a broken stream can be told from an
// intact stream holding something else. The intermediate document also supplies the object count
// and library name. Verdicts go to stdout as the answer asked for; only read failures go to
// stderr.
int Check(const std::string& path)
{
    std::string bytes;
    if (!ReadAll(path, bytes))
    {
        return 1;
    }
    std::string error;
    auto document = Orvelle::Components::Session::BinaryFormat::NrbfReader::Read(bytes, &error);
    if (!document)
    {
        std::cout << path << ": not a readable binary object stream, " << error << "\n";
        return 1;
    }
    auto session = SaveFile::FromDocument(*document, &error);
    if (!session)
    {
        std::cout << path << ": a well-formed stream, but not a saved session: " << error << "\n";
        return 1;
    }
    // Only the first library is named, and the empty check must stay because begin() of an empty
    // container cannot be dereferenced.
    std::cout << path << ": a saved session (" << bytes.size() << " bytes, " << document->Objects.size()
              << " objects, library \""
              << (document->Libraries.empty() ? "" : document->Libraries.begin()->second) << "\"), saved at "
              << session->SaveTime << "; farms hold " << session->SheepFarm.Animals.size() << ", "
              << session->ChickenFarm.Animals.size() << " and " << session->CowFarm.Animals.size()
              << " animals\n";
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty())
    {
        return UsageError("no command given");
    }
    const auto& command = args[0];
    if (command == "--help" || command == "-h" || command == "help")
    {
        std::cout << Usage;
        return 0;
    }
    // The argument count is part of the match. "to-json" alone has size 1, falls past this and is
    // reported below as wrong arguments rather than as an unknown command.
    if (command == "to-json" && args.size() == 2)
    {
        return ToJson(args[1]);
    }
    if (command == "check" && args.size() == 2)
    {
        return Check(args[1]);
    }
    // Size 3 is the command with JSON and OUT; size 5 adds "--library" and its name. A "--library"
    // without a name gives size 4 and is refused.
    if (command == "to-nrbf" && (args.size() == 3 || (args.size() == 5 && args[3] == "--library")))
    {
        return ToNrbf(args[1], args[2], args.size() == 5 ? args[4] : std::string(SaveFile::DefaultLibrary));
    }
    if (command == "to-json" || command == "check" || command == "to-nrbf")
    {
        return UsageError("wrong arguments for " + command);
    }
    return UsageError("unknown command \"" + command + "\"");
}
