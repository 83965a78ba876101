// The base of every modal window: its kind, its title, its own transition controller (whose "hide" trigger
// plays the closing transition) and the scene's ModalController, found when the window starts. Subclasses
// initialise themselves in Initialize(), after the controller was found.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedConnection.h"
#include "engine/core/Signal.h"
#include "game/UI/Windows/Modals.h"

namespace Orvelle::Engine
{
class Text;
}

namespace Orvelle::UI::Windows
{

class ModalController;
class TransitionController;

class BasicWindow : public Engine::Component
{
public:
    // Template data: the window's kind, its title text and its transition controller.
    void SetLayout(Modals type, Engine::Text* header, TransitionController* transition);
    Modals Type() const { return _type; }
    ModalController* Controller() const { return _controller.Get(); }

    // Bound to the window's close controls: the backdrop and the window play their closing transitions;
    // at the end OnCloseWindow runs.
    void CloseWindow();
    // Ends every listed window (the list is emptied, the backdrop hidden) and destroys this one. Runs at the
    // end of the closing transition; windows that finish their work call it directly.
    void OnCloseWindow();
    // Destroys this window only: its kind stays listed, so the back path brings it back.
    void HideWindow();
    // Takes this window's kind off the list (the one below is rebuilt) and destroys this window.
    void CloseWithoutAnimation();

protected:
    void Awake() override;
    void Start() override;
    virtual void Initialize() {}

    Engine::Ref<Engine::Text> _header;
    Engine::Ref<TransitionController> _transition;
    int CloseKey = 0;
    Modals _type = Modals::MessageWindow;
    Engine::Ref<ModalController> _controller;

private:
    Engine::ScopedConnection _transitionFinished;
};

} // namespace Orvelle::UI::Windows
