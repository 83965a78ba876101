/*
 * Keeps three flags of 0 or 1 for one farm and publishes their sum as the badge count.
 * Subscriptions update the collector and diamond animal flags, CalculateRepositoryNotification
 * updates the repository flag when called, and each path ends in Recount.
 */
#include "game/Components/Session/Notifications/FarmNotifications.h"

#include "game/Model/Data/TerritoryData.h"
#include "game/Model/Models/FarmModel.h"

namespace Orvelle::Components::Session::Notifications
{

using Model::Data::TerritoriesType;

FarmNotifications::FarmNotifications(Model::Models::FarmModel& farmModel,
                                     std::vector<Model::Definitions::Settings::FarmPartSettings> partSettings)
    : _farmModel(&farmModel), _partSettings(std::move(partSettings))
{
    // The handlers capture this, so their subscriptions are kept in _trash, which the destructor
    // disposes.
    _trash.Retain(farmModel.Collector.SubscribeAndInvoke(
        [this](const int& value, const int&)
        {
            _collector = value <= 0 ? 1 : 0;
            Recount();
        }));
    _trash.Retain(farmModel.DiamondAnimalTime.SubscribeAndInvoke(
        [this](const int& value, const int&)
        {
            _diamondAnimal = value <= 0 && _farmModel->Part.Value() >= DiamondAnimalPart ? 1 : 0;
            Recount();
        }));
}

void FarmNotifications::CalculateRepositoryNotification()
{
    int full = 0;
    for (const auto& territory : _farmModel->TerritoriesInPlace())
    {
        if (territory->Type() != TerritoriesType::Repository)
            continue;
        const int level = territory->Level.Value();
        // Levels count from 1 and the settings from 0, so level 3 reads entry 2; a level without
        // an entry is skipped.
        if (level < 1 || static_cast<size_t>(level) > _partSettings.size())
            continue;
        const int max = _partSettings[static_cast<size_t>(level - 1)].Territory.MaxRepositoryVolume;
        if (max > 0 && territory->Volume.Value() >= max)
            full = 1;
    }
    _repositories = full;
    Recount();
}

void FarmNotifications::Recount()
{
    // A closed farm or one still in its first tutorial shows no new count.
    if (_farmModel->Part.Value() == 0 || !_farmModel->TutorialCompleted())
        return;
    // The flags keep changing while the guard above returns early, so the first Recount after it
    // passes uses their current values.
    GeneralCount.SetValue(_diamondAnimal + _repositories + _collector);
}

} // namespace Orvelle::Components::Session::Notifications
