#include "engine/core/GameObject.h"

#include "engine/core/Assert.h"
#include "engine/core/World.h"

namespace Orvelle::Engine
{

GameObject::GameObject(World* world, std::string name)
    : _world(world), _name(std::move(name)), _transform(this)
{
    static uint64_t sequence = 0;
    _creationSequence = ++sequence;
}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active)
{
    if (_activeSelf == active)
        return;
    _activeSelf = active;
    Transform* parent = _transform.Parent();
    // A root has no parent to hold it back and counts as having an active one.
    RefreshActiveInHierarchy(parent ? parent->GetGameObject()->ActiveInHierarchy() : true);
}

void GameObject::RefreshActiveInHierarchy(bool parentActive)
{
    bool now = parentActive && _activeSelf;
    if (now == _activeInHierarchy || _destroyed)
        return;
    _activeInHierarchy = now;
    // Index loops: a handler may add components or children.
    for (size_t i = 0; i < _components.size(); ++i)
    {
        Component* c = _components[i].get();
        if (c->_destroyed || c->_pendingBuild)
            continue;
        if (now)
            _world->Activate(c);
        else
            _world->Deactivate(c);
        if (_activeInHierarchy != now)
            return; // a handler flipped this object again; that call finished the job
    }
    // A handler may move or destroy children: walk a copy, in storage the world keeps for this depth.
    if (_world->_childWalkDepth == _world->_childWalks.size())
        _world->_childWalks.emplace_back();
    std::vector<Transform*>& children = _world->_childWalks[_world->_childWalkDepth++];
    children.assign(_transform.Children().begin(), _transform.Children().end());
    for (Transform* child : children)
        child->GetGameObject()->RefreshActiveInHierarchy(_activeInHierarchy);
    children.clear();
    --_world->_childWalkDepth;
}

void GameObject::Attach(std::unique_ptr<Component> component)
{
    ORVELLE_ASSERT(!_destroyed && "components cannot be added to a destroyed object");
    Component* c = component.get();
    c->_gameObject = this;
    _components.push_back(std::move(component));
    _world->Register(c);
}

void GameObject::DontDestroyOnLoad()
{
    // Only a root can be kept; a child goes with its root.
    Transform* root = &_transform;
    while (root->Parent())
        root = root->Parent();
    root->GetGameObject()->_keepAcrossLoads = true;
}

Transform* GameObject::Find(const std::string& childName) const
{
    // Searches direct children only, inactive ones included; the first match wins.
    for (Transform* child : _transform.Children())
        if (child->GetGameObject()->Name() == childName)
            return child;
    return nullptr;
}

} // namespace Orvelle::Engine
