// The farm camera and the five interface-state flags through which drags, scrolls, windows, tutorials and the
// chapter animation tell each other that the player is busy. One set of flags for the whole program: not
// saved, and a scene load leaves them as they are.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Orvelle::Utils::Cameras
{

class FollowPointController;

// On the camera's object: every frame a release of the primary pointer ends a drag and a scroll; after all
// updates the camera closes in on the follow point by a share of the distance (smooth per second).
class CameraController : public Engine::Component
{
public:
    struct Settings
    {
        Engine::Ref<FollowPointController> followPoint;
        float smooth = 5.0f; // share of the remaining distance per second
    };

    CameraController();
    explicit CameraController(Settings settings);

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

    FollowPointController* FollowPoint() const { return _followPoint.Get(); }

protected:
    void Update() override;
    void LateUpdate() override;

private:
    Engine::Ref<FollowPointController> _followPoint;
    float _smooth;
};

} // namespace Orvelle::Utils::Cameras
