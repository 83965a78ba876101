/*
 * Polls the back key every frame and turns a press into a single call on the scene's
 * ModalController.
 */
#include "game/UI/Windows/BackButtonComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/Components/FarmSceneContext.h"
#include "game/UI/Windows/ModalController.h"

namespace Orvelle::UI::Windows
{

void BackButtonComponent::Update()
{
    if (!Engine::Input::BackKeyDown())
        return;
    // Looked up on the first press and kept; while none is found, each press looks again.
    if (!_controller)
        _controller = Components::FarmSceneContext::Of(GetGameObject()->GetWorld()).Modals();
    if (!_controller)
        return;
    if (_controller->HasOpenedWindow())
        _controller->CloseCurrentWindow();
    else
        _controller->OpenModal(Modals::CloseGameWindow);
}

} // namespace Orvelle::UI::Windows
