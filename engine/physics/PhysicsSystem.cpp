// The physics system itself: one per World, found through a registry, and its fixed step (sync, step, write
// back, triggers, delivery). Bodies, contacts and queries live in their own files beside it.
#include "engine/physics/PhysicsSystem.h"

#include "engine/physics/PhysicsSystemImpl.h"

namespace Orvelle::Engine
{

using namespace PhysicsParts;

namespace
{
std::vector<std::pair<const World*, PhysicsSystem*>>& Registry()
{
    static std::vector<std::pair<const World*, PhysicsSystem*>> registry;
    return registry;
}
} // namespace

PhysicsSystem::PhysicsSystem(World& world) : _impl(std::make_unique<Impl>(world))
{
    ORVELLE_ASSERT(!Of(world) && "one PhysicsSystem per World");
    Registry().emplace_back(&world, this);
    world.AddSystem(this);
    for (Component* c : world.AllComponents())
    {
        if (!c || !c->IsActiveAndEnabled())
            continue;
        if (auto* rb = dynamic_cast<Rigidbody2D*>(c))
            Register(rb);
        else if (auto* collider = dynamic_cast<Collider2D*>(c))
            Register(collider);
    }
}

PhysicsSystem::~PhysicsSystem()
{
    _impl->world->RemoveSystem(this);
    auto& registry = Registry();
    registry.erase(
        std::remove_if(registry.begin(), registry.end(), [this](auto& e) { return e.second == this; }),
        registry.end());
    // The Box2D world frees every body and fixture; the components only forget them.
    for (Collider2D* c : _impl->colliders)
    {
        c->_system = nullptr;
        c->_fixture = nullptr;
        c->_sensorShape = nullptr;
        c->_sensorProxy = -1;
        c->_ownBody = nullptr;
        c->_attached = nullptr;
        c->_dirty = true;
    }
    for (Rigidbody2D* rb : _impl->bodies)
    {
        rb->_system = nullptr;
        rb->_body = nullptr;
        rb->_sensors.clear();
    }
    _impl->b2world.SetContactListener(nullptr);
}

PhysicsSystem* PhysicsSystem::Of(const World& world)
{
    for (auto& [w, system] : Registry())
        if (w == &world)
            return system;
    return nullptr;
}

PhysicsSystem* PhysicsSystem::ForEnabling(const Component& component)
{
    PhysicsSystem* system = Of(component.GetGameObject()->GetWorld());
    if (!system)
        Log::Once("physics/none", "A collider or body was enabled in a world without physics; it is ignored");
    return system;
}

void PhysicsSystem::FixedStep(World& world, float dt)
{
    if (dt <= 0.0f)
        return;
    // Colliders destroyed without going through their lifecycle yet leave now.
    std::vector<Collider2D*> dead;
    for (Collider2D* c : _impl->colliders)
        if (!c->IsAlive())
            dead.push_back(c);
    for (Collider2D* c : dead)
        Unregister(c, true);
    std::vector<Rigidbody2D*> deadBodies;
    for (Rigidbody2D* rb : _impl->bodies)
        if (!rb->IsAlive())
            deadBodies.push_back(rb);
    for (Rigidbody2D* rb : deadBodies)
        Unregister(rb);

    _impl->Sync();
    _impl->b2world.Step(dt, 8, 3);
    _impl->WriteBack(dt);
    _impl->Sync();
    _impl->DetectTriggers();
    _impl->Flush();
}

size_t PhysicsSystem::BodyCount() const
{
    return _impl->bodies.size();
}

size_t PhysicsSystem::ColliderCount() const
{
    return _impl->colliders.size();
}

} // namespace Orvelle::Engine
