/*
 * Ties the persistent number to the stored settings: the value is read at construction, and a
 * changed one is set and saved.
 */
#include "game/Model/Data/Properties/FloatPersistentProperty.h"

#include "engine/store/StoredSettings.h"

#include <utility>

namespace Orvelle::Model::Data::Properties
{

FloatPersistentProperty::FloatPersistentProperty(float defaultValue, std::string key)
    : PrefsPersistentProperty<float>(defaultValue, std::move(key))
{
    // Runs here because Read is still pure virtual while the base constructor runs.
    Init();
}

void FloatPersistentProperty::Write(const float& value)
{
    auto& store = Engine::StoredSettings::I();
    store.SetFloat(Key, value);
    store.Save();
}

float FloatPersistentProperty::Read(const float& defaultValue)
{
    return Engine::StoredSettings::I().GetFloat(Key, defaultValue);
}

} // namespace Orvelle::Model::Data::Properties
