#include "game/UI/Windows/ShowWindowController.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/Components/FarmSceneContext.h"
#include "game/Model/GameSession.h"
#include "game/UI/Windows/ModalController.h"
#include "game/Utils/Cameras/InterfaceState.h"

namespace Orvelle::UI::Windows
{

using Utils::Cameras::InterfaceState;

void ShowWindowController::Start()
{
    Engine::World& world = GetGameObject()->GetWorld();
    _controller = Components::FarmSceneContext::Of(world).Modals();
    _gameSession = Model::GameSession::Find(world);
    if (_gameSession)
        _farmModel = _gameSession->Farm(_gameSession->ActiveFarm());
}

bool ShowWindowController::ScreenBusy() const
{
    const InterfaceState& screen = InterfaceState::Of(GetGameObject()->GetWorld());
    return screen.Tutorial || screen.Modal || screen.ProgressAnimation;
}

void ShowWindowController::Update()
{
    if (_show || !_gameSession || !_gameSession->IsLoad() || ScreenBusy())
        return;
    // The farm scene may have started before the loaded session replaced the models.
    _farmModel = _gameSession->Farm(_gameSession->ActiveFarm());
    const Model::Models::UserModel& user = _gameSession->User();
    if (!user.TakenDailyAward && _gameSession->ActiveFarm() == Model::FarmType::Sheep &&
        _gameSession->SheepFarm().Part.Value() >= 4)
        StartRoutine(OpenWithDelay(Modals::DailyWindow));
    else if (_farmModel && !_farmModel->TakenPartAward() && _farmModel->Part.Value() >= 2)
        StartRoutine(OpenWithDelay(Modals::FarmProgressWindow));
}

Engine::Routine ShowWindowController::OpenWithDelay(Modals kind)
{
    _show = true;
    co_await Engine::Wait(_delay);
    // A tutorial or a window that came up meanwhile keeps the screen: the test runs again once it is free.
    if (_controller && !ScreenBusy())
        _controller->OpenModal(kind);
    _show = false;
}

} // namespace Orvelle::UI::Windows
