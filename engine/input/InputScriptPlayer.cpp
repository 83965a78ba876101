#include "engine/input/InputScriptPlayer.h"

#include "engine/input/InputScript.h"

#include <algorithm>
#include <cmath>

namespace Orvelle::Engine
{

InputScriptPlayer::InputScriptPlayer(std::vector<ScriptCommand> commands, EventSystem& events)
    : _commands(std::move(commands)), _events(events)
{
}

void InputScriptPlayer::Update(float dt, Vec2 screen)
{
    float budget = dt;
    // Several instant commands may run in one frame; timed ones use up the frame.
    while (_index < _commands.size())
    {
        const ScriptCommand& c = _commands[_index];
        auto next = [&] {
            ++_index;
            _elapsed = 0;
            _phase = 0;
        };
        switch (c.kind)
        {
        case ScriptCommand::Kind::Wait:
            if (_elapsed + budget < c.seconds - 1e-6f)
            {
                _elapsed += budget;
                return;
            }
            budget -= std::max(0.0f, c.seconds - _elapsed);
            next();
            if (budget <= 1e-6f)
                return;
            break;
        case ScriptCommand::Kind::Press:
            if (_phase == 0)
            {
                _events.QueuePointer(EventSystem::Action::Move, InputScript::ToScreen(c.from, screen));
                _events.QueuePointer(EventSystem::Action::Down, InputScript::ToScreen(c.from, screen));
                _phase = 1;
                return;
            }
            _elapsed += budget;
            if (_elapsed < 0.1f)
                return;
            _events.QueuePointer(EventSystem::Action::Up, InputScript::ToScreen(c.from, screen));
            next();
            return;
        case ScriptCommand::Kind::Drag:
        {
            if (_phase == 0)
            {
                _events.QueuePointer(EventSystem::Action::Move, InputScript::ToScreen(c.from, screen));
                _events.QueuePointer(EventSystem::Action::Down, InputScript::ToScreen(c.from, screen));
                _phase = 1;
                return;
            }
            _elapsed += budget;
            float t = c.seconds > 0 ? std::min(1.0f, _elapsed / c.seconds) : 1.0f;
            Vec2 p = InputScript::ToScreen(Vec2::Lerp(c.from, c.to, t), screen);
            _events.QueuePointer(EventSystem::Action::Move, p);
            if (t >= 1.0f)
            {
                _events.QueuePointer(EventSystem::Action::Up, p);
                next();
            }
            return;
        }
        case ScriptCommand::Kind::Key:
            if (_phase == 0)
            {
                _events.QueueKey(c.key, true);
                _phase = 1;
                return;
            }
            _events.QueueKey(c.key, false);
            next();
            return;
        case ScriptCommand::Kind::Screenshot:
            // The picture is this frame's: the next line's input waits for the frame after it.
            if (onScreenshot)
                onScreenshot(c.file);
            next();
            return;
        case ScriptCommand::Kind::Quit:
            if (onQuit)
                onQuit();
            next();
            return;
        }
    }
}

} // namespace Orvelle::Engine
