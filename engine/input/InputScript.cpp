/*
 * Turns script text into a list of commands, checking each line as it goes, and converts script
 * points to screen points. Load reads a whole file and hands it to Parse, which stops at the first
 * bad line and names it in the error. Points stay in reference space in the commands; ToScreen
 * maps them when the window size is known.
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
// Accepts a word only when all of it is a finite number. For "12abc" stof reads 2 characters of 5,
// so it is refused; text that is no number, or out of range, throws and ends in the catch.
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
} // namespace

// On failure, out still holds the commands parsed before the bad line.
bool InputScript::Parse(const std::string& text, std::vector<ScriptCommand>& out, std::string& error)
{
    out.clear();
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line))
    {
        // Counted before blank and comment lines are skipped, so errors match the line numbers of
        // the file.
        ++number;
        if (auto hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string s; words >> s;)
            w.push_back(s);
        if (w.empty())
            continue;
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        };
        ScriptCommand c;
        c.line = number;
        std::vector<float> n;
        // Words that are not numbers are left out of n, so the checks below compare both sizes:
        // "press 10 abc" has three words but one number and fails.
        for (size_t i = 1; i < w.size(); ++i)
        {
            float v;
            if (Number(w[i], v))
                n.push_back(v);
        }
        const std::string& cmd = w[0];
        if (cmd == "wait")
        {
            if (w.size() != 2 || n.size() != 1 || n[0] < 0)
                return fail("wait needs seconds");
            c.kind = ScriptCommand::Kind::Wait;
            c.seconds = n[0];
        }
        else if (cmd == "press")
        {
            if (w.size() != 3 || n.size() != 2)
                return fail("press needs X Y");
            c.kind = ScriptCommand::Kind::Press;
            c.from = {n[0], n[1]};
        }
        else if (cmd == "drag")
        {
            if (w.size() != 6 || n.size() != 5 || n[4] < 0)
                return fail("drag needs X1 Y1 X2 Y2 SECONDS");
            c.kind = ScriptCommand::Kind::Drag;
            c.from = {n[0], n[1]};
            c.to = {n[2], n[3]};
            c.seconds = n[4];
        }
        else if (cmd == "key")
        {
            if (w.size() != 2)
                return fail("key needs a key name");
            std::string k = w[1];
            // Taking unsigned char matters: tolower is undefined for negative char values.
            std::transform(k.begin(), k.end(), k.begin(), [](unsigned char ch) { return std::tolower(ch); });
            c.kind = ScriptCommand::Kind::Key;
            if (k == "escape" || k == "back") c.key = Key::Escape;
            else if (k == "space") c.key = Key::Space;
            else if (k == "enter" || k == "return") c.key = Key::Enter;
            else return fail("unknown key \"" + w[1] + "\"");
        }
        else if (cmd == "screenshot")
        {
            // Words are split at whitespace, so a file name containing a space fails here.
            if (w.size() != 2)
                return fail("screenshot needs a file name");
            c.kind = ScriptCommand::Kind::Screenshot;
            c.file = w[1];
        }
        else if (cmd == "quit")
        {
            if (w.size() != 1)
                return fail("quit takes nothing");
            c.kind = ScriptCommand::Kind::Quit;
        }
        else
        {
            return fail("unknown command \"" + cmd + "\"");
        }
        out.push_back(c);
    }
    return true;
}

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
    // Scales each axis on its own and flips y. On a 1080 x 1920 screen the point (360, 320)
    // becomes x = 540 and y = 1920 - 480 = 1440.
    return {reference.x * screenSize.x / 720.0f, screenSize.y - reference.y * screenSize.y / 1280.0f};
}

} // namespace Orvelle::Engine
