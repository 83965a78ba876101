// The command line of `orvelle`: what to run and how. Parse never exits; it reports an error text instead.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Orvelle::App
{

struct Options
{
    bool help = false;
    bool version = false;
    bool headless = false;  // no window, no drawing, a deterministic clock
    bool offscreen = false; // draw into an offscreen surface (also chosen when there is no display)
    long frames = -1;       // headless: frames to run (-1 = until the game quits)
    std::string scene;      // empty: the default scene
    std::string screenshot; // write a PNG of the screen after `after` seconds, then quit
    double after = 0.0;
    std::string script;    // input script to play
    std::string scriptLog; // a JSON line per script line: what it did, its result, the game time
    std::string dump;      // write the objects and the state as JSON after `after` seconds, then quit
    std::string dataDir;   // the player's data folder
    std::string server;    // server address for the game to read
    int width = 540;
    int height = 960;
    std::string error; // set when the command line is wrong

    static Options Parse(const std::vector<std::string>& args);
    static std::string Usage();
    // What to tell a player who starts a windowed run where no display is.
    static std::string NoDisplayText();
    // A run that ends without anyone closing a window: it may draw offscreen when there is no display.
    bool EndsByItself() const;
};

} // namespace Orvelle::App
