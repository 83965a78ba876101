#include "game/UI/ErrorScreen/ErrorScreen.h"

#include "engine/system/System.h"

namespace Orvelle::UI
{

void ErrorScreen::SetTexts(Engine::Text* title, Engine::Text* text, Engine::Text* quitCaption)
{
    _title = title;
    _text = text;
    _quitCaption = quitCaption;
}

void ErrorScreen::Quit() { Engine::System::Quit(); }

} // namespace Orvelle::UI
