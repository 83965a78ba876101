/*
 * Opens the profile's farms panel on a click, and can also step straight to the next farm's scene.
 */
#include "game/UI/Bars/MapButtonWidget.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/Model/GameSession.h"
#include "game/UI/Bars/ProfileWidget.h"

#include <string>

namespace Orvelle::UI::Bars
{

void MapButtonWidget::SetLayout(ProfileWidget* profile, Engine::Button* button)
{
    _profile = profile;
    if (button)
        button->OnClick().Connect([this] { OpenProfile(); });
}

void MapButtonWidget::OpenProfile()
{
    if (_profile)
        _profile->ShowPanel();
}

void MapButtonWidget::OpenNextFarm()
{
    Model::GameSession* session = Session();
    if (!session)
        return;
    // The remainder wraps the cycle: farm 1 leads to 2, and farm 2 to (2 + 1) % 3 = 0.
    const auto next = static_cast<Model::FarmType>((static_cast<int>(session->ActiveFarm()) + 1) % 3);
    // Set before the scene loads, since bars choose their farm by ActiveFarm when they bind.
    session->SetActiveFarm(next);
    GetGameObject()->GetWorld().LoadScene(std::string(Model::FarmTypeName(next)) + "Farm");
}

} // namespace Orvelle::UI::Bars
