// The side a sheep's wool picture faces.
#pragma once

namespace Orvelle::Components::Animals
{

enum class Sides : int
{
    Left = 0,
    Right = 1,
};

} // namespace Orvelle::Components::Animals
