// The collectors' house: a tap opens the collector improvement window; a new collector level plays the
// house's improvement reaction.
#pragma once

#include "engine/core/Signal.h"
#include "game/Components/Territories/Territory.h"

namespace Orvelle::Components::Territories
{

class HouseTerritory : public Territory
{
public:
    HouseTerritory() : HouseTerritory(ArrowSettings()) {}
    explicit HouseTerritory(ArrowSettings arrow) : Territory(Model::Data::TerritoriesType::House, arrow) {}

    void OnTap() override;
    void Subscribe(std::shared_ptr<Model::Data::TerritoryData> data) override;

    // Bound by the template; raised when the farm's collector level changes.
    Engine::Signal<>& OnImprovement() { return _onImprovement; }

private:
    Engine::Signal<> _onImprovement;
};

} // namespace Orvelle::Components::Territories
