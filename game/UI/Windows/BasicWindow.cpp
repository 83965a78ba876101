/*
 * Takes a window from creation to destruction: Awake finds the controller and listens for the end
 * of the closing transition, Start hands over to the subclass, and the closing methods differ in
 * what they tell the controller before the window's object is destroyed. SetLayout has to supply
 * the transition before Awake runs, because the listener is connected only there.
 */
#include "game/UI/Windows/BasicWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/system/Log.h"
#include "engine/ui/Text.h"
#include "game/Components/FarmSceneContext.h"
#include "game/UI/Windows/ModalController.h"
#include "game/UI/Windows/TransitionController.h"

namespace Orvelle::UI::Windows
{

void BasicWindow::SetLayout(Modals type, Engine::Text* header, TransitionController* transition)
{
    _type = type;
    _header = header;
    _transition = transition;
}

void BasicWindow::Awake()
{
    CloseKey = TransitionController::StringToHash(TransitionController::HideName);
    // Found at creation, so a window closed before its first frame still leaves the list right.
    _controller = Components::FarmSceneContext::Of(GetGameObject()->GetWorld()).Modals();
    if (!_controller)
        Engine::Log::Once("window:no-controller",
                          "a window was created in a scene without a ModalController");
    if (_transition)
        _transitionFinished = _transition->OnFinished().Connect(
            [this](int trigger)
            {
                // Other transitions of the window finish through the same signal and must not
                // close it.
                if (trigger == CloseKey)
                    OnCloseWindow();
            });
}

void BasicWindow::Start()
{
    Initialize();
}

void BasicWindow::CloseWindow()
{
    if (_controller)
        _controller->CloseWithAnimation();
    // With a transition the window lives on until the finished signal arrives; without one there
    // is nothing to wait for.
    if (_transition)
        _transition->SetTrigger(CloseKey);
    else
        OnCloseWindow();
}

void BasicWindow::OnCloseWindow()
{
    if (_controller)
    {
        // CloseWithoutAnimation leaves this call out, and so keeps the rest of the queue.
        _controller->ClearQueue();
        _controller->RemoveModalFromList(_type);
    }
    GetGameObject()->GetWorld().Destroy(GetGameObject());
}

void BasicWindow::HideWindow()
{
    GetGameObject()->GetWorld().Destroy(GetGameObject());
}

void BasicWindow::CloseWithoutAnimation()
{
    if (_controller)
        _controller->RemoveModalFromList(_type);
    GetGameObject()->GetWorld().Destroy(GetGameObject());
}

} // namespace Orvelle::UI::Windows
