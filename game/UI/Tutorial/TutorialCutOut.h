// The tutorials' dimming: four dark panes round the hole of the step on screen (its TutorialFocus), with a
// light ring drawn round the hole. Taps on the panes go to the background's click (a step that any tap
// finishes); the hole itself is open. With no step or no hole the panes dim the whole screen.
//
// On the background object of a tutorial canvas, a rectangle that fills it; units are that canvas's.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <array>
#include <vector>

namespace Orvelle::Engine
{
class RectTransform;
}

namespace Orvelle::UI::Tutorial
{

class TutorialFocus;

class TutorialCutOut : public Engine::Component
{
public:
    struct Settings
    {
        std::array<Engine::Ref<Engine::RectTransform>, 4> panes; // above, below, left and right of the hole
        Engine::Ref<Engine::RectTransform> ring;                 // drawn round the hole
        float ringWidth = 10.0f;                                 // how far the ring reaches past the hole
        std::vector<Engine::Ref<TutorialFocus>> steps; // the first active one with a hole is cut out
    };

    TutorialCutOut() = default;
    explicit TutorialCutOut(Settings settings) : _settings(std::move(settings)) {}

    void AddStep(TutorialFocus* focus) { _settings.steps.emplace_back(focus); }
    // Places the panes now (also done after every frame's updates).
    void Refresh();

protected:
    void LateUpdate() override { Refresh(); }

private:
    Settings _settings;
};

} // namespace Orvelle::UI::Tutorial
