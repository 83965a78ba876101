// One parsed line of an input script: what to do, for how long, where (points or object paths), what to
// check, and the line it came from.
#pragma once

#include "engine/core/Math.h"
#include "engine/input/Input.h"

#include <string>

namespace Orvelle::Engine
{

struct ScriptCommand
{
    enum class Kind
    {
        Wait,
        Press,
        Drag,
        Key,
        Screenshot,
        Quit,
        Tap,
        WaitFor,
        Expect,
        ExpectState,
        Dump,
        Speed,
        Away
    };
    // What an expect line checks of its object.
    enum class Check
    {
        Text,
        Visible,
        Hidden,
        Enabled,
        Disabled
    };
    Kind kind = Kind::Wait;
    float seconds = 0;
    Vec2 from{}, to{};
    Engine::Key key = Engine::Key::Escape;
    std::string file;
    std::string path, path2; // tap, drag, wait-for, expect: the objects (a drag by points leaves them empty)
    Check check = Check::Visible;
    std::string stateKey;       // expect-state: the state key ("sheep.money")
    std::string op;             // expect-state: == != < <= > >=
    std::string value;          // expect text / expect-state: what is expected
    bool valueIsNumber = false; // expect-state: the value was written as a number
    std::string source;         // the line as written, without its comment
    int line = 0;
};

} // namespace Orvelle::Engine
