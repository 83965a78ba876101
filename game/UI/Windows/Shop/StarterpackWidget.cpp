/*
 * Bind tests both conditions once, without subscribing to either, so a later change shows at the
 * next Bind.
 */
#include "game/UI/Windows/Shop/StarterpackWidget.h"

#include "engine/core/GameObject.h"
#include "game/Model/GameSession.h"

namespace Orvelle::UI::Windows::Widgets
{

void StarterpackWidget::Bind(Model::GameSession& session)
{
    GetGameObject()->SetActive(!session.User().Starterpack && session.SheepFarm().Part.Value() >= FromPart);
}

} // namespace Orvelle::UI::Windows::Widgets
