/*
 * Turns text keys into texts from two in-memory tables: one that follows the chosen language and
 * one loaded only at construction for tasks. The constructor and SetLocale read files through
 * LoadTable, which fills the caller's map only on success; lookups afterwards touch memory alone.
 * An absent key comes back framed instead of raising an error, so callers always have something to
 * show.
 */
#include "game/Model/Definitions/Localization/LocalizationManager.h"

#include "engine/system/Log.h"
#include "game/Model/Definitions/Localization/LocaleDef.h"
#include "game/Utils/AssetPaths.h"

#include <algorithm>
#include <cctype>

namespace Orvelle::Model::Definitions::Localization
{

namespace
{

// Returns a reference to the owning pointer itself, so that I() can fill it and SetInstance can
// replace it.
std::unique_ptr<LocalizationManager>& Instance()
{
    static std::unique_ptr<LocalizationManager> instance;
    return instance;
}

// A locale key names a file: letters, digits, '-' and '_' only, so no key can reach outside the folder.
bool IsSafeKey(const std::string& key)
{
    // The lambda takes unsigned char because std::isalnum is undefined for negative values, which
    // a plain char holding a non-ASCII byte may have. A key such as "../ru" fails at its first
    // dot.
    return !key.empty() && key.size() <= 16 &&
           std::all_of(key.begin(), key.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

} // namespace

LocalizationManager& LocalizationManager::I()
{
    auto& instance = Instance();
    if (!instance)
        instance = std::make_unique<LocalizationManager>(Utils::AssetPaths::DataDir() / "Locales");
    return *instance;
}

void LocalizationManager::SetInstance(std::unique_ptr<LocalizationManager> manager)
{
    // The assignment destroys the previous manager, so references obtained earlier from I() must
    // not be used after this call.
    Instance() = std::move(manager);
}

LocalizationManager::LocalizationManager(std::filesystem::path localesDir)
    : _localesDir(std::move(localesDir)), _localeKey(DefaultLocale, StoredKey)
{
    // The second test avoids reading the default table again when it is the one that just failed.
    // A successful fallback also stores "ru" as the key.
    if (!SetLocale(_localeKey.Value()) && _localeKey.Value() != DefaultLocale)
        SetLocale(DefaultLocale);
    LoadTable(TaskLocale, _taskLocalization);
}

std::string LocalizationManager::Localize(const std::string& key) const
{
    auto it = _localization.find(key);
    return it != _localization.end() ? it->second : Missing(key);
}

std::string LocalizationManager::LocalizeTask(const std::string& key) const
{
    auto it = _taskLocalization.find(key);
    return it != _taskLocalization.end() ? it->second : Missing(key);
}

bool LocalizationManager::SetLocale(const std::string& localeKey)
{
    std::unordered_map<std::string, std::string> table;
    if (!LoadTable(localeKey, table))
        return false;
    // Table and key are both in place before the event, so a listener that calls Localize or
    // LocaleKey gets the new language.
    _localization = std::move(table);
    _localeKey.SetValue(localeKey);
    OnLocaleChanged.Invoke();
    return true;
}

bool LocalizationManager::LoadTable(const std::string& localeKey,
                                    std::unordered_map<std::string, std::string>& into) const
{
    if (!IsSafeKey(localeKey))
    {
        Engine::Log::Once("locale-key:" + localeKey, "No locale table for the key \"" + localeKey + "\"");
        return false;
    }
    std::string error;
    auto table = LocaleDef::LoadFromFile(_localesDir / (localeKey + ".json"), &error);
    if (!table)
    {
        Engine::Log::Once("locale-table:" + localeKey,
                          "Locale table \"" + localeKey + "\" not loaded: " + error);
        return false;
    }
    into = table->GetData();
    return true;
}

} // namespace Orvelle::Model::Definitions::Localization
