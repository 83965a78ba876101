// What a player would see of one scene object, for scripts and tools: whether it is on the interface or in
// the world, its visible rectangle, whether something else lies on top of it, the text it shows and whether
// it reacts. Rectangles are in the 720 x 1280 reference space, origin top-left (as pixels of a reference
// screenshot), whatever the real screen's size.
//   visible      active, something of it drawn with some opacity, and on the screen
//   covered      no point of its visible rectangle reaches it (or its own widget): a press there would go
//                to `coveredBy` instead (interface before world, topmost first, as the event system routes)
//   interactable a button that is interactable, or an object that takes pointer events, not switched off
//                by a canvas group
// The probe asks the event system's raycasters, so it sees the scene as the last frame laid it out.
#pragma once

#include "engine/core/Math.h"

#include <string>

namespace Orvelle::Engine
{

class EventSystem;
class GameObject;

struct ObjectView
{
    bool interface = false;
    bool visible = false;
    bool covered = false;
    std::string coveredBy; // the path of what takes a press instead
    Rect rect{};           // reference space, x/y the top-left corner; clipped to the screen when visible
    Vec2 pressPoint{};     // where a finger would press it (reference space)
    std::string text;      // the shown text, "" when it shows none
    bool interactable = false;
};

class ObjectProbe
{
public:
    static constexpr float ReferenceWidth = 720.0f;
    static constexpr float ReferenceHeight = 1280.0f;
    // The tag of a see-through press catcher laid exactly over the control it answers for (a tutorial's hole
    // over the buy button): a press on a control lying wholly inside the catcher lands on the catcher, as a
    // finger's would, so that control counts as reached, not covered.
    static constexpr const char* StandInTag = "PressStandIn";

    explicit ObjectProbe(const EventSystem& events) : _events(events) {}
    ObjectView Look(GameObject& object) const;

    // The object's rectangle in reference space (top-left origin), not clipped; false when it has no extent.
    static bool ReferenceRect(GameObject& object, Rect& out);
    // The object's text as shown (rich-text tags taken out); a widget shows its only label's.
    static std::string ShownText(const GameObject& object);
    static std::string PlainText(const std::string& rich);
    static bool Interactable(const GameObject& object);

private:
    // What one object's look already learnt: whether a press that hits this reaches the object.
    struct Verdicts
    {
        static constexpr int Size = 8;
        GameObject* hits[Size] = {};
        bool reaches[Size] = {};
        int count = 0;
    };
    // Whether a press at the reference point reaches the object; `hit` is what it reaches.
    bool Reaches(GameObject& object, Vec2 reference, GameObject** hit, Verdicts& known) const;
    // Whether a press that hits `hit` (maybe nothing) reaches the object.
    static bool Reaches(GameObject& object, GameObject* hit);
    const EventSystem& _events;
};

} // namespace Orvelle::Engine
