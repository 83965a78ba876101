// One parsed line of an input script: what to do, for how long, where, and the line it came from.
#pragma once

#include "engine/core/Math.h"
#include "engine/input/Input.h"

#include <string>

namespace Orvelle::Engine
{

struct ScriptCommand
{
    enum class Kind { Wait, Press, Drag, Key, Screenshot, Quit };
    Kind kind = Kind::Wait;
    float seconds = 0;
    Vec2 from{}, to{};
    Engine::Key key = Engine::Key::Escape;
    std::string file;
    int line = 0;
};

} // namespace Orvelle::Engine
