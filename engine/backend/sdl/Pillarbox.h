// Where the portrait game sits in a window: the whole window when it is as narrow as the 9:16 reference or
// narrower (tall phones), else a centred 9:16 column the full height of the window, with side art in the
// two bands. Converts window pixels (y down) to the game's screen pixels (y up, origin at the column's
// lower left), so pointers land where they do on a phone.
#pragma once

#include "engine/core/Math.h"

namespace Orvelle::Engine
{

struct Pillarbox
{
    // The widest shape the game is drawn at: 720 x 1280.
    static constexpr int AspectWidth = 9;
    static constexpr int AspectHeight = 16;

    int outputWidth = 0, outputHeight = 0;   // the whole drawing surface, pixels
    int x = 0, y = 0, width = 0, height = 0; // the game's column in it (y down from the top)

    static Pillarbox For(int outputWidth, int outputHeight);
    bool Boxed() const { return width < outputWidth; }
    // A point in output pixels (y down) as a screen point of the game (y up); outside 0..width in the bands.
    Vec2 ToScreen(Vec2 output) const;
};

} // namespace Orvelle::Engine
