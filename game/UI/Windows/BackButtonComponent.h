// The phone's back key (Escape on a desktop): closes the window on screen, or asks whether to leave the
// game when no window is open.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Orvelle::UI::Windows
{

class ModalController;

class BackButtonComponent : public Engine::Component
{
protected:
    void Update() override;

private:
    Engine::Ref<ModalController> _controller;
};

} // namespace Orvelle::UI::Windows
