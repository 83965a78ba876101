// Bought land without a use yet: fenced towards forests and the edge; a tap offers the uses or, while a
// chosen use is being built, to finish it at once.
#pragma once

#include "game/Components/Territories/Borders.h"
#include "game/Components/Territories/Territory.h"

namespace Orvelle::Components::Territories
{

class NotPurchasedTerritory : public Territory
{
public:
    struct Settings
    {
        Borders borders;
        ArrowSettings arrow;
    };

    NotPurchasedTerritory() : NotPurchasedTerritory(Settings{}) {}
    explicit NotPurchasedTerritory(Settings settings)
        : Territory(Model::Data::TerritoriesType::NotPurchased, settings.arrow), _borders(settings.borders)
    {
    }

    void OnTap() override;
    void UpdateBorders(bool top, bool left, bool right, bool bottom) override
    {
        _borders.Show(top, left, right, bottom);
    }

private:
    Borders _borders;
};

} // namespace Orvelle::Components::Territories
