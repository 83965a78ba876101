// The starter pack's badge on the diamond tab: shown from the sheep farm's fourth chapter until the player
// has bought a pack of at least 750 diamonds.
#pragma once

#include "game/UI/Bars/HudWidget.h"

namespace Orvelle::UI::Windows::Widgets
{

class StarterpackWidget : public Bars::HudWidget
{
public:
    static constexpr int FromPart = 4;

protected:
    void Bind(Model::GameSession& session) override;
};

} // namespace Orvelle::UI::Windows::Widgets
