// Bodies and fixtures: built from the components, kept in step with their objects' Transforms, carried
// back after each step.
#include "engine/physics/PhysicsSystemImpl.h"

namespace Orvelle::Engine
{

using namespace PhysicsParts;

Rigidbody2D* PhysicsSystem::Impl::FindAttachment(const Collider2D* c) const
{
    for (const Transform* t = &c->GetGameObject()->GetTransform(); t; t = t->Parent())
        for (Rigidbody2D* body : t->GetGameObject()->GetComponents<Rigidbody2D>())
            if (body->_body)
                return body;
    return nullptr;
}

void PhysicsSystem::Impl::CreateBody(Rigidbody2D* rb)
{
    Transform& t = rb->GetGameObject()->GetTransform();
    b2BodyDef def;
    def.position = ToB2(t.Position());
    def.angle = t.Rotation() * Deg2Rad;
    def.userData.pointer = reinterpret_cast<uintptr_t>(rb);
    rb->_body = b2world.CreateBody(&def);
    ApplyBodySettings(rb);
    if (rb->_type != BodyType::Static)
    {
        rb->_body->SetLinearVelocity(ToB2(rb->_velocity));
        rb->_body->SetAngularVelocity(rb->_angularVelocity * Deg2Rad);
    }
    rb->_syncedVersion = t.Version();
    attachmentsDirty = true;
}

void PhysicsSystem::Impl::ApplyBodySettings(Rigidbody2D* rb)
{
    b2Body* body = rb->_body;
    switch (rb->_type)
    {
    case BodyType::Dynamic:
        body->SetType(b2_dynamicBody);
        break;
    case BodyType::Kinematic:
        body->SetType(b2_kinematicBody);
        break;
    case BodyType::Static:
        body->SetType(b2_staticBody);
        break;
    }
    body->SetFixedRotation(rb->_freezeRotation);
    body->SetLinearDamping(rb->_linearDamping);
    body->SetGravityScale(0.0f);
    body->SetAwake(true);
}

void PhysicsSystem::Impl::DestroyFixture(Collider2D* c)
{
    if (c->_fixture)
    {
        c->_fixture->GetBody()->DestroyFixture(c->_fixture);
        c->_fixture = nullptr;
    }
    if (c->_sensorShape)
    {
        sensorTree.DestroyProxy(c->_sensorProxy);
        sensorShapes.erase(c);
        c->_sensorShape = nullptr;
        c->_sensorProxy = -1;
        if (Rigidbody2D* rb = c->_attached)
            rb->_sensors.erase(std::remove(rb->_sensors.begin(), rb->_sensors.end(), c), rb->_sensors.end());
    }
}

void PhysicsSystem::Impl::MoveSensors(Rigidbody2D* rb, float dt)
{
    // The tree keeps an entry while the shape stays inside its margin, which a step's travel stretches
    // ahead of it.
    const b2Vec2 travel = dt * rb->_body->GetLinearVelocity();
    for (Collider2D* c : rb->_sensors)
        sensorTree.MoveProxy(c->_sensorProxy, BoundsOf(c), travel);
}

void PhysicsSystem::Impl::DestroyOwnBody(Collider2D* c)
{
    if (c->_ownBody)
    {
        b2world.DestroyBody(c->_ownBody);
        c->_ownBody = nullptr;
    }
}

void PhysicsSystem::Impl::BuildFixture(Collider2D* c)
{
    DestroyFixture(c);
    if (c->_attached)
        DestroyOwnBody(c);
    Transform& own = c->GetGameObject()->GetTransform();
    if (!c->_attached && !c->_ownBody)
    {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(own.Position());
        def.angle = own.Rotation() * Deg2Rad;
        c->_ownBody = b2world.CreateBody(&def);
    }
    b2Body* body = BodyOf(c);
    Transform& bodyTransform = BodyTransform(c);
    Vec2 scale = own.LossyScale();
    Vec2 local =
        Unrotate(own.TransformPoint(c->_offset) - bodyTransform.Position(), bodyTransform.Rotation());
    float angle = own.Rotation() - bodyTransform.Rotation();

    ColliderShape shape = c->Shape();
    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef def;
    if (shape.circle)
    {
        float r = shape.radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
        if (!(r >= MinExtent))
        {
            Log::Once("physics/radius", "A circle collider with no radius was given the smallest one");
            r = MinExtent;
        }
        circle.m_p = ToB2(local);
        circle.m_radius = r;
        def.shape = &circle;
    }
    else
    {
        float hx = shape.size.x * std::fabs(scale.x) * 0.5f;
        float hy = shape.size.y * std::fabs(scale.y) * 0.5f;
        if (!(hx >= MinExtent) || !(hy >= MinExtent))
        {
            Log::Once("physics/size", "A box collider with no size was given the smallest one");
            hx = std::max(hx, MinExtent);
            hy = std::max(hy, MinExtent);
        }
        box.SetAsBox(hx, hy, ToB2(local), angle * Deg2Rad);
        def.shape = &box;
    }
    if (c->_isTrigger)
    {
        std::unique_ptr<b2Shape> owned;
        if (shape.circle)
            owned = std::make_unique<b2CircleShape>(circle);
        else
            owned = std::make_unique<b2PolygonShape>(box);
        c->_sensorShape = owned.get();
        sensorShapes[c] = std::move(owned);
        c->_sensorProxy = sensorTree.CreateProxy(BoundsOf(c), c);
        if (c->_attached)
            c->_attached->_sensors.push_back(c);
    }
    else
    {
        def.density = 1.0f;
        def.friction = 0.0f;
        def.restitution = 0.0f;
        def.userData.pointer = reinterpret_cast<uintptr_t>(c);
        c->_fixture = body->CreateFixture(&def);
    }
    c->_builtScale = scale;
    c->_builtLocal = local;
    c->_builtAngle = angle;
    c->_syncedVersion = own.Version();
    c->_dirty = false;
}

void PhysicsSystem::Impl::SyncCollider(Collider2D* c)
{
    Transform& own = c->GetGameObject()->GetTransform();
    if (c->_dirty || !Built(c))
    {
        BuildFixture(c);
        return;
    }
    if (own.Version() == c->_syncedVersion)
        return;
    Transform& bodyTransform = BodyTransform(c);
    Vec2 scale = own.LossyScale();
    Vec2 local =
        Unrotate(own.TransformPoint(c->_offset) - bodyTransform.Position(), bodyTransform.Rotation());
    float angle = own.Rotation() - bodyTransform.Rotation();
    if (!Near(scale, c->_builtScale) || !Near(local, c->_builtLocal) ||
        std::fabs(angle - c->_builtAngle) > 1e-4f)
    {
        BuildFixture(c);
        return;
    }
    if (c->_ownBody)
    {
        c->_ownBody->SetTransform(ToB2(own.Position()), own.Rotation() * Deg2Rad);
        c->_ownBody->SetAwake(true);
        if (c->_sensorShape)
            sensorTree.MoveProxy(c->_sensorProxy, BoundsOf(c), b2Vec2_zero);
    }
    c->_syncedVersion = own.Version();
}

void PhysicsSystem::Impl::Sync()
{
    if (inSync || b2world.IsLocked())
        return;
    const uint64_t stamp = Transform::LastStamp();
    if (!needsSync && !attachmentsDirty && stamp == syncedStamp)
        return;
    inSync = true;
    for (Rigidbody2D* rb : bodies)
    {
        if (!rb->_body)
            CreateBody(rb);
        Transform& t = rb->GetGameObject()->GetTransform();
        if (t.Version() != rb->_syncedVersion)
        {
            rb->_body->SetTransform(ToB2(t.Position()), t.Rotation() * Deg2Rad);
            rb->_body->SetAwake(true);
            rb->_syncedVersion = t.Version();
            MoveSensors(rb, 0.0f);
        }
    }
    if (attachmentsDirty)
    {
        attachmentsDirty = false;
        for (Collider2D* c : colliders)
        {
            Rigidbody2D* want = FindAttachment(c);
            if (want != c->_attached)
            {
                DestroyFixture(c);
                if (want)
                    DestroyOwnBody(c);
                c->_attached = want;
                c->_dirty = true;
            }
        }
    }
    for (Collider2D* c : colliders)
        SyncCollider(c);
    needsSync = false;
    syncedStamp = stamp;
    inSync = false;
}

void PhysicsSystem::Impl::WriteBack(float dt)
{
    for (Rigidbody2D* rb : bodies)
    {
        if (!rb->_body || rb->_type == BodyType::Static)
            continue;
        MoveSensors(rb, dt);
        if (!rb->_body->IsAwake())
            continue;
        Transform& t = rb->GetGameObject()->GetTransform();
        Vec2 p = FromB2(rb->_body->GetPosition());
        if (!(p == t.Position()))
            t.SetPosition(p);
        if (!rb->_freezeRotation)
        {
            float degrees = rb->_body->GetAngle() / Deg2Rad;
            if (std::fabs(degrees - t.Rotation()) > 1e-5f)
                t.SetRotation(degrees);
        }
        rb->_syncedVersion = t.Version();
    }
}

void PhysicsSystem::Register(Collider2D* collider)
{
    ORVELLE_ASSERT(!collider->_system);
    collider->_system = this;
    collider->_sequence = _impl->nextSequence++;
    collider->_unheardLastStep = false;
    collider->_dirty = true;
    collider->_attached = nullptr;
    _impl->colliders.push_back(collider);
    _impl->attachmentsDirty = true;
    _impl->needsSync = true;
    _impl->layersDirty = true;
}

void PhysicsSystem::Register(Rigidbody2D* body)
{
    ORVELLE_ASSERT(!body->_system);
    body->_system = this;
    body->_sequence = _impl->nextSequence++;
    _impl->bodies.push_back(body);
    _impl->attachmentsDirty = true;
    _impl->needsSync = true;
}

void PhysicsSystem::Unregister(Collider2D* collider, bool notify)
{
    ORVELLE_ASSERT(collider->_system == this);
    ORVELLE_ASSERT(!_impl->b2world.IsLocked());
    auto& list = _impl->colliders;
    list.erase(std::remove(list.begin(), list.end(), collider), list.end());
    _impl->layersDirty = true;
    std::vector<Impl::Pair> ended;
    auto& triggers = _impl->triggers;
    auto gone =
        std::stable_partition(triggers.begin(), triggers.end(),
                              [collider](const Impl::Pair& p) { return p.a != collider && p.b != collider; });
    ended.assign(gone, triggers.end());
    triggers.erase(gone, triggers.end());
    _impl->DestroyFixture(collider);
    _impl->DestroyOwnBody(collider);
    collider->_system = nullptr;
    collider->_attached = nullptr;
    collider->_dirty = true;
    if (!notify)
    {
        // Events about this collider must not outlive it.
        auto& pending = _impl->pending;
        pending.erase(std::remove_if(pending.begin(), pending.end(),
                                     [collider](auto& e) { return e.a == collider || e.b == collider; }),
                      pending.end());
        return;
    }
    for (auto& pair : ended)
        _impl->Push(Impl::Kind::TriggerExit, pair.a, pair.b);
    _impl->Flush();
}

void PhysicsSystem::Unregister(Rigidbody2D* body)
{
    ORVELLE_ASSERT(body->_system == this);
    ORVELLE_ASSERT(!_impl->b2world.IsLocked());
    auto& list = _impl->bodies;
    list.erase(std::remove(list.begin(), list.end(), body), list.end());
    if (body->_body)
    {
        // The body's fixtures go with it; its colliders rebuild on their own (or another) body.
        for (Collider2D* c : _impl->colliders)
            if (c->_attached == body)
            {
                _impl->DestroyFixture(c);
                c->_attached = nullptr;
                c->_dirty = true;
            }
        _impl->b2world.DestroyBody(body->_body);
        body->_body = nullptr;
    }
    body->_system = nullptr;
    _impl->attachmentsDirty = true;
}

void PhysicsSystem::BodyChanged(Rigidbody2D* body)
{
    if (body->_body && !_impl->b2world.IsLocked())
        _impl->ApplyBodySettings(body);
}

void PhysicsSystem::ColliderChanged()
{
    _impl->needsSync = true;
}

void PhysicsSystem::SyncTransforms()
{
    _impl->Sync();
}

} // namespace Orvelle::Engine
