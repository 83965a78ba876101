// A text kept in the stored settings (for example the locale key). Writes are flushed with the store.
#pragma once

#include "game/Model/Data/Properties/PrefsPersistentProperty.h"

#include <string>

namespace Orvelle::Model::Data::Properties
{

class StringPersistentProperty final : public PrefsPersistentProperty<std::string>
{
public:
    StringPersistentProperty(std::string defaultValue, std::string key);

protected:
    void Write(const std::string& value) override;
    std::string Read(const std::string& defaultValue) override;
};

} // namespace Orvelle::Model::Data::Properties
