// The side of the merging pen an animal waits on; None while it is not placed in the pen.
#pragma once

namespace Orvelle::Components::Animals
{

enum class MergePosition : int
{
    None = 0,
    Top = 1,
    Bottom = 2,
    Left = 3,
    Right = 4,
};

// Top <-> Bottom, Left <-> Right; None stays None.
constexpr MergePosition Opposite(MergePosition side)
{
    switch (side)
    {
    case MergePosition::Top:
        return MergePosition::Bottom;
    case MergePosition::Bottom:
        return MergePosition::Top;
    case MergePosition::Left:
        return MergePosition::Right;
    case MergePosition::Right:
        return MergePosition::Left;
    default:
        return MergePosition::None;
    }
}

} // namespace Orvelle::Components::Animals
