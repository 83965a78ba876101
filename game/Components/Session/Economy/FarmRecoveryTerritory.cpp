#include "game/Components/Session/Economy/FarmRecoveryTerritory.h"

#include "game/Model/Definitions/DefsFacade.h"
#include "game/Model/GameSession.h"

#include <algorithm>

namespace Orvelle::Components::Session
{

using Model::Data::TerritoriesType;
using Model::Data::TerritoryData;

FarmRecoveryTerritory::FarmRecoveryTerritory(Model::GameSession* gameSession, Model::FarmType farmType)
    : _gameSession(gameSession), _farmType(farmType)
{
}

FarmRecoveryTerritory::FarmRecoveryTerritory(Model::Models::FarmModel& farmModel)
    : _farmType(farmModel.Type), _farmModel(&farmModel)
{
}

void FarmRecoveryTerritory::RecoveryTerritories()
{
    Model::Models::FarmModel* farm = _gameSession ? _gameSession->Farm(_farmType) : _farmModel;
    if (!farm)
        return;
    const auto& defs = Model::Definitions::DefsFacade::I();
    // Whoever watches a volume may change the farm's list: walk a copy, in storage kept from the last second.
    const auto& territories = farm->TerritoriesInPlace();
    _walk.assign(territories.begin(), territories.end());
    for (const auto& territory : _walk)
    {
        if (territory->Type() != TerritoriesType::Grass && territory->Type() != TerritoriesType::Water)
            continue;
        const int volume = territory->Volume.Value();
        if (volume >= TerritoryData::FullVolume)
            continue;
        const auto* row = defs.PartRow(_farmType, territory->Level.Value());
        if (!row)
            continue; // a level the definitions do not know does not regrow
        territory->Volume.SetValue(
            std::clamp(volume + row->Territory.Regeneration, 0, TerritoryData::FullVolume));
    }
    _walk.clear();
}

} // namespace Orvelle::Components::Session
