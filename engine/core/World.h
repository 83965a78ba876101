// The running game: every scene object, the registered scenes and templates, the clocks, the routines and the
// tweens, and the order of a frame:
//   input (systems' PreFrame) -> fixed steps (FixedUpdate, physics) -> Start + Update -> routines ->
//   LateUpdate
//   -> tweens -> drawing -> deferred destroys -> a scene load requested this frame.
// One World is current at a time (World::Current()); tests make their own.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/ISystem.h"
#include "engine/routine/Scheduler.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace Orvelle::Engine
{

class TweenManager;

class World
{
public:
    using SceneBuilder = std::function<void(World&)>;
    using TemplateBuilder = std::function<GameObject*(World&, Transform* parent)>;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool HasCurrent();

    // Objects. A new object is a root unless a parent is given; it starts active.
    GameObject* CreateObject(const std::string& name, Transform* parent = nullptr);
    // Destroys an object with its children (or a component) at the end of the frame; its handles are null and
    // its routines stopped from this call on.
    void Destroy(GameObject* object);
    void Destroy(Component* component);

    // Lookups over live objects (active ones only, as game engines do).
    GameObject* FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
    GameObject* Find(const std::string& name) const;
    template <class T> T* FindObjectOfType() const
    {
        for (Component* c : _components)
            if (c && !c->_destroyed && c->_gameObject->ActiveInHierarchy())
                if (auto* t = ComponentCast<T>(c))
                    return t;
        return nullptr;
    }
    template <class T> std::vector<T*> FindObjectsOfType() const
    {
        std::vector<T*> out;
        for (Component* c : _components)
            if (c && !c->_destroyed && c->_gameObject->ActiveInHierarchy())
                if (auto* t = ComponentCast<T>(c))
                    out.push_back(t);
        return out;
    }
    size_t ObjectCount() const;
    // The live root objects (active or not), oldest first.
    std::vector<GameObject*> RootObjects() const;
    // The same in no particular order, without collecting them.
    template <class F> void ForEachRootObject(F&& f) const
    {
        for (size_t i = 0; i < _objects.size(); ++i)
            if (!_objects[i]->_destroyed && !_objects[i]->_transform.Parent())
                f(_objects[i].get());
    }

    // Scenes and templates are builders registered by name ("SheepFarm", "UI/ShopWindow").
    void RegisterScene(const std::string& name, SceneBuilder builder);
    void RegisterTemplate(const std::string& name, TemplateBuilder builder);
    bool HasScene(const std::string& name) const { return _scenes.count(name) != 0; }
    bool HasTemplate(const std::string& name) const { return _templates.count(name) != 0; }
    // Loads at the end of this frame (or of the next one when called between frames): every object not kept
    // across loads is destroyed, then the builder runs.
    void LoadScene(const std::string& name);
    // Loads at once (start-up, tests).
    void LoadSceneNow(const std::string& name);
    const std::string& ActiveScene() const { return _activeScene; }
    // Builds a template under parent; nullptr (logged once) for an unknown name.
    GameObject* Instantiate(const std::string& name, Transform* parent = nullptr);

    // While a build is open, Awake/OnEnable of new components wait until the outermost build closes, so that
    // builders can fill fields first. Templates and scenes open one themselves.
    void BeginBuild();
    void EndBuild();

    // One frame of dt seconds (wall time); the game clock advances unless paused.
    void Frame(float dt);
    void SetPaused(bool paused);
    bool Paused() const { return _paused; }

    void AddSystem(ISystem* system);
    void RemoveSystem(ISystem* system);

    Scheduler& Routines() { return _scheduler; }
    TweenManager& Tweens() { return *_tweens; }

    double GameTime() const { return _time; }
    float DeltaTime() const { return _delta; }
    float UnscaledDeltaTime() const { return _unscaledDelta; }
    uint64_t FrameCount() const { return _frame; }
    static constexpr float FixedDeltaTime = 0.02f;

    // One object of type T for the whole life of this World, made on first use (default-constructed) and kept
    // across scene loads: program-wide state that belongs to a World rather than to a static, so each test
    // World starts clean.
    template <class T> T& State()
    {
        auto it = _states.find(std::type_index(typeid(T)));
        if (it == _states.end())
            it = _states.emplace(std::type_index(typeid(T)), std::shared_ptr<void>(std::make_shared<T>()))
                     .first;
        return *static_cast<T*>(it->second.get());
    }

    // Components by kind of callback, for systems that dispatch (physics contacts, pointer events).
    const std::vector<Component*>& AllComponents() const { return _components; }

private:
    friend class GameObject;
    friend class Component;
    void Register(Component* c);
    void Activate(Component* c);
    void Deactivate(Component* c);
    void MarkDestroyed(GameObject* o);
    void FlushDestroyed();
    void DoLoadScene(const std::string& name);
    void RunStarts();
    template <class F> void ForEachStarted(F&& call)
    {
        // By index: components added meanwhile wait for their Start; destroyed ones leave a null hole.
        for (size_t i = 0; i < _components.size(); ++i)
        {
            Component* c = _components[i];
            if (c && c->_live)
                call(c);
        }
    }

    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<Component*> _components; // registry, nullptr holes are compacted after destroys
    std::vector<GameObject*> _destroyedObjects;
    std::vector<Component*> _destroyedComponents;
    std::vector<Component*> _pendingAwake;
    std::vector<Component*> _pendingStart;
    // The starts being run; it and the queue trade storage, so starting components allocates nothing.
    std::vector<Component*> _starting;
    bool _runningStarts = false;
    // Copies of child lists walked while an object turns on or off, one per depth of the walk, kept.
    std::deque<std::vector<Transform*>> _childWalks;
    size_t _childWalkDepth = 0;
    std::map<std::string, SceneBuilder> _scenes;
    std::map<std::string, TemplateBuilder> _templates;
    std::vector<ISystem*> _systems;
    std::string _activeScene;
    std::string _pendingScene;
    Scheduler _scheduler;
    std::unique_ptr<TweenManager> _tweens;
    World* _previousCurrent = nullptr;
    int _buildDepth = 0;
    std::map<std::type_index, std::shared_ptr<void>> _states;
    double _time = 0.0;
    double _fixedAccumulator = 0.0;
    float _delta = 0.0f;
    float _unscaledDelta = 0.0f;
    uint64_t _frame = 0;
    bool _paused = false;
    bool _inFrame = false;
};

} // namespace Orvelle::Engine
