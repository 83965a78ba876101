// The four sides of a cell that can carry a fence piece.
#pragma once

namespace Orvelle::Components::Territories
{

enum class Sides : int
{
    Left = 0,
    Top = 1,
    Right = 2,
    Bottom = 3,
};

} // namespace Orvelle::Components::Territories
