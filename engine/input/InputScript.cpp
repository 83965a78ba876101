/*
 * Compiles a line-based input script into ScriptCommand records without running them. Parse takes
 * one line at a time: Split cuts it into words, the first word picks a branch, and the branch
 * checks the arguments and fills the record. The first bad line stops the parse with an error that
 * carries its number. Load feeds a file through Parse, and ToScreen converts reference coordinates
 * to screen pixels.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace Orvelle::Engine
{

namespace
{
// The whole word must be a finite number: "12px" fails because stof stops after two characters,
// and "inf" is refused. Words without a leading number and values beyond float range make stof
// throw, which also gives false. `out` may be written even then.
bool Number(const std::string& s, float& out)
{
    try
    {
        size_t used = 0;
        out = std::stof(s, &used);
        return used == s.size() && std::isfinite(out);
    }
    catch (...)
    {
        return false;
    }
}

struct Word
{
    std::string text;
    bool quoted = false;
};

// Splits a line into words: blanks separate them, double quotes hold blanks, '#' outside quotes ends the
// line. False for a quote left open.
bool Split(const std::string& line, std::vector<Word>& out, std::string& source)
{
    out.clear();
    size_t i = 0, end = line.size();
    while (i < line.size())
    {
        const char c = line[i];
        if (c == '#')
        {
            end = i;
            break;
        }
        if (std::isspace(static_cast<unsigned char>(c)))
        {
            ++i;
            continue;
        }
        Word w;
        // A quote opens a quoted word only at the start of a word; later in an unquoted one it is
        // an ordinary character. Text right after the closing quote becomes a separate word, and
        // an empty pair gives an empty word.
        if (c == '"')
        {
            w.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size())
            {
                // Only an escaped quote or backslash is unescaped; any other backslash stays as it
                // is.
                if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\'))
                {
                    w.text += line[i + 1];
                    i += 2;
                    continue;
                }
                if (line[i] == '"')
                {
                    closed = true;
                    ++i;
                    break;
                }
                w.text += line[i++];
            }
            if (!closed)
                return false;
        }
        else
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])) && line[i] != '#')
                w.text += line[i++];
        out.push_back(std::move(w));
    }
    // The line without its comment and trailing blanks: "press 10 20  # go" gives "press 10 20".
    source = line.substr(0, end);
    while (!source.empty() && std::isspace(static_cast<unsigned char>(source.back())))
        source.pop_back();
    return true;
}

bool IsOperator(const std::string& s)
{
    return s == "==" || s == "!=" || s == "<" || s == "<=" || s == ">" || s == ">=";
}
} // namespace

bool InputScript::Parse(const std::string& text, std::vector<ScriptCommand>& out, std::string& error)
{
    out.clear();
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line))
    {
        // Counted before anything is skipped, so blank and comment lines keep the reported numbers
        // right.
        ++number;
        auto fail = [&](const std::string& why)
        {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        };
        ScriptCommand c;
        c.line = number;
        std::vector<Word> w;
        if (!Split(line, w, c.source))
            return fail("a quote is not closed");
        if (w.empty())
            continue;
        // The numbers among the arguments, and how many there are.
        std::vector<float> n;
        // Starts at 1 to leave out the command word. Comparing n.size() with args then tests both
        // the count and that every argument is an unquoted number: "press 10 abc" has two
        // arguments but one number.
        for (size_t i = 1; i < w.size(); ++i)
        {
            float v;
            if (!w[i].quoted && Number(w[i].text, v))
                n.push_back(v);
        }
        const size_t args = w.size() - 1;
        // Tests one argument by position, for commands that mix words and numbers; a missing
        // argument gives false.
        auto numberAt = [&](size_t i, float& v)
        { return i < w.size() && !w[i].quoted && Number(w[i].text, v); };
        const std::string& cmd = w[0].text;
        if (cmd == "wait")
        {
            if (args != 1 || n.size() != 1 || n[0] < 0)
                return fail("wait needs seconds");
            c.kind = ScriptCommand::Kind::Wait;
            c.seconds = n[0];
        }
        else if (cmd == "press")
        {
            if (args != 2 || n.size() != 2)
                return fail("press needs X Y");
            c.kind = ScriptCommand::Kind::Press;
            c.from = {n[0], n[1]};
        }
        else if (cmd == "drag")
        {
            c.kind = ScriptCommand::Kind::Drag;
            float seconds = 0;
            // The argument count tells the two forms apart: five must all be numbers, three are
            // two paths and a time. With three, the first two are paths even if they look like
            // numbers.
            if (args == 5 && n.size() == 5 && n[4] >= 0)
            {
                c.from = {n[0], n[1]};
                c.to = {n[2], n[3]};
                c.seconds = n[4];
            }
            else if (args == 3 && numberAt(3, seconds) && seconds >= 0)
            {
                c.path = w[1].text;
                c.path2 = w[2].text;
                c.seconds = seconds;
            }
            else
                return fail("drag needs X1 Y1 X2 Y2 SECONDS or PATH1 PATH2 SECONDS");
        }
        else if (cmd == "key")
        {
            if (args != 1)
                return fail("key needs a key name");
            std::string k = w[1].text;
            // Works on a copy, so key names match in any case while the error below quotes the
            // word as written.
            std::transform(k.begin(), k.end(), k.begin(), [](unsigned char ch) { return std::tolower(ch); });
            c.kind = ScriptCommand::Kind::Key;
            if (k == "escape" || k == "back")
                c.key = Key::Escape;
            else if (k == "space")
                c.key = Key::Space;
            else if (k == "enter" || k == "return")
                c.key = Key::Enter;
            else
                return fail("unknown key \"" + w[1].text + "\"");
        }
        else if (cmd == "screenshot" || cmd == "dump")
        {
            if (args != 1)
                return fail(cmd + " needs a file name");
            c.kind = cmd == "dump" ? ScriptCommand::Kind::Dump : ScriptCommand::Kind::Screenshot;
            c.file = w[1].text;
        }
        else if (cmd == "quit")
        {
            if (args != 0)
                return fail("quit takes nothing");
            c.kind = ScriptCommand::Kind::Quit;
        }
        else if (cmd == "tap")
        {
            if (args != 1)
                return fail("tap needs an object path");
            c.kind = ScriptCommand::Kind::Tap;
            c.path = w[1].text;
        }
        else if (cmd == "wait-for")
        {
            c.kind = ScriptCommand::Kind::WaitFor;
            // Set before the check, because numberAt overwrites it when a timeout is given.
            c.seconds = DefaultWaitForSeconds;
            if (args < 1 || args > 2 || (args == 2 && (!numberAt(2, c.seconds) || c.seconds < 0)))
                return fail("wait-for needs an object path and may take a timeout in seconds");
            c.path = w[1].text;
        }
        else if (cmd == "expect")
        {
            c.kind = ScriptCommand::Kind::Expect;
            // Empty when there are too few arguments, so the chain below ends in the error before
            // a missing path is read.
            const std::string what = args >= 2 ? w[2].text : "";
            if (args == 3 && what == "text")
            {
                c.check = ScriptCommand::Check::Text;
                c.value = w[3].text;
            }
            else if (args == 2 && what == "visible")
                c.check = ScriptCommand::Check::Visible;
            else if (args == 2 && what == "hidden")
                c.check = ScriptCommand::Check::Hidden;
            else if (args == 2 && what == "enabled")
                c.check = ScriptCommand::Check::Enabled;
            else if (args == 2 && what == "disabled")
                c.check = ScriptCommand::Check::Disabled;
            else
                return fail("expect needs PATH text \"...\" or PATH visible|hidden|enabled|disabled");
            c.path = w[1].text;
        }
        else if (cmd == "expect-state")
        {
            if (args != 3 || !IsOperator(w[2].text))
                return fail("expect-state needs KEY OP VALUE with OP one of == != < <= > >=");
            c.kind = ScriptCommand::Kind::ExpectState;
            c.stateKey = w[1].text;
            c.op = w[2].text;
            c.value = w[3].text;
            float v;
            // A quoted value is a word even when it holds only digits, so KEY < 5 passes and KEY <
            // "5" is refused.
            c.valueIsNumber = numberAt(3, v);
            if (!c.valueIsNumber && c.op != "==" && c.op != "!=")
                return fail("expect-state compares words only with == or !=");
        }
        else if (cmd == "speed")
        {
            // The factor travels in `seconds`, the field other commands use for a time.
            if (args != 1 || n.size() != 1 || !(n[0] > 0))
                return fail("speed needs a factor above 0");
            c.kind = ScriptCommand::Kind::Speed;
            c.seconds = n[0];
        }
        else if (cmd == "away")
        {
            // The floor test refuses fractions: 90 passes, 1.5 does not.
            if (args != 1 || n.size() != 1 || n[0] < 0 || n[0] != std::floor(n[0]))
                return fail("away needs whole seconds");
            c.kind = ScriptCommand::Kind::Away;
            c.seconds = n[0];
        }
        else
        {
            return fail("unknown command \"" + cmd + "\"");
        }
        // Reached only by a line that passed its checks; after a failure `out` still holds the
        // commands of the lines before it.
        out.push_back(c);
    }
    return true;
}

// If the file cannot be opened, `out` keeps its old content, since Parse is what clears it.
bool InputScript::Load(const std::string& path, std::vector<ScriptCommand>& out, std::string& error)
{
    std::ifstream f(path);
    if (!f)
    {
        error = "cannot read " + path;
        return false;
    }
    std::stringstream s;
    s << f.rdbuf();
    return Parse(s.str(), out, error);
}

Vec2 InputScript::ToScreen(Vec2 reference, Vec2 screenSize)
{
    // Scales each axis on its own and flips y: reference points count down from the top of a 720
    // by 1280 page, screen points up from the bottom. On a 1080 by 1920 screen, (360, 320) becomes
    // x = 540 and y = 1920 - 480 = 1440.
    return {reference.x * screenSize.x / 720.0f, screenSize.y - reference.y * screenSize.y / 1280.0f};
}

} // namespace Orvelle::Engine
