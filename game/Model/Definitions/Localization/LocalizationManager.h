// The current language's texts: Localize(key) answers the text of the current table, or the key framed by
// "%%%" so a missing text shows on screen. The locale key is remembered in the stored settings
// ("localization/current", "ru" by default); the tables are Locales/<key>.json in the data folder.
#pragma once

#include "game/Model/Data/Properties/StringPersistentProperty.h"
#include "game/Utils/Event.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

namespace Orvelle::Model::Definitions::Localization
{

class LocalizationManager
{
public:
    static constexpr const char* StoredKey = "localization/current";
    static constexpr const char* DefaultLocale = "ru";
    // The table LocalizeTask reads.
    static constexpr const char* TaskLocale = "en";

    // The program-wide manager, created on first use with the tables of the data folder.
    static LocalizationManager& I();
    // Replaces the program-wide manager (tests, tools); nullptr lets the next I() create one again.
    static void SetInstance(std::unique_ptr<LocalizationManager> manager);

    // Loads the stored locale (or "ru" when its table is missing) and the English task table.
    explicit LocalizationManager(std::filesystem::path localesDir);
    LocalizationManager(const LocalizationManager&) = delete;
    LocalizationManager& operator=(const LocalizationManager&) = delete;

    std::string Localize(const std::string& key) const;
    std::string LocalizeTask(const std::string& key) const;
    // Loads that language's table, stores the key and raises OnLocaleChanged (also when it did not change).
    // A key without a table is logged and changes nothing; the answer is then false.
    bool SetLocale(const std::string& localeKey);
    std::string LocaleKey() const { return _localeKey.Value(); }
    const Data::Properties::StringPersistentProperty& LocaleKeyProperty() const { return _localeKey; }
    bool HasKey(const std::string& key) const { return _localization.contains(key); }

    // Raised after every table load.
    Utils::Event<> OnLocaleChanged;

private:
    static std::string Missing(const std::string& key) { return "%%%" + key + "%%%"; }
    bool LoadTable(const std::string& localeKey, std::unordered_map<std::string, std::string>& into) const;

    std::filesystem::path _localesDir;
    Data::Properties::StringPersistentProperty _localeKey;
    std::unordered_map<std::string, std::string> _localization;
    std::unordered_map<std::string, std::string> _taskLocalization;
};

} // namespace Orvelle::Model::Definitions::Localization
