// Keeps the whole reference screen of a canvas in view: on a screen taller than the reference the canvas
// scales with the width, on a wider one with the height, so the bars never run off a wide desktop window.
#pragma once

#include "engine/core/Component.h"

namespace Orvelle::UI::Bars
{

class CanvasFitComponent : public Engine::Component
{
protected:
    void Awake() override { Fit(); }
    void Update() override { Fit(); }

private:
    void Fit();
};

} // namespace Orvelle::UI::Bars
