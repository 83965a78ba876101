/*
 * Builds one counter object per farm once the session is loaded and hands out their counts
 * afterwards. Start registers EnsureCounters with the session's WhenLoaded, and GeneralCount calls
 * it too, so whichever comes first after loading does the building. SetGameSession has to come
 * before either, since without a session nothing is built.
 */
#include "game/Components/Session/Notifications/NotificationComponent.h"

#include "game/Model/Definitions/DefsFacade.h"
#include "game/Model/GameSession.h"

namespace Orvelle::Components::Session::Notifications
{

using Model::FarmType;

void NotificationComponent::SetGameSession(Model::GameSession* session)
{
    _gameSession = session;
}

void NotificationComponent::Start()
{
    if (Model::GameSession* session = _gameSession.Get())
        session->WhenLoaded(*this, [this] { EnsureCounters(); });
}

void NotificationComponent::EnsureCounters()
{
    // SheepFarm is assigned first and stands for all three here, so repeated calls keep the
    // existing counters and the pointers GeneralCount gave out still point into them.
    if (SheepFarm)
        return;
    Model::GameSession* session = _gameSession.Get();
    if (!session || !session->IsLoad())
        return;
    const auto& defs = Model::Definitions::DefsFacade::I();
    SheepFarm = std::make_unique<FarmNotifications>(session->SheepFarm(), defs.FarmParts(FarmType::Sheep));
    ChickenFarm =
        std::make_unique<FarmNotifications>(session->ChickenFarm(), defs.FarmParts(FarmType::Chicken));
    CowFarm = std::make_unique<FarmNotifications>(session->CowFarm(), defs.FarmParts(FarmType::Cow));
    CalculcateRepositoryNotifications();
}

void NotificationComponent::CalculcateRepositoryNotifications()
{
    // A tick that comes before the counters exist does nothing.
    if (!SheepFarm || !ChickenFarm || !CowFarm)
        return;
    SheepFarm->CalculateRepositoryNotification();
    ChickenFarm->CalculateRepositoryNotification();
    CowFarm->CalculateRepositoryNotification();
}

Model::Data::Properties::IntProperty* NotificationComponent::GeneralCount(FarmType farm)
{
    // A badge may ask before this component has started.
    EnsureCounters();
    FarmNotifications* counts = nullptr;
    switch (farm)
    {
    case FarmType::Sheep:
        counts = SheepFarm.get();
        break;
    case FarmType::Chicken:
        counts = ChickenFarm.get();
        break;
    case FarmType::Cow:
        counts = CowFarm.get();
        break;
    }
    // Null until the session has loaded. Otherwise the property belongs to this component's
    // counters, so the caller must not delete it.
    return counts ? &counts->GeneralCount : nullptr;
}

void NotificationComponent::OnDestroy()
{
    for (auto* counts : {SheepFarm.get(), ChickenFarm.get(), CowFarm.get()})
        if (counts)
            counts->Dispose();
}

} // namespace Orvelle::Components::Session::Notifications
