// The screen a player sees when the game cannot start (no server, a damaged answer): a title, a short
// explanation in the player's language and a button that quits. Built hidden (by the session's layout);
// the session shows it.
#pragma once

#include "engine/core/Component.h"

namespace Orvelle::Engine
{
class Text;
} // namespace Orvelle::Engine

namespace Orvelle::UI
{

class ErrorScreen : public Engine::Component
{
public:
    static constexpr const char* TitleKey = "error_screen_title";
    static constexpr const char* TextKey = "error_screen_text";
    static constexpr const char* QuitKey = "error_screen_quit";

    // The texts its builder made.
    void SetTexts(Engine::Text* title, Engine::Text* text, Engine::Text* quitCaption);

    // The quit button's action.
    void Quit();

    Engine::Text* Title() const { return _title; }
    Engine::Text* Explanation() const { return _text; }
    Engine::Text* QuitCaption() const { return _quitCaption; }

private:
    Engine::Text* _title = nullptr;
    Engine::Text* _text = nullptr;
    Engine::Text* _quitCaption = nullptr;
};

} // namespace Orvelle::UI
