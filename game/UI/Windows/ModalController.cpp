/*
 * Drives a stack of window kinds in which the order of steps matters. Opening destroys the tagged
 * windows, pushes the new kind and lets Open() build it from the back of _queue. Removing a kind
 * runs the same destroy and build for whatever is now last, or ends in HideBackground() when
 * nothing is left. _queue holds kinds and not objects, so anything a rebuilt window needs must be
 * kept elsewhere: the message key here, the shop tab and the selected territory or animal in the
 * session.
 */
#include "game/UI/Windows/ModalController.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/system/Log.h"
#include "game/Components/FarmSceneContext.h"
#include "game/Model/GameSession.h"
#include "game/UI/Windows/BasicWindow.h"
#include "game/UI/Windows/MessageWindow.h"
#include "game/UI/Windows/TransitionController.h"
#include "game/UI/Windows/WindowUtils.h"
#include "game/Utils/Cameras/InterfaceState.h"

#include <algorithm>

namespace Orvelle::UI::Windows
{

using Utils::Cameras::InterfaceState;

void ModalController::SetLayout(Engine::GameObject* background, TransitionController* backgroundTransition,
                                Engine::GameObject* block)
{
    _background = background;
    _backgroundTransition = backgroundTransition;
    _block = block;
}

// Runs before any opening: it fills the two trigger hashes that Open() and CloseWithAnimation()
// pass to the backdrop's transition, which are 0 until then.
void ModalController::Awake()
{
    Components::FarmSceneContext::Of(GetGameObject()->GetWorld()).Enter(this);
    // A scene's list starts empty: a window left open when the previous scene was unloaded no longer holds
    // the screen.
    InterfaceState::Of(GetGameObject()->GetWorld()).Modal = false;
    _showKey = TransitionController::StringToHash(TransitionController::ShowName);
    _hideKey = TransitionController::StringToHash(TransitionController::HideName);
    // The handler ignores its argument, so it drops the blocking image whenever OnFinished fires.
    // The connection is held in a member, so its lifetime follows this controller.
    if (_backgroundTransition)
        _backgroundFinished = _backgroundTransition->OnFinished().Connect([this](int) { HideBlock(); });
}

void ModalController::Start()
{
    _gameSession = Model::GameSession::Find(GetGameObject()->GetWorld());
    if (!_gameSession)
        return;
    // A farm already given through SetFarmModel is kept here, but the callback below replaces it
    // once the session is loaded.
    if (!_farmModel)
        _farmModel = _gameSession->Farm(_gameSession->ActiveFarm());
    // The loaded session replaces the models once: take the farm again after it.
    _gameSession->WhenLoaded(*this, [this] { _farmModel = _gameSession->Farm(_gameSession->ActiveFarm()); });
}

Model::Models::FarmModel* ModalController::CurrentFarm() const
{
    return _farmModel;
}

// Works by tag and not by list entry, so it also removes tagged windows that were opened by other
// means. With an empty list it touches nothing; CloseModals() therefore has its own loop.
void ModalController::UpdateModalsState()
{
    if (_queue.empty())
        return;
    Engine::World& world = GetGameObject()->GetWorld();
    for (Engine::GameObject* window : world.FindGameObjectsWithTag(WindowUtils::WindowTag))
        world.Destroy(window);
}

Engine::GameObject* ModalController::OpenModal(Modals modal)
{
    Engine::World& world = GetGameObject()->GetWorld();
    const std::string path = WindowUtils::TemplatePath(ModalsName(modal));
    // The template is checked before any state changes, so a refused kind leaves the list, the
    // current window and the backdrop as they were.
    if (!world.HasTemplate(path))
    {
        // A kind without a window yet: leave everything as it is rather than a backdrop with nothing on it.
        Engine::Log::Once("modal:" + path, "no window template " + path + ": the window is not opened");
        return nullptr;
    }
    // Destroy before building: Open() creates the new window under the same tag, and a later sweep
    // would take it too.
    UpdateModalsState();
    _queue.push_back(modal);
    // A new message starts without text. Otherwise Open() would give it the key of the message
    // before it.
    if (modal == Modals::MessageWindow)
        _messageKey.clear();
    return Open();
}

// The tab goes into the session before the window is created, so it is already there when the
// window is built. The territory and animal overloads below follow the same order.
Engine::GameObject* ModalController::OpenModal(Modals modal, ShopTabs tab)
{
    if (_gameSession)
        _gameSession->CurrentShopTab = tab;
    return OpenModal(modal);
}

Engine::GameObject* ModalController::OpenModal(Modals modal,
                                               std::shared_ptr<Model::Data::TerritoryData> territoryData)
{
    if (_gameSession)
        _gameSession->SelectedTerritory = std::move(territoryData);
    return OpenModal(modal);
}

Engine::GameObject* ModalController::OpenModal(Modals modal, std::shared_ptr<Model::Data::AnimalData> data)
{
    if (_gameSession)
        _gameSession->SelectedAnimal = std::move(data);
    return OpenModal(modal);
}

// The key is stored only after the window exists, because the inner OpenModal() clears _messageKey
// for a message window. The first text is therefore set here, and Open() uses the stored key only
// on a rebuild.
Engine::GameObject* ModalController::OpenModal(Modals modal, const std::string& key)
{
    Engine::GameObject* window = OpenModal(modal);
    if (!window)
        return nullptr;
    if (auto* message = window->GetComponent<MessageWindow>())
    {
        message->SetText(key);
        _messageKey = key;
    }
    return window;
}

void ModalController::OpenShopWindow()
{
    OpenModal(Modals::ShopWindow);
}

void ModalController::TestOpen()
{
    OpenModal(Modals::DailyWindow);
}

// Needs a non-empty _queue, since it reads back(); its callers push first or check for empty. It
// never changes the list, so it serves both for a new window and for rebuilding an old one.
Engine::GameObject* ModalController::Open()
{
    if (_block)
        _block->SetActive(true);
    InterfaceState::Of(GetGameObject()->GetWorld()).Modal = true;
    if (_background)
        _background->SetActive(true);
    if (_backgroundTransition)
    {
        // The opposite trigger is cleared first, so a hide request still pending from an earlier
        // close does not compete with this show.
        _backgroundTransition->ResetTrigger(_hideKey);
        _backgroundTransition->SetTrigger(_showKey);
    }
    Modals kind = _queue.back();
    Engine::GameObject* window =
        WindowUtils::CreateWindow(GetGameObject()->GetWorld(), WindowUtils::TemplatePath(ModalsName(kind)));
    if (window && kind == Modals::MessageWindow && !_messageKey.empty())
        if (auto* message = window->GetComponent<MessageWindow>())
            message->SetText(_messageKey);
    return window;
}

// Asks the World and not _queue, so the answer can differ from whether a kind is listed.
bool ModalController::HasOpenedWindow() const
{
    return GetGameObject()->GetWorld().FindWithTag(WindowUtils::WindowTag) != nullptr;
}

void ModalController::CloseCurrentWindow()
{
    Model::Models::FarmModel* farm = CurrentFarm();
    // With no farm there is no gate, and the window may close.
    if (farm && !farm->TutorialCompleted())
        return;
    Engine::World& world = GetGameObject()->GetWorld();
    Engine::GameObject* window = world.FindWithTag(WindowUtils::WindowTag);
    if (!window)
        return;
    // A BasicWindow gets to run its own closing code; any other tagged object is just destroyed.
    if (auto* basic = window->GetComponent<BasicWindow>())
        basic->CloseWithoutAnimation();
    else
        world.Destroy(window);
}

// Only starts the visual part: the list and the Modal flag stay as they are. The block raised here
// is lowered by the OnFinished handler connected in Awake().
void ModalController::CloseWithAnimation()
{
    if (_block)
        _block->SetActive(true);
    if (_backgroundTransition)
    {
        _backgroundTransition->ResetTrigger(_showKey);
        _backgroundTransition->SetTrigger(_hideKey);
    }
}

void ModalController::CloseModals()
{
    Engine::World& world = GetGameObject()->GetWorld();
    // Done without looking at the list, because the sweep inside ClearQueue() is skipped when
    // nothing is listed.
    for (Engine::GameObject* window : world.FindGameObjectsWithTag(WindowUtils::WindowTag))
        world.Destroy(window);
    // The list must be emptied before HideBackground(), which returns at once while any kind is
    // listed.
    ClearQueue();
    HideBackground();
}

void ModalController::RemoveModalFromList(Modals modal)
{
    // Searches from the bottom of the stack. With Shop, Message, Shop listed, removing Shop leaves
    // Message, Shop, and a shop window is rebuilt on top.
    auto entry = std::find(_queue.begin(), _queue.end(), modal);
    if (entry != _queue.end())
        _queue.erase(entry);
    // The key is kept while a message window is still listed below, since Open() needs it to
    // restore the text.
    if (std::find(_queue.begin(), _queue.end(), Modals::MessageWindow) == _queue.end())
        _messageKey.clear();
    if (_queue.empty())
    {
        HideBackground();
        return;
    }
    UpdateModalsState();
    Open();
    // Open() has just raised the block; going back lowers it at once and does not wait for the
    // backdrop to finish.
    HideBlock();
}

void ModalController::ClearQueue()
{
    // Must come before clear(), because the sweep does nothing on an empty list.
    UpdateModalsState();
    _queue.clear();
    _messageKey.clear();
}

// Takes nothing off the list: with Shop, Daily listed it rebuilds Daily. To go back a step, the
// closed kind has to be removed first.
void ModalController::OpenPreviousWindow()
{
    if (_queue.empty())
        return;
    UpdateModalsState();
    Open();
}

void ModalController::HideBackground()
{
    if (!_queue.empty())
        return;
    InterfaceState::Of(GetGameObject()->GetWorld()).Modal = false;
    if (_backgroundTransition)
        _backgroundTransition->ResetTrigger(_hideKey);
    if (_background)
        _background->SetActive(false);
    if (_block)
        _block->SetActive(false);
}

void ModalController::HideBlock()
{
    if (_block)
        _block->SetActive(false);
}

bool ModalController::BlockShown() const
{
    return _block && _block->ActiveSelf();
}

bool ModalController::BackgroundShown() const
{
    return _background && _background->ActiveSelf();
}

} // namespace Orvelle::UI::Windows
