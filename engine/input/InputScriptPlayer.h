// Plays a parsed input script into an event system, a frame at a time.
#pragma once

#include "engine/core/Math.h"
#include "engine/input/EventSystem.h"
#include "engine/input/ScriptCommand.h"

#include <functional>
#include <string>
#include <vector>

namespace Orvelle::Engine
{

class InputScriptPlayer
{
public:
    InputScriptPlayer(std::vector<ScriptCommand> commands, EventSystem& events);
    std::function<void(const std::string& file)> onScreenshot;
    std::function<void()> onQuit;
    // Advances by dt seconds, queueing the input due in this frame. Call before the frame runs.
    void Update(float dt, Vec2 screenSize);
    bool Finished() const { return _index >= _commands.size(); }

private:
    std::vector<ScriptCommand> _commands;
    EventSystem& _events;
    size_t _index = 0;
    float _elapsed = 0; // in the current command
    int _phase = 0;
};

} // namespace Orvelle::Engine
