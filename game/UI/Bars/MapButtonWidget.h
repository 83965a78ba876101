// The map button on the top bar: shows the farms panel of the profile. Its badge counts what waits on the
// two farms not on screen.
#pragma once

#include "engine/core/Ref.h"
#include "game/UI/Bars/HudWidget.h"

namespace Orvelle::Engine
{
class Button;
}

namespace Orvelle::UI::Bars
{

class ProfileWidget;

class MapButtonWidget : public HudWidget
{
public:
    void SetLayout(ProfileWidget* profile, Engine::Button* button);
    void OpenProfile();
    // The next farm in the cycle sheep, chicken, cow, without any test, save or advertisement.
    void OpenNextFarm();

protected:
    void Bind(Model::GameSession&) override {}

private:
    Engine::Ref<ProfileWidget> _profile;
};

} // namespace Orvelle::UI::Bars
