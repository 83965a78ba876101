/*
 * Collects the text elements on the object once in Awake; after that each Localize call gets its
 * string from the virtual Compose, applies capitals and writes it to a single element.
 */
#include "game/UI/Localization/LocalizeText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/Model/Definitions/Localization/LocalizationManager.h"
#include "game/Utils/TextCase.h"

namespace Orvelle::UI::Localization
{

void LocalizeText::Awake()
{
    for (Engine::Text* element : GetGameObject()->GetComponents<Engine::Text>())
    {
        // The reference selects which member to fill, so among several elements of one sort the
        // first found is kept.
        Engine::Text*& slot = element->RichText() ? TextMesh : Text;
        if (!slot)
            slot = element;
    }
    AbstractLocalizeComponent::Awake();
}

std::string LocalizeText::Compose() const
{
    return Model::Definitions::Localization::LocalizationManager::I().Localize(_key);
}

void LocalizeText::Localize()
{
    std::string text = Compose();
    if (_capitalize)
        text = Utils::TextCase::ToUpper(text);
    if (Text)
        Text->SetText(std::move(text));
    else if (TextMesh)
        TextMesh->SetText(std::move(text));
}

} // namespace Orvelle::UI::Localization
