// One text of a locale table: its key and the text in that table's language.
#pragma once

#include <string>

namespace Orvelle::Model::Definitions::Localization
{

struct LocaleItem
{
    std::string Key;
    std::string Value;

    friend bool operator==(const LocaleItem&, const LocaleItem&) = default;
};

} // namespace Orvelle::Model::Definitions::Localization
