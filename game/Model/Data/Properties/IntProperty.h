// An observable 32-bit integer (timers, levels, volumes, diamonds).
#pragma once

#include "game/Model/Data/Properties/ObservableProperty.h"

namespace Orvelle::Model::Data::Properties
{

class IntProperty : public ObservableProperty<int>
{
public:
    IntProperty() = default;
    explicit IntProperty(int value) { ObservableProperty<int>::SetValue(value); }
};

} // namespace Orvelle::Model::Data::Properties
