/*
 * Owns the scene's objects and drives their life and frames. New components are registered and
 * activated, at once or when the outermost build closes, and their Start waits in a queue until
 * RunStarts. Destroying only marks and queues; FlushDestroyed later makes the final callbacks and
 * frees the memory. Frame fixes the order: input, starts, fixed steps, updates, routines, tweens,
 * drawing, then destruction and any scene change. Indices stored in objects and components mirror
 * their places in the World's lists and must change along with them.
 */
#include "engine/core/World.h"

#include "engine/core/Assert.h"
#include "engine/system/Log.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace Orvelle::Engine
{

namespace
{
World* g_current = nullptr;
constexpr int MaxFixedStepsPerFrame = 8;
} // namespace

// The newest World becomes current and remembers the one before, which its destructor restores.
// Nested Worlds must therefore be destroyed in reverse order of creation.
World::World() : _tweens(std::make_unique<TweenManager>())
{
    _previousCurrent = g_current;
    g_current = this;
}

World::~World()
{
    // Quitting: every object gets its OnDisable and OnDestroy, then routines and tweens go.
    for (auto& o : _objects)
        if (!o->_destroyed && !o->_transform.Parent())
            MarkDestroyed(o.get());
    FlushDestroyed();
    _tweens->KillAll();
    _scheduler.StopEverything();
    _objects.clear();
    g_current = _previousCurrent;
}

World& World::Current()
{
    ORVELLE_ASSERT(g_current && "no World exists");
    return *g_current;
}

bool World::HasCurrent()
{
    return g_current != nullptr;
}

GameObject* World::CreateObject(const std::string& name, Transform* parent)
{
    auto object = std::unique_ptr<GameObject>(new GameObject(this, name));
    GameObject* raw = object.get();
    // Taken before the push, so it equals the object's position; FlushDestroyed depends on that to
    // remove it without a search.
    raw->_objectIndex = _objects.size();
    _objects.push_back(std::move(object));
    if (parent)
    {
        ORVELLE_ASSERT(!parent->GetGameObject()->_destroyed);
        raw->_transform.SetParent(parent, false);
    }
    return raw;
}

void World::Register(Component* c)
{
    c->_registryIndex = _components.size();
    _components.push_back(c);
    // During a build the component only queues, so its Awake runs once the whole scene or template
    // has been put together.
    if (_buildDepth > 0)
    {
        c->_pendingBuild = true;
        _pendingAwake.push_back(c);
        return;
    }
    if (c->_gameObject->ActiveInHierarchy())
        Activate(c);
}

// May be called repeatedly: _awoken allows one Awake, and _enabledCalled pairs each OnEnable with
// one OnDisable. Both flags are set before their callback, so a nested call does not run it twice.
void World::Activate(Component* c)
{
    if (c->_destroyed || c->_pendingBuild)
        return;
    if (!c->_awoken)
    {
        c->_awoken = true;
        c->Awake();
    }
    // Checked again because Awake may have destroyed or disabled the component or switched off its
    // object.
    if (c->_destroyed || !c->_enabled || c->_enabledCalled || !c->_gameObject->ActiveInHierarchy())
        return;
    c->_enabledCalled = true;
    c->RefreshLive();
    c->OnEnable();
    // Disabling and enabling before the first Start can queue a component twice; RunStarts skips
    // the second entry through _started.
    if (!c->_started && !c->_destroyed)
        _pendingStart.push_back(c);
}

void World::Deactivate(Component* c)
{
    // Deactivating an object stops its components' routines, as game engines do.
    c->RefreshLive();
    _scheduler.StopAllOf(c);
    // OnDisable runs only if OnEnable did, and clearing the flag first keeps a nested deactivation
    // from repeating it.
    if (c->_enabledCalled)
    {
        c->_enabledCalled = false;
        c->OnDisable();
    }
}

void World::Destroy(GameObject* object)
{
    if (!object || object->_destroyed)
        return;
    MarkDestroyed(object);
}

// Marks the whole branch without running callbacks or freeing anything. Handles fail from here on
// and routines stop, while the memory stays valid until FlushDestroyed.
void World::MarkDestroyed(GameObject* o)
{
    o->_destroyed = true;
    o->ReleaseHandle();
    for (auto& c : o->_components)
    {
        if (c->_destroyed)
            continue;
        c->_destroyed = true;
        c->_live = false;
        c->ReleaseHandle();
        _scheduler.StopAllOf(c.get());
    }
    _tweens->KillTarget(o);
    _destroyedObjects.push_back(o);
    for (Transform* child : o->_transform.Children())
        if (!child->GetGameObject()->_destroyed)
            MarkDestroyed(child->GetGameObject());
}

void World::Destroy(Component* component)
{
    if (!component || component->_destroyed)
        return;
    component->_destroyed = true;
    component->_live = false;
    component->ReleaseHandle();
    _scheduler.StopAllOf(component);
    _tweens->KillTarget(component);
    // Only queued: the owner still holds the component until the flush, so code now running in it
    // can finish.
    _destroyedComponents.push_back(component);
}

void World::FlushDestroyed()
{
    // OnDisable / OnDestroy may destroy more; loop until nothing is left.
    while (!_destroyedObjects.empty() || !_destroyedComponents.empty())
    {
        // Whatever is about to be freed leaves the queues first.
        std::erase_if(_pendingStart, [](Component* c) { return c->_destroyed; });
        std::erase_if(_pendingAwake, [](Component* c) { return c->_destroyed; });
        // The queue is moved to a local list, so callbacks that destroy more fill the member again
        // and the outer loop takes another round.
        auto components = std::move(_destroyedComponents);
        _destroyedComponents.clear();
        for (Component* c : components)
        {
            if (c->_enabledCalled)
            {
                c->_enabledCalled = false;
                c->OnDisable();
            }
            if (c->_awoken)
                c->OnDestroy();
            // A hole instead of an erase keeps the other components' indices valid until the
            // registry is closed up at the end.
            _components[c->_registryIndex] = nullptr;
            GameObject* owner = c->_gameObject;
            // A living owner gives up the component here, which frees it. With a dying owner,
            // SIZE_MAX records that OnDestroy has had its turn, so the object pass does not call
            // it again.
            if (!owner->_destroyed)
            {
                auto& list = owner->_components;
                auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
                if (it != list.end())
                    list.erase(it);
                if (owner->_kept == c)
                    owner->_kept = nullptr;
            }
            else
            {
                // It goes with its object, which has its own pass below.
                c->_registryIndex = SIZE_MAX;
            }
        }

        auto objects = std::move(_destroyedObjects);
        _destroyedObjects.clear();
        for (GameObject* o : objects)
            for (auto& c : o->_components)
            {
                if (c->_enabledCalled)
                {
                    c->_enabledCalled = false;
                    c->OnDisable();
                }
                if (c->_awoken && c->_registryIndex != SIZE_MAX)
                    c->OnDestroy();
                if (c->_registryIndex != SIZE_MAX)
                    _components[c->_registryIndex] = nullptr;
                c->_registryIndex = SIZE_MAX;
            }
        // Unlink, then free: children are in the list too, parents before their children.
        for (GameObject* o : objects)
        {
            // Only the top of a destroyed branch has a surviving parent to be unlinked from; below
            // it, the parents go too.
            Transform* parent = o->_transform.Parent();
            if (parent && !parent->GetGameObject()->_destroyed)
                std::erase(parent->_children, &o->_transform);
        }
        for (GameObject* o : objects)
        {
            size_t index = o->_objectIndex;
            ORVELLE_ASSERT(_objects[index].get() == o);
            // Removes without shifting: to drop index 1 of five, the object at 4 is swapped into 1
            // and told its new index, then the last entry is popped. This changes the storage
            // order.
            if (index != _objects.size() - 1)
            {
                std::swap(_objects[index], _objects.back());
                _objects[index]->_objectIndex = index;
            }
            o->_transform._children.clear();
            _objects.pop_back();
        }
    }
    // Close the holes the destroyed components left in the registry.
    if (std::find(_components.begin(), _components.end(), nullptr) != _components.end())
    {
        // Closes the holes in order: A, hole, C becomes A, C, and C's index goes from 2 to 1.
        size_t w = 0;
        for (size_t r = 0; r < _components.size(); ++r)
            if (_components[r])
            {
                _components[r]->_registryIndex = w;
                _components[w++] = _components[r];
            }
        _components.resize(w);
    }
}

// Skips inactive objects and returns the first match in storage order. Removals reorder the
// storage, so with several matches this need not be the oldest.
GameObject* World::FindWithTag(const std::string& tag) const
{
    for (auto& o : _objects)
        if (!o->_destroyed && o->_activeInHierarchy && o->_tag == tag)
            return o.get();
    return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(const std::string& tag) const
{
    std::vector<GameObject*> out;
    for (auto& o : _objects)
        if (!o->_destroyed && o->_activeInHierarchy && o->_tag == tag)
            out.push_back(o.get());
    return out;
}

GameObject* World::Find(const std::string& name) const
{
    for (auto& o : _objects)
        if (!o->_destroyed && o->_activeInHierarchy && o->_name == name)
            return o.get();
    return nullptr;
}

// Includes inactive roots. Sorted by creation because the storage order does not survive removals.
std::vector<GameObject*> World::RootObjects() const
{
    std::vector<GameObject*> out;
    for (auto& o : _objects)
        if (!o->_destroyed && !o->_transform.Parent())
            out.push_back(o.get());
    std::sort(out.begin(), out.end(),
              [](const GameObject* a, const GameObject* b)
              { return a->CreationSequence() < b->CreationSequence(); });
    return out;
}

size_t World::ObjectCount() const
{
    return static_cast<size_t>(
        std::count_if(_objects.begin(), _objects.end(), [](auto& o) { return !o->_destroyed; }));
}

void World::RegisterScene(const std::string& name, SceneBuilder builder)
{
    _scenes[name] = std::move(builder);
}

void World::RegisterTemplate(const std::string& name, TemplateBuilder builder)
{
    _templates[name] = std::move(builder);
}

// Keeps only one pending name, so the last valid request before the switch wins. An unknown name
// leaves an earlier request in place.
void World::LoadScene(const std::string& name)
{
    if (!_scenes.count(name))
    {
        Log::Once("scene:" + name, "there is no scene named '" + name + "'");
        return;
    }
    _pendingScene = name; // at the end of this (or, outside a frame, the next) frame
}

// Replaces the scene before returning: objects under roots not kept across loads are already
// freed, so raw pointers to them must not be used afterwards.
void World::LoadSceneNow(const std::string& name)
{
    if (!_scenes.count(name))
    {
        Log::Once("scene:" + name, "there is no scene named '" + name + "'");
        return;
    }
    DoLoadScene(name);
}

void World::DoLoadScene(const std::string& name)
{
    // The keep flag is read on roots only; a child stays or goes with its root. The flush comes
    // before the build, so old objects have had OnDestroy before new ones awake.
    for (auto& o : _objects)
        if (!o->_destroyed && !o->_transform.Parent() && !o->_keepAcrossLoads)
            MarkDestroyed(o.get());
    FlushDestroyed();
    _activeScene = name;
    SceneBuilder builder = _scenes[name]; // a copy: the builder may register scenes
    BeginBuild();
    builder(*this);
    EndBuild();
}

GameObject* World::Instantiate(const std::string& name, Transform* parent)
{
    auto it = _templates.find(name);
    if (it == _templates.end())
    {
        Log::Once("template:" + name, "there is no template named '" + name + "'");
        return nullptr;
    }
    // A copy, so the builder may replace its own template while it runs.
    TemplateBuilder builder = it->second;
    BeginBuild();
    GameObject* object = builder(*this, parent);
    // Components in active objects awake here, before the caller gets the object, unless an outer
    // build is still open.
    EndBuild();
    return object;
}

void World::BeginBuild()
{
    ++_buildDepth;
}

void World::EndBuild()
{
    ORVELLE_ASSERT(_buildDepth > 0);
    // Builds nest: a template instantiated inside a scene builder leaves its components waiting
    // for the outermost end.
    if (--_buildDepth > 0)
        return;
    auto pending = std::move(_pendingAwake);
    _pendingAwake.clear();
    // The whole batch is released before the first Awake, so an Awake that activates another
    // component of the batch is not held back by _pendingBuild.
    for (Component* c : pending)
        c->_pendingBuild = false;
    for (Component* c : pending)
        if (!c->_destroyed && c->_gameObject->ActiveInHierarchy())
            Activate(c);
}

void World::RunStarts()
{
    if (_runningStarts)
        return; // the outer call takes the newly queued ones on its next round
    _runningStarts = true;
    while (!_pendingStart.empty())
    {
        // Swapping leaves an empty queue for components enabled during Start; they are taken on
        // the next round, within this same call.
        _starting.swap(_pendingStart);
        for (Component* c : _starting)
        {
            // One disabled before its first frame is queued again when it is enabled.
            if (c->_registryIndex == SIZE_MAX || c->_destroyed || c->_started || !c->IsActiveAndEnabled())
                continue;
            // Set before Start, so a second queue entry or a nested enable cannot start it again.
            c->_started = true;
            c->RefreshLive();
            c->Start();
        }
        _starting.clear();
    }
    _runningStarts = false;
}

void World::Frame(float dt)
{
    // Time and other callers of Current see this World for the whole frame; the earlier one is put
    // back at the end.
    World* previous = g_current;
    g_current = this;
    _inFrame = true;
    ++_frame;
    _unscaledDelta = dt;
    _delta = _paused ? 0.0f : dt;

    // Walking by index lets a system add another during the loop, even if the list has to grow.
    for (size_t i = 0; i < _systems.size(); ++i)
        _systems[i]->PreFrame(*this);

    if (!_paused)
    {
        _time += dt;
        RunStarts();
        _fixedAccumulator += dt;
        int steps = 0;
        // Game time is spent in whole steps and the rest carries over: at 0.02 s per step, a frame
        // of 0.05 s runs two and leaves 0.01.
        while (_fixedAccumulator >= FixedDeltaTime && steps < MaxFixedStepsPerFrame)
        {
            _fixedAccumulator -= FixedDeltaTime;
            ++steps;
            ForEachStarted([](Component* c) { c->FixedUpdate(); });
            for (size_t i = 0; i < _systems.size(); ++i)
                _systems[i]->FixedStep(*this, FixedDeltaTime);
        }
        // A frame of 1 s runs eight steps for 0.16 s; the remaining 0.84 is cut to one step, so
        // the backlog does not burden later frames.
        if (steps == MaxFixedStepsPerFrame)
            _fixedAccumulator =
                std::min<double>(_fixedAccumulator, FixedDeltaTime); // a long stall: catch up no further

        // Components enabled during the fixed steps get their Start before this frame's Update.
        RunStarts();
        ForEachStarted([](Component* c) { c->Update(); });
        // Routines run after Update and before LateUpdate, so LateUpdate sees what they changed;
        // tweens move last, just before drawing.
        _scheduler.ResumeReady(_time, _frame);
        ForEachStarted([](Component* c) { c->LateUpdate(); });
        _tweens->Update(_delta, _unscaledDelta);
    }
    else
    {
        // While paused, tweens still receive wall time alongside a zero game delta.
        _tweens->Update(0.0f, _unscaledDelta);
    }

    for (size_t i = 0; i < _systems.size(); ++i)
        _systems[i]->Draw(*this);

    FlushDestroyed();
    if (!_pendingScene.empty())
    {
        std::string scene = std::move(_pendingScene);
        // Cleared before loading, so a LoadScene call made by the new scene is kept for the next
        // frame.
        _pendingScene.clear();
        DoLoadScene(scene);
    }
    for (size_t i = 0; i < _systems.size(); ++i)
        _systems[i]->EndFrame(*this);
    _inFrame = false;
    g_current = previous;
}

// Tells awoken components in active objects, even if they are disabled themselves. The flag
// changes first, so a callback that sets the same state again returns at once.
void World::SetPaused(bool paused)
{
    if (_paused == paused)
        return;
    _paused = paused;
    for (size_t i = 0; i < _components.size(); ++i)
    {
        Component* c = _components[i];
        if (c && !c->_destroyed && c->_awoken && c->_gameObject->ActiveInHierarchy())
            c->OnApplicationPause(paused);
    }
}

// Adding a system twice has no effect. The World does not own it, so it must be removed before it
// is deleted.
void World::AddSystem(ISystem* system)
{
    if (std::find(_systems.begin(), _systems.end(), system) == _systems.end())
        _systems.push_back(system);
}

void World::RemoveSystem(ISystem* system)
{
    std::erase(_systems, system);
}

} // namespace Orvelle::Engine
