// The question the back key asks when no window is open: its confirm control quits the game, its other
// control is the ordinary close.
#pragma once

#include "game/UI/Windows/BasicWindow.h"

namespace Orvelle::UI::Windows
{

class CloseGameWindow : public BasicWindow
{
public:
    void CloseGame();
};

} // namespace Orvelle::UI::Windows
