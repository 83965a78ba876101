// One farm's badge count: 1 for a collector that is not running, 1 for the cave's diamond animal waiting
// (from chapter 3), 1 for a full repository. The count follows the farm's values from the moment it is made
// and keeps its last value while the farm is closed (chapter 0) or still in its first tutorial.
#pragma once

#include "game/Model/Data/Properties/IntProperty.h"
#include "game/Model/Definitions/Settings/FarmPartSettings.h"
#include "game/Utils/Disposables/CompositeDisposable.h"

#include <vector>

namespace Orvelle::Model::Models
{
class FarmModel;
}

namespace Orvelle::Components::Session::Notifications
{

class FarmNotifications
{
public:
    // The cave's animal counts from this chapter on.
    static constexpr int DiamondAnimalPart = 3;

    // Subscribes to the farm's collector time and cave wait (each read at once); the farm outlives this.
    FarmNotifications(Model::Models::FarmModel& farmModel,
                      std::vector<Model::Definitions::Settings::FarmPartSettings> partSettings);
    ~FarmNotifications() { Dispose(); }
    FarmNotifications(const FarmNotifications&) = delete;
    FarmNotifications& operator=(const FarmNotifications&) = delete;

    // Recomputes the repository flag: set while any repository holds as much as its level allows.
    void CalculateRepositoryNotification();
    void Dispose() { _trash.Dispose(); }

    Model::Data::Properties::IntProperty GeneralCount;

private:
    void Recount();

    Model::Models::FarmModel* _farmModel;
    std::vector<Model::Definitions::Settings::FarmPartSettings> _partSettings;
    Utils::Disposables::CompositeDisposable _trash;
    int _collector = 0;
    int _diamondAnimal = 0;
    int _repositories = 0;
};

} // namespace Orvelle::Components::Session::Notifications
