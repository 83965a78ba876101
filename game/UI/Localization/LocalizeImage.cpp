/*
 * Looks up the current locale key among the pictures and shows the one that matches.
 */
#include "game/UI/Localization/LocalizeImage.h"

#include "engine/ui/Image.h"
#include "game/Model/Definitions/Localization/LocalizationManager.h"

namespace Orvelle::UI::Localization
{

void LocalizeImage::Localize()
{
    if (!_icon)
        return;
    const std::string locale = Model::Definitions::Localization::LocalizationManager::I().LocaleKey();
    // The first match wins, so a second entry for the same language is never used.
    for (const auto& entry : _icons)
        if (entry.Id == locale)
        {
            _icon->SetSprite(entry.Icon);
            return;
        }
}

} // namespace Orvelle::UI::Localization
