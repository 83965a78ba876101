/*
 * Ties the persistent text to the stored settings: Init reads it at construction, and SetValue
 * passes changes on through Write.
 */
#include "game/Model/Data/Properties/StringPersistentProperty.h"

#include "engine/store/StoredSettings.h"

#include <utility>

namespace Orvelle::Model::Data::Properties
{

StringPersistentProperty::StringPersistentProperty(std::string defaultValue, std::string key)
    : PrefsPersistentProperty<std::string>(std::move(defaultValue), std::move(key))
{
    Init();
}

void StringPersistentProperty::Write(const std::string& value)
{
    // Requests no Save, unlike the number holder, which does so on each write.
    Engine::StoredSettings::I().SetString(Key, value);
}

std::string StringPersistentProperty::Read(const std::string& defaultValue)
{
    return Engine::StoredSettings::I().GetString(Key, defaultValue);
}

} // namespace Orvelle::Model::Data::Properties
