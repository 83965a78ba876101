// A scene object: name, tag, layer (0-31), active flag, Transform and components. Owned by the World; hold a
// Ref<GameObject> to keep track of one. Create them with World::CreateObject or a registered template.
#pragma once

#include "engine/core/Assert.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Orvelle::Engine
{

class World;

class GameObject final : public Object
{
public:
    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer)
    {
        ORVELLE_ASSERT(layer >= 0 && layer < 32);
        if (_layer != layer)
            ++s_layerStamp;
        _layer = layer;
    }
    // Changes whenever some object's layer changes (lets physics keep its colliders by layer).
    static uint64_t LayerStamp() { return s_layerStamp; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    World& GetWorld() const { return *_world; }

    // Adds a component. If the object is active (and no build is in progress) Awake and OnEnable run at once;
    // during a build (templates, scenes) they run when the build ends, after every field was set.
    template <class T, class... Args> T* AddComponent(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        if constexpr (requires { typename T::KeptOnObject; })
            if (!_keptType)
            {
                _kept = static_cast<typename T::KeptOnObject*>(raw);
                _keptType = &typeid(typename T::KeptOnObject);
            }
        Attach(std::move(component));
        return raw;
    }

    template <class T> T* GetComponent() const
    {
        // A class asked for all the time (an interface object's rectangle) names itself as KeptOnObject: the
        // first one added is kept at hand, and it is the first of its kind while it lives.
        if constexpr (requires { typename T::KeptOnObject; })
            if constexpr (std::is_same_v<typename T::KeptOnObject, T>)
                if (_kept && _keptType == &typeid(T) && !_kept->_destroyed)
                    return static_cast<T*>(_kept);
        for (auto& c : _components)
            if (!c->_destroyed)
                if (auto* t = ComponentCast<T>(c.get()))
                    return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const
    {
        std::vector<T*> out;
        for (auto& c : _components)
            if (!c->_destroyed)
                if (auto* t = ComponentCast<T>(c.get()))
                    out.push_back(t);
        return out;
    }
    // Calls f for each live component of type T in order, without collecting them (nothing allocated).
    template <class T, class F> void ForEachComponent(F&& f) const
    {
        for (size_t i = 0; i < _components.size(); ++i)
            if (!_components[i]->_destroyed)
                if (auto* t = ComponentCast<T>(_components[i].get()))
                    f(t);
    }
    // The same from the last component to the first (the topmost drawn first).
    template <class T, class F> void ForEachComponentReversed(F&& f) const
    {
        for (size_t i = _components.size(); i-- > 0;)
            if (!_components[i]->_destroyed)
                if (auto* t = ComponentCast<T>(_components[i].get()))
                    f(t);
    }
    // This object first, then its children depth-first; inactive ones only with includeInactive.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !_activeInHierarchy)
            return nullptr;
        if (auto* t = GetComponent<T>())
            return t;
        for (Transform* child : _transform.Children())
            if (auto* t = child->GetGameObject()->GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // This object first, then its parents.
    template <class T> T* GetComponentInParent() const
    {
        for (const GameObject* o = this; o;
             o = o->_transform.Parent() ? o->_transform.Parent()->GetGameObject() : nullptr)
            if (auto* t = o->GetComponent<T>())
                return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Keep this (root) object when another scene loads.
    void DontDestroyOnLoad();
    bool KeptAcrossLoads() const { return _keepAcrossLoads; }

    Transform* Find(const std::string& childName) const;
    // Program-wide creation stamp: a later object has a larger one (tells equal names apart by age).
    uint64_t CreationSequence() const { return _creationSequence; }

private:
    friend class World;
    friend class Transform;
    friend class Component;
    GameObject(World* world, std::string name);
    void Attach(std::unique_ptr<Component> component);
    void RefreshActiveInHierarchy(bool parentActive);
    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const
    {
        if (!includeInactive && !_activeInHierarchy)
            return;
        for (auto* t : GetComponents<T>())
            out.push_back(t);
        for (Transform* child : _transform.Children())
            child->GetGameObject()->CollectInChildren<T>(out, includeInactive);
    }

    World* _world;
    std::string _name;
    std::string _tag = "Untagged";
    static inline uint64_t s_layerStamp = 0;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _keepAcrossLoads = false;
    bool _destroyed = false;
    size_t _objectIndex = 0;
    uint64_t _creationSequence = 0;
    Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
    // The first component added whose class names a KeptOnObject, as that class; null again once it is
    // freed (and then nothing more is kept: lookups search as for any class).
    Component* _kept = nullptr;
    const std::type_info* _keptType = nullptr;
};

template <class T> T* Component::GetComponent() const
{
    return _gameObject->GetComponent<T>();
}

} // namespace Orvelle::Engine
