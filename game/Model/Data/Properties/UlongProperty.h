// An observable unsigned 64-bit amount (farm money).
#pragma once

#include "game/Model/Data/Properties/ObservableProperty.h"

#include <cstdint>

namespace Orvelle::Model::Data::Properties
{

class UlongProperty : public ObservableProperty<uint64_t>
{
public:
    UlongProperty() = default;
};

} // namespace Orvelle::Model::Data::Properties
