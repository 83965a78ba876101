// A localized text with a fixed prefix shown before it (the capitals apply to the whole text).
#pragma once

#include "game/UI/Localization/LocalizeText.h"

#include <string>

namespace Orvelle::UI::Localization
{

class LocalizePreviousText : public LocalizeText
{
public:
    LocalizePreviousText(std::string prefix, std::string key, bool capitalize = false)
        : LocalizeText(std::move(key), capitalize), _prefix(std::move(prefix))
    {
    }

protected:
    std::string Compose() const override { return _prefix + LocalizeText::Compose(); }

private:
    std::string _prefix;
};

} // namespace Orvelle::UI::Localization
