/*
 * Keeps a component's enabled flag, its live flag and its OnEnable and OnDisable calls in step,
 * and starts and stops its routines through the World of its object.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/system/Log.h"

namespace Orvelle::Engine
{

Component::~Component() = default;

Transform& Component::GetTransform() const
{
    return _gameObject->GetTransform();
}

bool Component::IsActiveAndEnabled() const
{
    return _enabled && !_destroyed && _gameObject && _gameObject->ActiveInHierarchy();
}

void Component::RefreshLive()
{
    _live = _started && _enabled && !_destroyed && _gameObject && _gameObject->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled)
{
    if (_enabled == enabled || _destroyed)
        return;
    _enabled = enabled;
    RefreshLive();
    // Until Awake has run, or while the object is inactive, only the flags change and no handler
    // is called.
    if (_pendingBuild || !_awoken || !_gameObject->ActiveInHierarchy())
        return;
    World& world = _gameObject->GetWorld();
    if (enabled)
        world.Activate(this);
    else if (_enabledCalled)
    {
        // Cleared before the call, so a SetEnabled made inside OnDisable finds the earlier
        // OnEnable already matched.
        _enabledCalled = false;
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    // Enabled is not checked: a disabled component on an active object can still start routines.
    if (_destroyed || !_gameObject->ActiveInHierarchy())
    {
        Log::Once("routine-inactive:" + _gameObject->Name(),
                  "a routine cannot start on the inactive or destroyed object '" + _gameObject->Name() + "'");
        return {};
    }
    return _gameObject->GetWorld().Routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle handle)
{
    if (_gameObject)
        _gameObject->GetWorld().Routines().Stop(handle);
}

void Component::StopAllRoutines()
{
    if (_gameObject)
        _gameObject->GetWorld().Routines().StopAllOf(this);
}

} // namespace Orvelle::Engine
