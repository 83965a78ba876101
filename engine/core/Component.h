// A behaviour attached to a GameObject, with the lifecycle game engines call: Awake and OnEnable when created
// active, Start before its first Update, Update / LateUpdate every frame, FixedUpdate every 0.02 s physics
// step, OnDisable, OnDestroy, OnApplicationPause. Routines it starts stop with it.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <string>

namespace Orvelle::Engine
{

class GameObject;
class Transform;

class Component : public Object
{
public:
    ~Component() override;

    GameObject* GetGameObject() const { return _gameObject; }
    Transform& GetTransform() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy: it receives Update and friends.
    bool IsActiveAndEnabled() const;

    // Starts a routine owned by this component; it runs at once until its first wait. It stops when this
    // component is destroyed or its object is deactivated. An inactive owner cannot start routines.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    template <class T> T* GetComponent() const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

public:
    // Called on every live component when the application is paused (true) or resumed (false).
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class GameObject;
    friend class World;
    GameObject* _gameObject = nullptr;
    size_t _registryIndex = 0;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledCalled = false; // OnEnable has run without a matching OnDisable
    bool _destroyed = false;
    bool _pendingBuild = false; // created inside an open build: Awake waits for its end
    bool _live = false;         // started, enabled, active in the hierarchy and not destroyed: it gets Update
    void RefreshLive();
};

} // namespace Orvelle::Engine
