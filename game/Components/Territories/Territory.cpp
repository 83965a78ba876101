/*
 * Turns pointer clicks into the kind's own OnTap and runs the guide arrow. One cooldown serves the
 * arrow twice: it sets how long the overlay stays and blocks a new showing until it has run out.
 * ShowArrow restarts it, and Update polls it to hide the overlay.
 */
#include "game/Components/Territories/Territory.h"

#include "game/Model/Models/FarmModel.h"
#include "game/UI/Windows/ModalController.h"
#include "game/Utils/Cameras/InterfaceState.h"
#include "game/Utils/Utility.h"

namespace Orvelle::Components::Territories
{

using Utils::Cameras::InterfaceState;

Territory::Territory(Model::Data::TerritoriesType type, ArrowSettings arrow)
    : Type(type), _arrowCanvas(arrow.canvas), _arrowCooldown(arrow.cooldown),
      _arrowId(Utils::Utility::GetRandomString(10))
{
}

Territory::~Territory() = default;

void Territory::Subscribe(std::shared_ptr<Model::Data::TerritoryData> data)
{
    Data = std::move(data);
}

void Territory::UpdateBorders(bool, bool, bool, bool) {}

UI::Windows::ModalController* Territory::ModalControllerComponent() const
{
    return _field.modalController.Get();
}

void Territory::OnPointerClick(Engine::PointerEventData&)
{
    OnTap();
}

bool Territory::TapAllowed() const
{
    return !InterfaceState::Of(GetGameObject()->GetWorld()).Moving && _field.farmModel &&
           _field.farmModel->TutorialCompleted();
}

void Territory::ShowArrow()
{
    // A request made while the cooldown runs is dropped; it neither waits nor extends the showing.
    if (!_arrowCooldown.IsReady())
        return;
    _arrowCooldown.Reset();
    if (auto* canvas = _arrowCanvas.Get())
        canvas->SetActive(true);
}

void Territory::HideArrow()
{
    if (auto* canvas = _arrowCanvas.Get())
        canvas->SetActive(false);
}

bool Territory::ArrowShown() const
{
    auto* canvas = _arrowCanvas.Get();
    return canvas && canvas->ActiveSelf();
}

void Territory::Update()
{
    // An open window hides the arrow early, but the cooldown runs on, so the arrow cannot return
    // before it ends.
    if (ArrowShown() && (_arrowCooldown.IsReady() || InterfaceState::Of(GetGameObject()->GetWorld()).Modal))
        HideArrow();
}

void Territory::OnDestroy()
{
    Trash.Dispose();
}

} // namespace Orvelle::Components::Territories
