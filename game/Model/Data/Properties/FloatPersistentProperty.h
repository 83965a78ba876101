// A number kept in the stored settings; every effective write flushes the store to disk at once.
#pragma once

#include "game/Model/Data/Properties/PrefsPersistentProperty.h"

#include <string>

namespace Orvelle::Model::Data::Properties
{

class FloatPersistentProperty final : public PrefsPersistentProperty<float>
{
public:
    FloatPersistentProperty(float defaultValue, std::string key);

protected:
    void Write(const float& value) override;
    float Read(const float& defaultValue) override;
};

} // namespace Orvelle::Model::Data::Properties
