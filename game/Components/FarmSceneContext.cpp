/*
 * Holds one Ref for each kind of scene part, filled by the parts themselves and read by the
 * others. The type of the pointer passed to Enter picks the entry, and each overload hands over to
 * Keep, which applies the same rule to all. Readers may come before a part has woken or after it
 * is gone, so they must expect a null pointer.
 */
#include "game/Components/FarmSceneContext.h"

#include "game/Components/Animals/AnimalSpawner.h"
#include "game/Components/Resources/FlyingResourcesSpawner.h"
#include "game/Components/Session/Economy/CheckTaskComponent.h"
#include "game/Components/Territories/TerritorySpawner.h"
#include "game/UI/Hints/HintsController.h"
#include "game/UI/Windows/ModalController.h"

namespace Orvelle::Components
{

namespace
{
template <class T> void Keep(Engine::Ref<T>& entry, T* part)
{
    // A second spawner that wakes while the first lives is ignored. Once the first is destroyed
    // the entry is free, but the second takes it only if it calls Enter again.
    if (!entry)
        entry = part;
}
} // namespace

Animals::AnimalSpawner* FarmSceneContext::Animals() const
{
    // The pointer is good for use at once; keeping it would lose the Ref's notice that the part
    // was destroyed.
    return _animals.Get();
}
Territories::TerritorySpawner* FarmSceneContext::Territories() const
{
    return _territories.Get();
}
Session::CheckTaskComponent* FarmSceneContext::Tasks() const
{
    return _tasks.Get();
}
Resources::FlyingResourcesSpawner* FarmSceneContext::Flights() const
{
    return _flights.Get();
}
UI::Windows::ModalController* FarmSceneContext::Modals() const
{
    return _modals.Get();
}
UI::Hints::HintsController* FarmSceneContext::Hints() const
{
    return _hints.Get();
}

void FarmSceneContext::Enter(Animals::AnimalSpawner* part)
{
    Keep(_animals, part);
}
void FarmSceneContext::Enter(Territories::TerritorySpawner* part)
{
    Keep(_territories, part);
}
void FarmSceneContext::Enter(Session::CheckTaskComponent* part)
{
    Keep(_tasks, part);
}
void FarmSceneContext::Enter(Resources::FlyingResourcesSpawner* part)
{
    Keep(_flights, part);
}
void FarmSceneContext::Enter(UI::Windows::ModalController* part)
{
    Keep(_modals, part);
}
void FarmSceneContext::Enter(UI::Hints::HintsController* part)
{
    Keep(_hints, part);
}

} // namespace Orvelle::Components
