// A control that reminds the player of the balance, once the farm's first tutorial is over.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/UI/Hints/HintsController.h"

namespace Orvelle::Model::Models
{
class FarmModel;
}

namespace Orvelle::UI::Hints
{

class ShowHintsComponent : public Engine::Component
{
public:
    void SetHintsController(HintsController* controller) { _hitsController = controller; }
    // The farm to test; without one the current farm of the session is taken at start.
    void SetFarmModel(Model::Models::FarmModel* farm) { _farmModel = farm; }

    void ShowHint();

protected:
    void Start() override;

private:
    Engine::Ref<HintsController> _hitsController;
    Model::Models::FarmModel* _farmModel = nullptr;
};

} // namespace Orvelle::UI::Hints
