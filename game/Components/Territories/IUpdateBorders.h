// Things that show fence pieces on some of their four sides.
#pragma once

namespace Orvelle::Components::Territories
{

class IUpdateBorders
{
public:
    virtual ~IUpdateBorders() = default;
    virtual void UpdateBorders(bool top, bool left, bool right, bool bottom) = 0;
};

} // namespace Orvelle::Components::Territories
