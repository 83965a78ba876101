// A persistent value kept in the stored settings under one key.
#pragma once

#include "game/Model/Data/Properties/PersistentProperty.h"

#include <string>
#include <utility>

namespace Orvelle::Model::Data::Properties
{

template <class T> class PrefsPersistentProperty : public PersistentProperty<T>
{
public:
    const std::string& GetKey() const { return Key; }

protected:
    PrefsPersistentProperty(T defaultValue, std::string key)
        : PersistentProperty<T>(std::move(defaultValue)), Key(std::move(key))
    {
    }

    std::string Key;
};

} // namespace Orvelle::Model::Data::Properties
