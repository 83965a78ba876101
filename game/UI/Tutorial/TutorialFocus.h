// What a tutorial step points at, and where its pieces go: the first of the step's targets that can be found
// (an interface control by its object path, or an object on the field) gives the hole the dimming leaves
// open; the pointing hand sits at the hole and moves, the farmer's bubble is put on the other side of the
// hole so it never covers it, and a bar may ride above it. The hole follows its target every frame, so a
// scrolled camera or a window that appears late moves it along.
//
// A target with a tap action catches taps in the hole with a see-through button (for controls that do not
// answer during a first tutorial: the buy button, the field's cells); one without lets taps through to the
// control underneath (a window's button, a sheep to shear). A target that is missing is logged once and
// waited for; meanwhile the step shows its bubble over full dimming, with its fallback control when it has
// one (the step's action on a button in the bubble, so a player is never stuck).
//
// On the step's overlay object, a rectangle that fills the tutorial's canvas; units are that canvas's.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Orvelle::Engine
{
class Canvas;
class RectTransform;
} // namespace Orvelle::Engine

namespace Orvelle::UI::Tutorial
{

class TutorialFocus : public Engine::Component
{
public:
    struct Target
    {
        std::string path; // an interface object ("HUD/BuyButtonWidget/Button"), or
        std::function<Engine::GameObject*()> fieldObject; // an object on the field (a cell, a sheep)
        Engine::Vec2 fieldSize{1.0f, 1.0f};               // the field object's hole, world units
        Engine::Vec2 padding{18.0f, 18.0f};               // added round the target on each side, canvas units
        std::function<void()> onTap;                      // set: taps in the hole are caught and do this
    };
    struct Settings
    {
        std::string name; // the step's name, for the log
        std::vector<Target> targets;
        Engine::Ref<Engine::RectTransform> catcher;  // the see-through button of the hole
        Engine::Ref<Engine::RectTransform> pointer;  // the pointing hand (its tip at its top left)
        Engine::Ref<Engine::RectTransform> bubble;   // the farmer's bubble
        Engine::Ref<Engine::RectTransform> above;    // optional: rides above the hole (the wool bar)
        Engine::Ref<Engine::RectTransform> fallback; // optional: shown only while no target is found
        float bubbleGap = 36.0f;
        float handReach = 22.0f; // how far the hand moves to and fro
        float handSpeed = 5.0f;  // radians per second of its to and fro
    };

    TutorialFocus() = default;
    explicit TutorialFocus(Settings settings) : _settings(std::move(settings)) {}

    // The hole in canvas units, or none while no target is found.
    std::optional<Engine::Rect> Hole() const { return _hole; }
    // Index of the target shown, or -1.
    int FoundTarget() const { return _found; }
    // Bound to the catcher: runs the tap action of the target shown.
    void TapHole();
    // Finds the targets and places the pieces now (also done after every frame's updates).
    void Refresh();

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    std::optional<Engine::Rect> Find(const Target& target) const;
    Engine::Canvas* OwnCanvas() const;
    void PlaceBubble();

    Settings _settings;
    std::optional<Engine::Rect> _hole;
    int _found = -1;
    bool _loggedMissing = false;
    std::optional<Engine::Vec2> _bubbleHome;
    float _clock = 0.0f;
};

} // namespace Orvelle::UI::Tutorial
