/*
 * Carries out parsed script commands by queueing pointer and key input and by checking objects and
 * state. Update gives the frame's game seconds to Run as a budget; Run works on the current
 * command and answers Wait, Next or Fail. Progress inside a command lives in _elapsed and _phase,
 * which Update clears before the next one. Path commands go through Target or CheckExpect, which
 * probe the scene, so Update brings the layout up to date first. Fail records the error and sets
 * _failed, which ends the loop.
 */
#include "engine/input/InputScriptPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectPath.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/input/IStateProvider.h"
#include "engine/input/InputScript.h"
#include "engine/input/ObjectProbe.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace Orvelle::Engine
{

namespace
{
// The frame that queues the press does not count towards this. With frames of 0.016 s the release
// comes on the seventh frame after it, at 0.112 s.
constexpr float PressHold = 0.1f;

// A stream writes 10 as "10", where std::to_string would give "10.000000" in the error text.
std::string Seconds(float s)
{
    std::ostringstream out;
    out << s;
    return out.str();
}

// The value at a dotted key, or nullptr.
const nlohmann::json* At(const nlohmann::json& state, const std::string& key)
{
    const nlohmann::json* node = &state;
    size_t start = 0;
    while (true)
    {
        // For "wallet.coins" the first pass takes "wallet" and moves start to 7; the second finds
        // no dot, takes "coins" and returns its value.
        const size_t dot = key.find('.', start);
        const std::string part =
            key.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        // Arrays stop the walk too: a key cannot index into a list.
        if (!node->is_object())
            return nullptr;
        auto it = node->find(part);
        if (it == node->end())
            return nullptr;
        node = &*it;
        if (dot == std::string::npos)
            return node;
        start = dot + 1;
    }
}

template <class T> bool Compare(const T& a, const std::string& op, const T& b)
{
    if (op == "==")
        return a == b;
    if (op == "!=")
        return a != b;
    if (op == "<")
        return a < b;
    if (op == "<=")
        return a <= b;
    if (op == ">")
        return a > b;
    // Whatever is not one of the five operators above is treated as >=.
    return a >= b;
}

// `parentPath` is the path of o's parent ("" for a root): each object's path is its parent's and one step.
void DumpTree(GameObject& o, const std::string& parentPath, const ObjectProbe& probe, nlohmann::json& out)
{
    // Returning here drops the whole branch, children included.
    if (!o.IsAlive() || !o.ActiveInHierarchy())
        return;
    ObjectView v = probe.Look(o);
    std::string path = parentPath.empty() ? ObjectPath::StepOf(o) : parentPath + "/" + ObjectPath::StepOf(o);
    // Filled in place (an initializer list would copy every value once more).
    nlohmann::json entry(nlohmann::json::value_t::object);
    entry["path"] = path;
    entry["kind"] = v.interface ? "interface" : "world";
    entry["visible"] = v.visible;
    entry["covered"] = v.covered;
    nlohmann::json& rect = entry["rect"];
    rect["x"] = v.rect.x;
    rect["y"] = v.rect.y;
    rect["width"] = v.rect.width;
    rect["height"] = v.rect.height;
    // The text is moved out, so v.text must not be read after this.
    entry["text"] = std::move(v.text);
    entry["interactable"] = v.interactable;
    if (v.covered)
        entry["coveredBy"] = std::move(v.coveredBy);
    // Pushed before the children are visited, so a parent comes before its descendants in the
    // list.
    out.push_back(std::move(entry));
    for (Transform* child : o.GetTransform().Children())
        DumpTree(*child->GetGameObject(), path, probe, out);
}
} // namespace

// The event system is held by reference and the world and state as plain pointers, so all three
// must outlive the player.
InputScriptPlayer::InputScriptPlayer(std::vector<ScriptCommand> commands, EventSystem& events, World* world,
                                     const IStateProvider* state)
    : _commands(std::move(commands)), _events(events), _world(world), _state(state)
{
}

nlohmann::json InputScriptPlayer::Dump(World& world, const EventSystem& events, const IStateProvider* state)
{
    UISystem::LayoutAll(0);
    ObjectProbe probe(events);
    nlohmann::json objects = nlohmann::json::array();
    objects.get_ref<nlohmann::json::array_t&>().reserve(world.ObjectCount());
    {
        // Looking changes nothing: every object's probe shares the raycasts of the others.
        EventSystem::FrozenScene frozen(events);
        for (GameObject* root : world.RootObjects())
            DumpTree(*root, std::string(), probe, objects);
    }
    // Without a provider "state" is still written, as an empty object.
    nlohmann::json document = {{"objects", std::move(objects)},
                               {"state", state ? state->State() : nlohmann::json::object()}};
    return document;
}

// Returns Step::Fail so that Run can report and leave in one statement. Update then returns
// without advancing or calling onLine a second time.
InputScriptPlayer::Step InputScriptPlayer::Fail(const ScriptCommand& c, const std::string& why)
{
    _failed = true;
    _error = "line " + std::to_string(c.line) + ": " + why;
    if (onLine)
        onLine(c, why);
    return Step::Fail;
}

// Writes `point` only on success; otherwise returns null with the reason in `why`. With
// `pressable` false a covered object is accepted, as for the end of a drag.
GameObject* InputScriptPlayer::Target(const std::string& path, bool pressable, Vec2& point,
                                      std::string& why) const
{
    if (!_world)
    {
        why = "there is no scene to find " + path + " in";
        return nullptr;
    }
    GameObject* o = ObjectPath::Resolve(*_world, path, &why);
    if (!o)
        return nullptr;
    const ObjectView v = ObjectProbe(_events).Look(*o);
    // Look calls an inactive object not visible as well; testing this first gives the more exact
    // reason.
    if (!o->ActiveInHierarchy())
    {
        why = path + " is not visible (inactive)";
        return nullptr;
    }
    if (!v.visible)
    {
        why = path + " is not visible";
        return nullptr;
    }
    if (pressable && v.covered)
    {
        why = path + " is covered by " + (v.coveredBy.empty() ? std::string("something") : v.coveredBy);
        return nullptr;
    }
    // The press point may lie off centre when the centre is covered. The rectangle is already
    // clipped to the screen: one from x = -100 to 200 has its centre at 100, not 50.
    point = pressable ? v.pressPoint : v.rect.Center();
    return o;
}

// An empty result means the check passed; anything else is the reason it failed.
std::string InputScriptPlayer::CheckExpect(const ScriptCommand& c) const
{
    if (!_world)
        return "there is no scene to find " + c.path + " in";
    std::string why;
    GameObject* o = ObjectPath::Resolve(*_world, c.path, &why);
    // A path that does not resolve counts as hidden, but fails the other checks.
    if (!o)
        return c.check == ScriptCommand::Check::Hidden ? "" : why;
    const ObjectView v = ObjectProbe(_events).Look(*o);
    switch (c.check)
    {
    // Only the text is compared, so an object that is not visible can still pass.
    case ScriptCommand::Check::Text:
        return v.text == c.value ? "" : c.path + " shows \"" + v.text + "\", not \"" + c.value + "\"";
    case ScriptCommand::Check::Visible:
        // A covered object still counts as visible here, unlike in tap and wait-for.
        return v.visible ? "" : c.path + " is not visible";
    case ScriptCommand::Check::Hidden:
        return v.visible ? c.path + " is visible" : "";
    case ScriptCommand::Check::Enabled:
        return v.interactable ? "" : c.path + " is disabled";
    case ScriptCommand::Check::Disabled:
        return v.interactable ? c.path + " is enabled" : "";
    }
    return "";
}

std::string InputScriptPlayer::CheckState(const ScriptCommand& c) const
{
    if (!_state)
        return "there is no game state to read " + c.stateKey + " from";
    // Kept in a local because `value` points into this document.
    const nlohmann::json state = _state->State();
    const nlohmann::json* value = At(state, c.stateKey);
    if (!value)
        return "the state has no " + c.stateKey;
    const std::string shown = value->is_string() ? value->get<std::string>() : value->dump();
    const std::string failure = c.stateKey + " is " + shown + ", not " + c.op + " " + c.value;
    if (value->is_number())
    {
        // Also guards the std::stod below, which throws on text that is not a number.
        if (!c.valueIsNumber)
            return c.stateKey + " is the number " + shown + ", not a word to compare with " + c.value;
        return Compare(value->get<double>(), c.op, std::stod(c.value)) ? "" : failure;
    }
    if (value->is_boolean())
    {
        if (c.value != "true" && c.value != "false")
            return c.stateKey + " is " + shown + ": compare it with true or false";
        // Ordering operators work too, with false less than true.
        return Compare(value->get<bool>(), c.op, c.value == "true") ? "" : failure;
    }
    // Strings compare character by character, so "10" is less than "9".
    if (value->is_string())
        return Compare(value->get<std::string>(), c.op, c.value) ? "" : failure;
    return c.stateKey + " is a group of values (" + value->dump() + "), not one value";
}

// `budget` is the game time left in this frame. A command takes what it uses; what remains after
// Next goes to the following command in the same frame.
InputScriptPlayer::Step InputScriptPlayer::Run(const ScriptCommand& c, float& budget, Vec2 screen)
{
    using Kind = ScriptCommand::Kind;
    switch (c.kind)
    {
    case Kind::Wait:
        // The small tolerance absorbs rounding in the summed frame times, which could otherwise
        // cost one more frame.
        if (_elapsed + budget < c.seconds - 1e-6f)
        {
            _elapsed += budget;
            budget = 0;
            return Step::Wait;
        }
        // Only the missing part is taken. For a wait of 0.05 s with frames of 0.02 s, the third
        // frame needs 0.01 and leaves 0.01 for the next line.
        budget -= std::max(0.0f, c.seconds - _elapsed);
        return Step::Next;
    case Kind::Press:
    case Kind::Tap:
        // The point is chosen once, on the first frame, and kept in _from: the release lands where
        // the press did even if the object has moved.
        if (_phase == 0)
        {
            if (c.kind == Kind::Tap)
            {
                std::string why;
                if (!Target(c.path, true, _from, why))
                    return Fail(c, why);
            }
            else
                _from = c.from;
            _events.QueuePointer(EventSystem::Action::Move, InputScript::ToScreen(_from, screen));
            _events.QueuePointer(EventSystem::Action::Down, InputScript::ToScreen(_from, screen));
            _phase = 1;
            // Spending the whole budget puts the release in a later frame than the press.
            budget = 0;
            return Step::Wait;
        }
        _elapsed += budget;
        budget = 0;
        if (_elapsed < PressHold)
            return Step::Wait;
        _events.QueuePointer(EventSystem::Action::Up, InputScript::ToScreen(_from, screen));
        return Step::Next;
    case Kind::Drag:
    {
        // A drag between objects carries paths; one between points leaves them empty.
        const bool byPath = !c.path.empty();
        if (_phase == 0)
        {
            if (byPath)
            {
                std::string why;
                GameObject* source = Target(c.path, true, _from, why);
                if (!source)
                    return Fail(c, why);
                GameObject* target = Target(c.path2, false, _to, why);
                if (!target)
                    return Fail(c, why);
                // The finger keeps its place on what it carries: the carried object's middle lands on the
                // target's middle even when it was pressed off its own middle.
                Rect held{};
                // Pressed at x = 110 on an object centred at 100, with the target's centre at 400,
                // the finger ends at 410. If there is no rectangle, the goal stays the target's
                // centre.
                if (ObjectProbe::ReferenceRect(*source, held))
                    _to = _to + (_from - held.Center());
                _dragTarget = target;
                _toStart = _to;
                _targetStart = target->GetTransform().Position();
            }
            else
            {
                _from = c.from;
                _to = c.to;
            }
            _events.QueuePointer(EventSystem::Action::Move, InputScript::ToScreen(_from, screen));
            _events.QueuePointer(EventSystem::Action::Down, InputScript::ToScreen(_from, screen));
            _phase = 1;
            budget = 0;
            return Step::Wait;
        }
        _elapsed += budget;
        budget = 0;
        // A target that walks is followed by as far as it walked in the world; the camera scrolling under the
        // finger does not move the goal.
        if (byPath)
            if (GameObject* target = _dragTarget.Get())
                if (Camera* camera = Camera::Main(); camera && !target->GetComponent<RectTransform>())
                {
                    // Both positions go through the current camera, so its scrolling cancels out
                    // and only the target's own movement remains.
                    const Vec2 moved = camera->WorldToScreenPoint(target->GetTransform().Position()) -
                                       camera->WorldToScreenPoint(_targetStart);
                    // Scales pixels to reference units and flips y. On a 360 x 640 screen a move
                    // of (30, 10) becomes (60, -20).
                    _to = _toStart + Vec2{moved.x * ObjectProbe::ReferenceWidth / screen.x,
                                          -moved.y * ObjectProbe::ReferenceHeight / screen.y};
                }
        // A drag of zero seconds jumps straight to its end, still one frame after the press.
        const float t = c.seconds > 0 ? std::min(1.0f, _elapsed / c.seconds) : 1.0f;
        const Vec2 p = InputScript::ToScreen(Vec2::Lerp(_from, _to, t), screen);
        _events.QueuePointer(EventSystem::Action::Move, p);
        if (t < 1.0f)
            return Step::Wait;
        _events.QueuePointer(EventSystem::Action::Up, p);
        _dragTarget.Reset();
        return Step::Next;
    }
    case Kind::Key:
        // A key has no minimum hold: down in one frame, up in the next update.
        if (_phase == 0)
        {
            _events.QueueKey(c.key, true);
            _phase = 1;
            budget = 0;
            return Step::Wait;
        }
        _events.QueueKey(c.key, false);
        budget = 0;
        return Step::Next;
    case Kind::Screenshot:
        // The picture is this frame's: the next line's input waits for the frame after it.
        if (onScreenshot)
            onScreenshot(c.file);
        budget = 0;
        return Step::Next;
    case Kind::Quit:
        if (onQuit)
            onQuit();
        budget = 0;
        return Step::Next;
    case Kind::WaitFor:
    {
        Vec2 point;
        // Tested before the timeout, so an object that becomes ready on the last frame still
        // counts. One that is ready at once leaves the budget untouched.
        if (Target(c.path, true, point, _lastWhy))
            return Step::Next;
        if (_elapsed + budget >= c.seconds)
            return Fail(c, _lastWhy + " after " + Seconds(c.seconds) + " s");
        _elapsed += budget;
        budget = 0;
        return Step::Wait;
    }
    case Kind::Expect:
        if (std::string why = CheckExpect(c); !why.empty())
            return Fail(c, why);
        return Step::Next;
    case Kind::ExpectState:
        if (std::string why = CheckState(c); !why.empty())
            return Fail(c, why);
        return Step::Next;
    case Kind::Dump:
    {
        if (!_world)
            return Fail(c, "there is no scene to dump");
        std::ofstream f(c.file);
        f << Dump(*_world, _events, _state).dump(1) << "\n";
        // A stream that failed to open stays failed through the writes, so this one test covers
        // that case too.
        if (!f)
            return Fail(c, "cannot write " + c.file);
        return Step::Next;
    }
    case Kind::Speed:
        // The budget already handed out for this frame is not rescaled; the new speed counts once
        // the caller reads Speed().
        _speed = std::min(c.seconds, InputScript::MaxSpeed);
        return Step::Next;
    case Kind::Away:
    {
        // This reason stands when there is no handler, or when the handler refuses without giving
        // its own.
        std::string why = "away needs the program's clock";
        if (!onAway || !onAway(c.seconds, why))
            return Fail(c, why);
        budget = 0; // the game comes back on the next frame
        return Step::Next;
    }
    }
    return Step::Next;
}

void InputScriptPlayer::Update(float dt, Vec2 screen)
{
    float budget = dt;
    bool laidOut = false;
    // Several instant commands may run in one frame; timed ones use up the frame.
    while (!_failed && _index < _commands.size())
    {
        const ScriptCommand& c = _commands[_index];
        // At most one layout per update, and only for a command that names an object and is still
        // in phase 0. A wait-for stays in that phase, so it gets a fresh layout each frame.
        if (!laidOut && _phase == 0 && !c.path.empty())
        {
            // Probes see this frame's rectangles, not the last drawn ones.
            UISystem::LayoutAll(0);
            laidOut = true;
        }
        const Step step = Run(c, budget, screen);
        // Wait leaves _index, _elapsed and _phase as they are, so the same command resumes on the
        // next update.
        if (step != Step::Next)
            return;
        if (onLine)
            onLine(c, "");
        ++_index;
        _elapsed = 0;
        // A phase left at 1 would make the next press, drag or key skip its down event.
        _phase = 0;
        // Timed lines use up the frame; instant ones (checks, pictures) let the next line run at once.
        if (budget <= 1e-6f)
            return;
    }
}

} // namespace Orvelle::Engine
