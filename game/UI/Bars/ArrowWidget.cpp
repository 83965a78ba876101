/*
 * Shows and hides a guide arrow under one cooldown: ShowArrow starts the period, and Update takes
 * the arrow away when it ends or a modal state begins.
 */
#include "game/UI/Bars/ArrowWidget.h"
#include "game/Utils/Cameras/InterfaceState.h"

#include "engine/core/GameObject.h"
#include "game/Utils/Cameras/CameraController.h"
#include "game/Utils/Utility.h"

namespace Orvelle::UI::Bars
{

ArrowWidget::ArrowWidget() : _arrowId(Utils::Utility::GetRandomString(10)) {}

void ArrowWidget::SetArrow(Engine::GameObject* arrow, float period)
{
    _arrow = arrow;
    _arrowCooldown.SetValue(period);
    if (_arrow)
        _arrow->SetActive(false);
}

void ArrowWidget::ShowArrow()
{
    // A call during a running period neither restarts nor lengthens it, even when the arrow was
    // hidden early, because HideArrow leaves the cooldown alone.
    if (!_arrowCooldown.IsReady())
        return;
    _arrowCooldown.Reset();
    if (_arrow)
        _arrow->SetActive(true);
}

void ArrowWidget::HideArrow()
{
    if (_arrow)
        _arrow->SetActive(false);
}

bool ArrowWidget::ArrowShown() const
{
    return _arrow && _arrow->ActiveSelf();
}

void ArrowWidget::Update()
{
    if (ArrowShown() &&
        (_arrowCooldown.IsReady() || Utils::Cameras::InterfaceState::Of(GetGameObject()->GetWorld()).Modal))
        HideArrow();
}

} // namespace Orvelle::UI::Bars
