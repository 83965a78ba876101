/*
 * Works out whether a farm regrows as much grass and water as its animals need. Each
 * CalculateBalance call looks the model up through CurrentModel, sums the territories, then the
 * animals, and compares the two pairs of totals at the end. The totals stay in the fields, so
 * HasGrassRecovery and HasWaterRecovery answer for the last call, not for the farm as it is now.
 */
#include "game/Components/Session/Economy/FarmBalance.h"

#include "game/Model/Definitions/DefsFacade.h"
#include "game/Model/GameSession.h"
#include "game/Model/Models/FarmModel.h"

namespace Orvelle::Components::Session
{

using Model::Data::TerritoriesType;
using Model::Definitions::DefsFacade;

FarmBalance::FarmBalance(Model::GameSession* gameSession, Model::FarmType farmType)
    : _gameSession(gameSession), _farmType(farmType)
{
}

FarmBalance::FarmBalance(Model::Models::FarmModel& farmModel)
    : _farmType(farmModel.Type), _farmModel(&farmModel)
{
}

Model::Models::FarmModel* FarmBalance::CurrentModel() const
{
    // Always the session's current model: a loaded game replaces the models, and a held one would be gone.
    return _gameSession ? _gameSession->Farm(_farmType) : _farmModel;
}

void FarmBalance::CalculateBalance()
{
    // Cleared before the model is looked up, so a missing farm ends with zero totals and no flag
    // raised.
    _waterConsumption = 0.0f;
    _grassConsumption = 0.0f;
    _waterRecovery = 0.0f;
    _grassRecovery = 0.0f;
    Alarm.SetValue(false);
    NotEnoughtGrass.SetValue(false);
    NotEnoughtWater.SetValue(false);

    const Model::Models::FarmModel* farm = CurrentModel();
    if (!farm)
        return;
    const DefsFacade& defs = DefsFacade::I();

    for (const auto& territory : farm->TerritoriesInPlace())
    {
        const TerritoriesType type = territory->Type();
        if (type != TerritoriesType::Grass && type != TerritoriesType::Water)
            continue;
        const int level = territory->Level.Value();
        // A pond of level 0 is still being dug: it regrows nothing.
        if (type == TerritoriesType::Water && level < 1)
            continue;
        // Grass and water share one definitions row per level. A level without a row adds nothing.
        const auto* row = defs.PartRow(_farmType, level);
        if (!row)
            continue;
        if (type == TerritoriesType::Water)
            _waterRecovery += static_cast<float>(row->Territory.Regeneration);
        else
            _grassRecovery += static_cast<float>(row->Territory.Regeneration);
    }

    // Every animal counts, wherever it stands, the diamond breed included.
    for (const auto& animal : farm->AnimalsInPlace())
    {
        const auto* breed = defs.Animal(_farmType, animal->Type());
        if (!breed)
            continue;
        _waterConsumption += static_cast<float>(breed->Drinking);
        _grassConsumption += static_cast<float>(breed->Eating);
    }

    // Strictly less: needs of 6 against a regrowth of 6 are covered, against 5 they are short. An
    // empty farm compares 0 with 0 and raises nothing.
    const bool grassShort = _grassRecovery < _grassConsumption;
    const bool waterShort = _waterRecovery < _waterConsumption;
    if (grassShort)
        NotEnoughtGrass.SetValue(true);
    if (waterShort)
        NotEnoughtWater.SetValue(true);
    // Set last, so a subscriber of Alarm already finds both detailed flags settled.
    Alarm.SetValue(grassShort || waterShort);
}

} // namespace Orvelle::Components::Session
