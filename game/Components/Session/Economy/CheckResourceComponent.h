// The one check every purchase of the field's windows goes through, on the session object so it outlives
// the farm scenes. With enough of the farm's money or the player's diamonds the purchase runs at once;
// short, the calling window is put aside (it stays listed, so the back path returns to it) and the
// convertor window tells what is missing, with the shop and, for land actions, an advertisement that does
// the purchase for free. The check takes nothing itself: the purchase does.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Components/Session/Economy/ResourceType.h"
#include "game/UI/Windows/TerritoryAction.h"

#include <cstdint>
#include <functional>

namespace Orvelle::Model
{
class GameSession;
}
namespace Orvelle::UI::Windows
{
class BasicWindow;
class ModalController;
} // namespace Orvelle::UI::Windows

namespace Orvelle::Components::Session::Economy
{

enum class CheckOutcome
{
    Enough,
    Short,                  // the convertor offers the shop
    ShortWithAdvertisement, // ... and the advertisement as well
};

class CheckResourceComponent : public Engine::Component
{
public:
    void SetGameSession(Model::GameSession* session);
    // The shown farm scene's window controller, handed in when the scene is built.
    void SetModalController(UI::Windows::ModalController* controller);

    // `window` (may be null) is the window asking; `actionType` and `adCallback` describe the free way on.
    CheckOutcome CheckResource(ResourceType type, uint64_t count, const std::function<void()>& callback,
                               UI::Windows::BasicWindow* window, UI::Windows::TerritoryAction actionType,
                               std::function<void()> adCallback);

    // The session object's check, or nullptr.
    static CheckResourceComponent* Of(Model::GameSession* session);

private:
    UI::Windows::ModalController* Controller();

    Engine::Ref<Model::GameSession> _gameSession;
    Engine::Ref<UI::Windows::ModalController> _modalController;
};

} // namespace Orvelle::Components::Session::Economy
