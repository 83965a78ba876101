/*
 * Stores the collaborators that the scene's builder passes in and hands them to bars and windows.
 * The collector is the exception: it is looked up through the session on each call, so nothing is
 * cached that could go stale.
 */
#include "game/UI/Bars/HudServices.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/Components/Animals/AnimalSpawner.h"
#include "game/Components/Animations/MoneyAnimation.h"
#include "game/Components/Resources/FlyingResourcesSpawner.h"
#include "game/Components/Session/Economy/CheckTaskComponent.h"
#include "game/Components/Session/Economy/CollectorComponent.h"
#include "game/Model/GameSession.h"
#include "game/UI/Windows/ModalController.h"

namespace Orvelle::UI::Bars
{

void HudServices::Set(const Settings& settings)
{
    // Each field is overwritten, so a collaborator left out of the settings becomes null even if
    // an earlier call had set it.
    _modals = settings.modals;
    _tasks = settings.tasks;
    _spawner = settings.spawner;
    _flights = settings.flights;
    _moneyAnimation = settings.moneyAnimation;
}

Components::Session::CollectorComponent* HudServices::Collector() const
{
    Model::GameSession* session = Model::GameSession::Find(GetGameObject()->GetWorld());
    return session ? session->GetGameObject()->GetComponent<Components::Session::CollectorComponent>()
                   : nullptr;
}

HudServices* HudServices::Of(Engine::World& world)
{
    return world.FindObjectOfType<HudServices>();
}

} // namespace Orvelle::UI::Bars
