/*
 * Remembers the key even when there is no text element, and otherwise shows its localized text at
 * once.
 */
#include "game/UI/Windows/MessageWindow.h"

#include "engine/ui/Text.h"
#include "game/Model/Definitions/Localization/LocalizationManager.h"

namespace Orvelle::UI::Windows
{

void MessageWindow::SetText(const std::string& key)
{
    _key = key;
    if (_text)
        _text->SetText(Model::Definitions::Localization::LocalizationManager::I().Localize(key));
}

} // namespace Orvelle::UI::Windows
