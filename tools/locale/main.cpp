// orvelle-locale: fills a locale table from a sheet of texts (one text per line: key, Russian text, English
// text, separated by tabs; a "#" key after the last text). The sheet is a file or an http(s) address.
//
//   orvelle-locale import FILE_OR_URL --lang ru|en --out PATH
//
// Rows that cannot be read are reported and skipped; the table is written atomically.
#include "engine/net/HttpClient.h"
#include "engine/system/AtomicFile.h"
#include "game/Model/Definitions/Localization/LocaleDef.h"

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

using Orvelle::Model::Definitions::Localization::LocaleDef;

namespace
{

// Turns one column of a tab-separated sheet into a JSON table on disk. main picks the command and
// passes the remaining arguments to Import, which checks them all before touching any input. The
// whole sheet is brought into memory, by Fetch for an address or from disk otherwise, then parsed
// into a LocaleDef and written out. Failures are printed where they occur and travel up as the
// exit status: 2 for wrong arguments, 1 for input or output trouble.
constexpr const char* Usage =
    "usage: orvelle-locale import FILE_OR_URL --lang ru|en --out PATH\n"
    "  Reads a tab-separated sheet (key, Russian text, English text; a \"#\" key ends it)\n"
    "  and writes the chosen language's column as a locale table (JSON).\n";

bool IsAddress(const std::string& source)
{
    return source.rfind("http://", 0) == 0 || source.rfind("https://", 0) == 0;
}

// Blocks until the request ends. On failure it has already printed the reason, so Import only
// returns 1 on nullopt.
std::optional<std::string> Fetch(const std::string& url)
{
    Orvelle::Engine::HttpClient client;
    auto request = client.Get(url);
    while (!request.IsDone())
        client.Poll(100);
    Orvelle::Engine::HttpResponse response;
    try
    {
        // There is no coroutine here to co_await the request, so the result is taken by hand,
        // which is why the loop above must first see it done.
        response = request.await_resume();
    }
    catch (const std::exception& e)
    {
        std::cerr << "orvelle-locale: " << url << ": " << e.what() << "\n";
        return std::nullopt;
    }
    if (!response.success)
    {
        std::cerr << "orvelle-locale: " << url << ": " << response.error << "\n";
        return std::nullopt;
    }
    return response.text;
}

int Import(const std::vector<std::string>& args)
{
    std::string source, lang, out;
    for (size_t i = 0; i < args.size(); ++i)
    {
        const std::string& arg = args[i];
        // A flag in last place has no value, fails this test and ends in the error branch, as does
        // a second source. For "s.tsv --lang ru --out t.json", index 1 takes "ru" from index 2 and
        // the loop goes on at 3.
        if ((arg == "--lang" || arg == "--out") && i + 1 < args.size())
            (arg == "--lang" ? lang : out) = args[++i];
        else if (!arg.empty() && arg[0] != '-' && source.empty())
            source = arg;
        else
        {
            std::cerr << "orvelle-locale: unexpected argument \"" << arg << "\"\n" << Usage;
            return 2;
        }
    }
    if (source.empty() || out.empty() || (lang != "ru" && lang != "en"))
    {
        std::cerr << Usage;
        return 2;
    }

    std::string sheet;
    if (IsAddress(source))
    {
        auto text = Fetch(source);
        if (!text)
            return 1;
        sheet = std::move(*text);
    }
    else
    {
        std::string error;
        if (!Orvelle::Engine::AtomicFile::Read(source, sheet, &error))
        {
            std::cerr << "orvelle-locale: " << source << ": cannot be read"
                      << (error.empty() ? "" : ": " + error) << "\n";
            return 1;
        }
    }

    LocaleDef table;
    // Skipped rows do not change the exit status: they are only counted in the closing line.
    const int skipped =
        table.ImportSheet(sheet, lang == "ru" ? LocaleDef::Languages::RU : LocaleDef::Languages::EN);
    std::string error;
    if (!Orvelle::Engine::AtomicFile::Write(out, table.ToJsonText(), &error))
    {
        std::cerr << "orvelle-locale: " << out << ": cannot be written: " << error << "\n";
        return 1;
    }
    std::cout << out << ": " << table.Items().size() << " texts";
    if (skipped > 0)
        std::cout << ", " << skipped << " rows skipped";
    std::cout << "\n";
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty() || args[0] == "--help" || args[0] == "-h")
    {
        std::cout << Usage;
        // The text is the same in both cases, but a missing command counts as a usage error.
        return args.empty() ? 2 : 0;
    }
    if (args[0] != "import")
    {
        std::cerr << "orvelle-locale: unknown command \"" << args[0] << "\"\n" << Usage;
        return 2;
    }
    return Import(std::vector<std::string>(args.begin() + 1, args.end()));
}
