#include "engine/backend/sdl/Pillarbox.h"

#include <algorithm>

namespace Orvelle::Engine
{

Pillarbox Pillarbox::For(int outputWidth, int outputHeight)
{
    Pillarbox box;
    box.outputWidth = std::max(outputWidth, 1);
    box.outputHeight = std::max(outputHeight, 1);
    box.width = box.outputWidth;
    box.height = box.outputHeight;
    // Wider than 9:16: the column is as tall as the window and 9:16 wide (rounded to the nearest pixel).
    if (static_cast<long>(box.outputWidth) * AspectHeight > static_cast<long>(box.outputHeight) * AspectWidth)
    {
        box.width = std::max(
            1, static_cast<int>((static_cast<long>(box.outputHeight) * AspectWidth * 2 + AspectHeight) /
                                (AspectHeight * 2)));
        box.x = (box.outputWidth - box.width) / 2;
    }
    return box;
}

Vec2 Pillarbox::ToScreen(Vec2 output) const
{
    return {output.x - static_cast<float>(x), static_cast<float>(y + height) - output.y};
}

} // namespace Orvelle::Engine
