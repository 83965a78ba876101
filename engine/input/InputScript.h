// Input scripts: a way to drive the game without hands. One command a line; '#' starts a comment (outside
// quotes). Words with spaces go in double quotes ("House advertisement/Play"); \" is a quote inside them.
//   wait SECONDS                    do nothing for that long (game time)
//   press X Y                       press and release at a point (held 0.1 s)
//   drag X1 Y1 X2 Y2 SECONDS        press at the first point, move to the second over that long, release
//   key escape                      press and release a key (escape, space, enter)
//   screenshot FILE                 write a PNG of the screen now
//   quit                            end the program
//   tap PATH                        press and release the object where a finger would (see ObjectProbe)
//   drag PATH1 PATH2 SECONDS        from one object to the middle of another (followed while it moves)
//   wait-for PATH [TIMEOUT]         until the object is active, visible and not covered (default 10 s)
//   expect PATH text "..."          the object shows exactly this text
//   expect PATH visible|hidden|enabled|disabled
//   expect-state KEY OP VALUE       a value of the game's state: OP is == != < <= > >=
//   dump FILE                       write the objects and the state as one JSON document
//   speed N                         the game clock N times faster (up to MaxSpeed)
//   away SECONDS                    the player leaves the game for that long and comes back
// Points are in the 720 x 1280 reference space, origin top-left (as pixels of a reference screenshot),
// whatever the real window's size; paths are ObjectPath's. Parse reports the first bad line instead of
// guessing; a line that fails while playing stops the script with "line N: reason".
#pragma once

#include "engine/core/Math.h"
#include "engine/input/ScriptCommand.h"

#include <string>
#include <vector>

namespace Orvelle::Engine
{

class InputScript
{
public:
    static constexpr float MaxSpeed = 8.0f;
    static constexpr float DefaultWaitForSeconds = 10.0f;

    // False with `error` set ("line 3: ...") when the text is not a valid script.
    static bool Parse(const std::string& text, std::vector<ScriptCommand>& out, std::string& error);
    static bool Load(const std::string& path, std::vector<ScriptCommand>& out, std::string& error);
    // A reference-space point (top-left origin) as a screen point (pixels, bottom-left origin).
    static Vec2 ToScreen(Vec2 reference, Vec2 screenSize);
};

} // namespace Orvelle::Engine
