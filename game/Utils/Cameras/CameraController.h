// The farm camera and the five interface-state flags through which drags, scrolls, windows, tutorials and the
// chapter animation tell each other that the player is busy. One set of flags for the whole program: not
// saved, and a scene load leaves them as they are.
#pragma once

#include "engine/core/Component.h"

namespace Orvelle::Utils::Cameras
{

class CameraController : public Engine::Component
{
public:
    // An animal is being dragged: the camera does not scroll.
    static inline bool Dragged = false;
    // The current touch is a scroll, not a tap: taps on territories are ignored.
    static inline bool Moving = false;
    // A modal window is open.
    static inline bool Modal = false;
    // A tutorial controls the screen. True at start, so nothing automatic happens before a farm's first
    // tutorial has decided whether it shows a step.
    static inline bool Tutorial = true;
    // The chapter progress animation runs.
    static inline bool ProgressAnimation = false;

    // Back to the values at program start (tests, a new game).
    static void ResetFlags()
    {
        Dragged = false;
        Moving = false;
        Modal = false;
        Tutorial = true;
        ProgressAnimation = false;
    }
};

} // namespace Orvelle::Utils::Cameras
