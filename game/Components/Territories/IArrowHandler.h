// Things the task board's guide arrow can point at.
#pragma once

#include <string>

namespace Orvelle::Components::Territories
{

class IArrowHandler
{
public:
    virtual ~IArrowHandler() = default;
    // Shows the arrow for a while, unless it was shown a moment ago.
    virtual void ShowArrow() = 0;
    virtual void HideArrow() = 0;
    // A random text made once per object, telling arrows apart.
    virtual const std::string& ArrowId() const = 0;
};

} // namespace Orvelle::Components::Territories
