// Plays a parsed input script into an event system, a frame at a time. Lines that name objects look at the
// World through an ObjectProbe; expect-state and dump read the game's state from an IStateProvider. A line
// that fails stops the script: Failed() turns true and Error() says "line N: reason".
// The script's clock is game time: Update takes the frame's game seconds (the caller multiplies the frame by
// Speed(), which a `speed` line sets).
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/EventSystem.h"
#include "engine/input/ScriptCommand.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <vector>

namespace Orvelle::Engine
{

class GameObject;
class IStateProvider;
class World;

class InputScriptPlayer
{
public:
    // world and state may be null: lines that need them then fail with a reason.
    InputScriptPlayer(std::vector<ScriptCommand> commands, EventSystem& events, World* world = nullptr,
                      const IStateProvider* state = nullptr);
    std::function<void(const std::string& file)> onScreenshot;
    std::function<void()> onQuit;
    // The player leaves for `seconds` and comes back; false with `why` when that cannot be done here.
    std::function<bool(double seconds, std::string& why)> onAway;
    // After each line: an empty error when it did what it says.
    std::function<void(const ScriptCommand& command, const std::string& error)> onLine;

    // Advances by dt seconds of game time, queueing the input due in this frame. Call before the frame runs.
    void Update(float dt, Vec2 screenSize);
    bool Finished() const { return _failed || _index >= _commands.size(); }
    bool Failed() const { return _failed; }
    const std::string& Error() const { return _error; }
    float Speed() const { return _speed; }

    // The dump document: {"objects": [...], "state": {...}} (objects active in the scene, oldest first).
    static nlohmann::json Dump(World& world, const EventSystem& events, const IStateProvider* state);

private:
    enum class Step
    {
        Wait,
        Next,
        Fail
    };
    Step Run(const ScriptCommand& c, float& budget, Vec2 screen);
    Step Fail(const ScriptCommand& c, const std::string& why);
    // The object of a path with its press point, or a failure text.
    GameObject* Target(const std::string& path, bool pressable, Vec2& point, std::string& why) const;
    std::string CheckExpect(const ScriptCommand& c) const;
    std::string CheckState(const ScriptCommand& c) const;

    std::vector<ScriptCommand> _commands;
    EventSystem& _events;
    World* _world;
    const IStateProvider* _state;
    size_t _index = 0;
    float _elapsed = 0; // in the current command
    int _phase = 0;
    Vec2 _from{}, _to{}, _toStart{};
    Vec2 _targetStart{}; // world position of a dragged-to object when the drag began
    Ref<GameObject> _dragTarget;
    std::string _lastWhy;
    float _speed = 1.0f;
    bool _failed = false;
    std::string _error;
};

} // namespace Orvelle::Engine
