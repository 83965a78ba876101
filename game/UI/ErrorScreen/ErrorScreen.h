// The screen a player sees when the game cannot start: a title and a short explanation in the player's
// language of what failed (no answer from the server, an answer the game cannot use, the game's own server
// on this computer not starting), the technical detail in small print, and buttons to retry the start-up
// or quit. Built hidden by the session's layout; the session shows it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <functional>
#include <string>

namespace Orvelle::Engine
{
class GameObject;
class Text;
class World;
} // namespace Orvelle::Engine

namespace Orvelle::UI
{

class ErrorScreen : public Engine::Component
{
public:
    static constexpr const char* TitleKey = "error_screen_title";
    static constexpr const char* TextKey = "error_screen_text";
    static constexpr const char* BadAnswerTitleKey = "error_screen_bad_title";
    static constexpr const char* BadAnswerTextKey = "error_screen_bad_text";
    static constexpr const char* LocalServerTitleKey = "error_screen_local_title";
    static constexpr const char* LocalServerTextKey = "error_screen_local_text";
    static constexpr const char* RetryKey = "error_screen_retry";
    static constexpr const char* QuitKey = "error_screen_quit";
    static constexpr const char* OkKey = "ok";

    enum class Reason
    {
        NoConnection, // nothing came back from the server
        BadAnswer,    // an answer the game cannot use
        LocalServer,  // the game's own server on this computer did not start
    };

    // What its builder made: the texts the reasons fill in, the two buttons, Retry's place beside Quit.
    struct Parts
    {
        Engine::Text* title = nullptr;
        Engine::Text* text = nullptr;
        Engine::Text* detail = nullptr;
        Engine::Text* retryCaption = nullptr;
        Engine::Text* quitCaption = nullptr;
        Engine::GameObject* retry = nullptr;
        Engine::GameObject* quit = nullptr;
        Engine::Vec2 retryPosition{};
    };
    void SetParts(const Parts& parts);

    // Shows the screen explaining this reason, with the technical detail below.
    void Show(Reason reason, const std::string& detail);
    // Shows a notice on the same card with one OK button that only closes it (something was repaired).
    void ShowNotice(const std::string& titleKey, const std::string& textKey, const std::string& detail);
    bool ShowingNotice() const { return _notice; }
    Reason CurrentReason() const { return _reason; }
    // The buttons' actions: Retry hides the screen and calls onRetry (a notice's OK only hides it); Quit ends
    // the program.
    void Retry();
    void Quit();
    std::function<void()> onRetry;

    Engine::Text* Title() const { return _title; }
    Engine::Text* Explanation() const { return _text; }
    Engine::Text* Detail() const { return _detail; }
    Engine::Text* RetryCaption() const { return _retryCaption; }
    Engine::Text* QuitCaption() const { return _quitCaption; }

private:
    Engine::Text* _title = nullptr;
    Engine::Text* _text = nullptr;
    Engine::Text* _detail = nullptr;
    Engine::Text* _retryCaption = nullptr;
    Engine::Text* _quitCaption = nullptr;
    Reason _reason = Reason::NoConnection;
    bool _notice = false;
    Engine::GameObject* _quit = nullptr;
    Engine::GameObject* _retry = nullptr;
    Engine::Vec2 _retryPosition{}; // beside Quit; a notice's lone OK sits in the middle
};

} // namespace Orvelle::UI
