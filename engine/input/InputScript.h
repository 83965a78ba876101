// Input scripts: a way to drive the game without hands. One command a line; '#' starts a comment.
//   wait SECONDS                  do nothing for that long
//   press X Y                     press and release at a point (held 0.1 s)
//   drag X1 Y1 X2 Y2 SECONDS      press at the first point, move to the second over that long, release
//   key escape                    press and release a key (escape, space, enter)
//   screenshot FILE               write a PNG of the screen now
//   quit                          end the program
// Points are in the 720 x 1280 reference space, origin top-left (as pixels of a reference screenshot),
// whatever the real window's size. Parse reports the first bad line instead of guessing.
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
    // False with `error` set ("line 3: ...") when the text is not a valid script.
    static bool Parse(const std::string& text, std::vector<ScriptCommand>& out, std::string& error);
    static bool Load(const std::string& path, std::vector<ScriptCommand>& out, std::string& error);
    // A reference-space point (top-left origin) as a screen point (pixels, bottom-left origin).
    static Vec2 ToScreen(Vec2 reference, Vec2 screenSize);
};

} // namespace Orvelle::Engine
