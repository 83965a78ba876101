// The one object of a farm scene that opens and closes modal windows. It keeps the kinds of the windows
// opened on top of each other as a list used as a stack: only the last one exists on screen, the ones
// below are rebuilt from their templates when the one above is closed by the back path. While any kind is
// listed the dimming backdrop shows and the World's InterfaceState.Modal is true; a full-screen blocking
// image swallows input while the backdrop's transition plays.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedConnection.h"
#include "engine/core/Signal.h"
#include "game/UI/Windows/Modals.h"

#include <memory>
#include <string>
#include <vector>

namespace Orvelle::Engine
{
class GameObject;
}

namespace Orvelle::Model
{
class GameSession;
namespace Data
{
class AnimalData;
class TerritoryData;
} // namespace Data
namespace Models
{
class FarmModel;
}
} // namespace Orvelle::Model

namespace Orvelle::UI::Windows
{

class TransitionController;
enum class ShopTabs;

class ModalController : public Engine::Component
{
public:
    // Layout data, set by the scene's builder: the backdrop with its transition controller, and the
    // blocking image. Both start hidden.
    void SetLayout(Engine::GameObject* background, TransitionController* backgroundTransition,
                   Engine::GameObject* block);
    // The farm whose first tutorial gates the back key; taken from the session when there is one. A scene
    // without a session and without a farm (the interface preview) has no such gate.
    void SetFarmModel(Model::Models::FarmModel* farm) { _farmModel = farm; }

    // Opens a window of that kind on top; the created window object, or nullptr when the kind has no
    // template (logged once; nothing changes).
    Engine::GameObject* OpenModal(Modals modal);
    Engine::GameObject* OpenModal(Modals modal, ShopTabs tab);
    Engine::GameObject* OpenModal(Modals modal, std::shared_ptr<Model::Data::TerritoryData> territoryData);
    Engine::GameObject* OpenModal(Modals modal, std::shared_ptr<Model::Data::AnimalData> data);
    // Opens it and shows the localized text of `key` in its MessageWindow.
    Engine::GameObject* OpenModal(Modals modal, const std::string& key);
    void OpenShopWindow();
    void TestOpen();

    // Whether any object tagged "Window" exists.
    bool HasOpenedWindow() const;
    // More than one kind listed: windows show a back arrow.
    bool HasPreviousWindow() const { return _queue.size() > 1; }
    const std::vector<Modals>& Queue() const { return _queue; }

    // Closes the window on screen without its transition; does nothing while the farm's first tutorial runs.
    void CloseCurrentWindow();
    // Starts the backdrop's closing transition.
    void CloseWithAnimation();
    // Destroys every window and empties the list.
    void CloseModals();
    // Removes the earliest entry of that kind; rebuilds the new last kind, or hides the backdrop.
    void RemoveModalFromList(Modals modal);
    // Destroys the window on screen, then empties the list.
    void ClearQueue();
    // Destroys the window on screen and rebuilds the last listed kind.
    void OpenPreviousWindow();
    // Only with an empty list: clears Modal and hides the backdrop and the blocking image.
    void HideBackground();
    void HideBlock();

    bool BlockShown() const;
    bool BackgroundShown() const;

protected:
    void Awake() override;
    void Start() override;

private:
    // Destroys every window object when something is listed (failures ignored).
    void UpdateModalsState();
    // Shows the last listed kind: blocking image, Modal, backdrop and its "show" trigger, a fresh window.
    Engine::GameObject* Open();
    Model::Models::FarmModel* CurrentFarm() const;

    Engine::Ref<Engine::GameObject> _background;
    Engine::Ref<TransitionController> _backgroundTransition;
    Engine::Ref<Engine::GameObject> _block;
    int _showKey = 0;
    int _hideKey = 0;
    Engine::Ref<Model::GameSession> _gameSession;
    Model::Models::FarmModel* _farmModel = nullptr;
    std::vector<Modals> _queue;
    // The text key of the listed message window, so a rebuilt one says the same.
    std::string _messageKey;
    Engine::ScopedConnection _backgroundFinished;
};

} // namespace Orvelle::UI::Windows
