// The chapter progress window: the farm's chapters as a track (its ProgressItemsSpawner plays the advance and
// sends the award flying), and a control that takes the chapter award without the flight.
#pragma once

#include "game/UI/Windows/BasicWindow.h"

namespace Orvelle::UI::Windows::Progress
{

class FarmProgressWindow : public BasicWindow
{
public:
    // Closes the window and marks the chapter award taken; the sheep farm's tenth chapter opens the chicken
    // farm (it is not shown).
    void TakeProgressAward();
};

} // namespace Orvelle::UI::Windows::Progress
