// A window with one localized message (an animal over the farm's limit, and the like) and a close control.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/UI/Windows/BasicWindow.h"

#include <string>

namespace Orvelle::UI::Windows
{

class MessageWindow : public BasicWindow
{
public:
    void SetTextElement(Engine::Text* text) { _text = text; }
    // Shows the localized text of key.
    void SetText(const std::string& key);
    const std::string& Key() const { return _key; }

private:
    Engine::Ref<Engine::Text> _text;
    std::string _key;
};

} // namespace Orvelle::UI::Windows
