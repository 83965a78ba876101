/*
 * Takes the active farm's chapter award from a button and, at one particular chapter, opens the
 * chicken farm.
 */
#include "game/UI/Windows/Progress/FarmProgressWindow.h"
#include "game/Utils/Cameras/InterfaceState.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/Model/GameSession.h"
#include "game/UI/Windows/Progress/ProgressAwards.h"
#include "game/Utils/Cameras/CameraController.h"

namespace Orvelle::UI::Windows::Progress
{

void FarmProgressWindow::TakeProgressAward()
{
    Model::GameSession* session = Model::GameSession::Find(GetGameObject()->GetWorld());
    CloseWithoutAnimation();
    // Cleared before the farm check, so the flag does not stay set when there is no session or
    // farm.
    Utils::Cameras::InterfaceState::Of(GetGameObject()->GetWorld()).ProgressAnimation = false;
    Model::Models::FarmModel* farm = session ? session->Farm(session->ActiveFarm()) : nullptr;
    if (!farm)
        return;
    farm->TakePartAward();
    // The test for a part below 1 keeps a chicken farm that is already open from being set back.
    if (farm->Part.Value() == ProgressAwards::ChickenPart && session->ChickenFarm().Part.Value() < 1)
        session->ChickenFarm().Part.SetValue(1);
}

} // namespace Orvelle::UI::Windows::Progress
