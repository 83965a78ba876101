// The five interface-state flags through which drags, scrolls, windows, tutorials and the chapter animation
// tell each other that the player is busy. One set per World: not saved, and a scene load leaves them as
// they are.
#pragma once

#include "engine/core/World.h"

namespace Orvelle::Utils::Cameras
{

struct InterfaceState
{
    // An animal is being dragged: the camera does not scroll.
    bool Dragged = false;
    // The current touch is a scroll, not a tap: taps on territories are ignored.
    bool Moving = false;
    // A modal window is open.
    bool Modal = false;
    // A tutorial controls the screen. True at start, so nothing automatic happens before a farm's first
    // tutorial has decided whether it shows a step.
    bool Tutorial = true;
    // The chapter progress animation runs.
    bool ProgressAnimation = false;

    static InterfaceState& Of(Engine::World& world) { return world.State<InterfaceState>(); }
};

} // namespace Orvelle::Utils::Cameras
