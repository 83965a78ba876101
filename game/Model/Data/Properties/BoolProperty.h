// An observable flag.
#pragma once

#include "game/Model/Data/Properties/ObservableProperty.h"

namespace Orvelle::Model::Data::Properties
{

// Adds a default constructor to the observable holder; a new flag starts as false.
class BoolProperty : public ObservableProperty<bool>
{
public:
    BoolProperty() = default;
};

} // namespace Orvelle::Model::Data::Properties
