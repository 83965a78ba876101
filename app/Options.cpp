/*
 * Turns the command line into an Options value, and holds the texts shown to the player. Parse
 * reads the arguments from left to right, then checks which options go together once all have been
 * seen, so their order does not matter. Problems are recorded in the error field and parsing goes
 * on, so the caller must look at error before it relies on the other fields.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>

namespace Orvelle::App
{

namespace
{
// Accepts the text only if all of it is one decimal number that fits a long. "12x" stops at the x
// and is refused, as are an empty text, a leading space and a plus sign. On false, out may already
// have changed: "12x" leaves 12 in it.
bool ToLong(const std::string& s, long& out)
{
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
bool ToDouble(const std::string& s, double& out)
{
    // std::stod throws when there is no number or it is out of range; both become false here.
    try
    {
        size_t used = 0;
        out = std::stod(s, &used);
        // "1.5s" uses 3 of 4 characters and is refused. "inf" and "nan" do parse, so isfinite has
        // to turn them away.
        return used == s.size() && std::isfinite(out);
    }
    catch (...)
    {
        return false;
    }
}
} // namespace

std::string Options::Usage()
{
    // Written by hand: a change to the options in Parse or to the default size in the struct must
    // be made here too.
    return "Usage: orvelle [options]\n"
           "  --help                 show this text\n"
           "  --version              show the version\n"
           "  --scene NAME           start in this scene: SheepFarm, ChickenFarm or CowFarm (the\n"
           "                         player's farm after start-up; default: the farm last shown),\n"
           "                         Showcase or Empty\n"
           "  --headless             run without a window on a fixed 1/60 s clock\n"
           "  --frames N             with --headless: stop after N frames\n"
           "  --offscreen            draw into an offscreen surface instead of a window\n"
           "  --screenshot FILE      write a PNG of the screen and quit\n"
           "  --after SECONDS        with --screenshot or --dump: wait this long first (default 0)\n"
           "  --script FILE          play an input script (see docs/automation.md); exits 0 when it ran to "
           "its\n"
           "                         end, 3 when a line failed (the reason on stderr), 2 for a bad script\n"
           "  --script-log FILE      with --script: a JSON line per script line with its result and game "
           "time\n"
           "  --dump FILE            write the scene's objects and the game's state as JSON and quit\n"
           "  --size WxH             window or surface size in pixels (default 540x960)\n"
           "  --data-dir DIR         the player's data folder\n"
           "  --server URL           the game server's address, or \"embedded\" for one inside the game\n"
           "Without a display, --screenshot, --script and --dump draw offscreen; a plain run needs a "
           "display.\n";
}

std::string Options::NoDisplayText()
{
    return "no display found (neither DISPLAY nor WAYLAND_DISPLAY is set), so no window can open.\n"
           "Start the game from a desktop session, or run it without a window:\n"
           "  --headless --frames N          play N frames with no drawing\n"
           "  --offscreen --screenshot FILE  draw into memory and write one picture\n"
           "  --script FILE                  play an input script offscreen\n";
}

bool Options::EndsByItself() const
{
    // --offscreen by itself does not count, because it says where to draw and not when to stop.
    return headless || !screenshot.empty() || !script.empty() || !dump.empty();
}

Options Options::Parse(const std::vector<std::string>& args)
{
    Options o;
    // Needed because after is 0 by default, so the field alone cannot tell "--after 0" from no
    // --after.
    bool afterGiven = false;
    auto fail = [&](std::string text)
    {
        // Keeps the first problem. For "--frames 5x" without --headless, frames is left at 5 and
        // the later check fails too, but the message about the number stays.
        if (o.error.empty())
            o.error = std::move(text);
    };
    for (size_t i = 0; i < args.size(); ++i)
    {
        const std::string& a = args[i];
        auto value = [&](std::string& out)
        {
            // An empty argument counts as a missing value.
            if (i + 1 >= args.size() || args[i + 1].empty())
            {
                fail(a + " needs a value");
                return false;
            }
            // Moves the loop's own index on, so the value is not read again as an option; a still
            // names the option itself.
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--version")
            o.version = true;
        else if (a == "--headless")
            o.headless = true;
        else if (a == "--offscreen")
            o.offscreen = true;
        else if (a == "--frames")
        {
            // When the value is missing, value has already reported it and the number is not
            // tried. Negative counts are refused, which keeps -1 free to mean that no count was
            // given.
            if (value(v) && (!ToLong(v, o.frames) || o.frames < 0))
                fail("--frames needs a whole number of frames, not \"" + v + "\"");
        }
        else if (a == "--scene")
            value(o.scene);
        else if (a == "--screenshot")
            value(o.screenshot);
        else if (a == "--after")
        {
            afterGiven = true;
            if (value(v) && (!ToDouble(v, o.after) || o.after < 0))
                fail("--after needs seconds, not \"" + v + "\"");
        }
        else if (a == "--script")
            value(o.script);
        else if (a == "--script-log")
            value(o.scriptLog);
        else if (a == "--dump")
            value(o.dump);
        else if (a == "--data-dir")
            value(o.dataDir);
        else if (a == "--server")
            value(o.server);
        else if (a == "--size")
        {
            if (value(v))
            {
                // For "540x960" x is 3, which gives "540" and "960". "540x" leaves an empty height
                // and "1x2x3" leaves "2x3", and ToLong refuses both.
                auto x = v.find('x');
                long w = 0, h = 0;
                // npos is tested first, before x is used to cut the text. The limits of 16 and
                // 8192 are inclusive, and keep both numbers within an int for the casts below.
                if (x == std::string::npos || !ToLong(v.substr(0, x), w) || !ToLong(v.substr(x + 1), h) ||
                    w < 16 || h < 16 || w > 8192 || h > 8192)
                    fail("--size needs WIDTHxHEIGHT, not \"" + v + "\"");
                else
                {
                    o.width = static_cast<int>(w);
                    o.height = static_cast<int>(h);
                }
            }
        }
        else
            fail("unknown option \"" + a + "\"");
    }
    // An accepted count is 0 or more, so this holds when --frames was given; "--frames 0" counts
    // as given.
    if (o.frames >= 0 && !o.headless)
        fail("--frames only goes with --headless");
    if (afterGiven && o.screenshot.empty() && o.dump.empty())
        fail("--after only goes with --screenshot or --dump (it says when to take the picture)");
    // --offscreen is not in this list, so it may be combined with --headless.
    if (o.headless && (!o.screenshot.empty() || !o.script.empty() || !o.dump.empty()))
        fail("--headless draws nothing: use --screenshot, --script and --dump without it");
    // An empty value is refused earlier, so an empty field here means the option did not get a
    // value.
    if (!o.scriptLog.empty() && o.script.empty())
        fail("--script-log goes with --script");
    return o;
}

} // namespace Orvelle::App
