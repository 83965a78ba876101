/*
 * Ties a component's Localize to the language-change event between Awake and OnDestroy.
 */
#include "game/UI/Localization/AbstractLocalizeComponent.h"

#include "game/Model/Definitions/Localization/LocalizationManager.h"

namespace Orvelle::UI::Localization
{

void AbstractLocalizeComponent::Awake()
{
    _trash.Retain(Model::Definitions::Localization::LocalizationManager::I().OnLocaleChanged.Subscribe(
        [this] { Localize(); }));
    // The subscription covers later changes only, so the first content is requested here.
    Localize();
}

void AbstractLocalizeComponent::OnDestroy()
{
    _trash.Dispose();
}

} // namespace Orvelle::UI::Localization
