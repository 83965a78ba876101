/*
 * Turns a text key into a message and hands it to the bubble, remembering the last message to
 * recognise a repeat. Without a bubble, requests are ignored and IsHidden is true.
 */
#include "game/UI/Hints/HintsController.h"

#include "engine/core/GameObject.h"
#include "game/Components/FarmSceneContext.h"
#include "game/Model/Definitions/Localization/LocalizationManager.h"
#include "game/UI/Hints/HintWidget.h"

namespace Orvelle::UI::Hints
{

void HintsController::Awake()
{
    Components::FarmSceneContext::Of(GetGameObject()->GetWorld()).Enter(this);
}

void HintsController::ShowHint(const std::string& key)
{
    if (!_hint)
        return;
    std::string text = Model::Definitions::Localization::LocalizationManager::I().Localize(key);
    // Compares the localized text, not the key, so the same key after a language change counts as
    // new.
    if (text == _currentMessage && !_hint->IsHidden())
        return;
    _currentMessage = text;
    _hint->GetGameObject()->SetActive(true);
    _hint->DOShow(text);
}

bool HintsController::IsHidden() const
{
    return !_hint || _hint->IsHidden();
}

void HintsController::TestShow()
{
    ShowHint("rememberSellWool");
}

} // namespace Orvelle::UI::Hints
