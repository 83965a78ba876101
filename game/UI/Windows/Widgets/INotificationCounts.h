// What a notification badge binds to: the count of things waiting on each farm. The session's notification
// component answers it; a badge finds it on the session root's object.
#pragma once

#include "game/Model/Data/Properties/IntProperty.h"
#include "game/Model/FarmType.h"

namespace Orvelle::UI::Windows::Widgets
{

class INotificationCounts
{
public:
    virtual ~INotificationCounts() = default;
    // The farm's general count; nullptr for a value outside the three farms.
    virtual Model::Data::Properties::IntProperty* GeneralCount(Model::FarmType farm) = 0;
};

} // namespace Orvelle::UI::Windows::Widgets
