/*
 * Passes a balance reminder to the hints controller when a farm is known and its tutorial is
 * completed; otherwise the call does nothing.
 */
#include "game/UI/Hints/ShowHintsComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/Model/GameSession.h"
#include "game/UI/Hints/HintsController.h"

namespace Orvelle::UI::Hints
{

void ShowHintsComponent::Start()
{
    // A farm set beforehand is kept. Without a session the pointer stays null.
    if (!_farmModel)
        if (Model::GameSession* session = Model::GameSession::Find(GetGameObject()->GetWorld()))
            _farmModel = session->Farm(session->ActiveFarm());
}

void ShowHintsComponent::ShowHint()
{
    if (_hitsController && _farmModel && _farmModel->TutorialCompleted())
        _hitsController->ShowHint("remainderBalance");
}

} // namespace Orvelle::UI::Hints
