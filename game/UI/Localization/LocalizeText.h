// Shows the localized text of a key, optionally in capitals, in the text element on its own object: the
// plain one if there is one, otherwise the rich one, otherwise nowhere.
#pragma once

#include "game/UI/Localization/AbstractLocalizeComponent.h"

#include <string>

namespace Orvelle::Engine
{
class Text;
}

namespace Orvelle::UI::Localization
{

class LocalizeText : public AbstractLocalizeComponent
{
public:
    explicit LocalizeText(std::string key = {}, bool capitalize = false)
        : _key(std::move(key)), _capitalize(capitalize)
    {
    }

    void Localize() override;
    const std::string& Key() const { return _key; }

protected:
    void Awake() override;
    void SetKey(std::string key) { _key = std::move(key); }
    // The text to show for the current key (before capitals).
    virtual std::string Compose() const;

    std::string _key;
    bool _capitalize = false;
    Engine::Text* Text = nullptr;     // plain text element on the same object
    Engine::Text* TextMesh = nullptr; // rich text element on the same object
};

} // namespace Orvelle::UI::Localization
