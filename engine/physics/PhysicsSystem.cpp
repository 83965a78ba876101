#include "engine/physics/PhysicsSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactHandlers.h"
#include "engine/physics/IContactHandler.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/system/Log.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <optional>
#include <utility>

namespace Orvelle::Engine
{

namespace
{
// Shapes smaller than this are grown to it (Box2D rejects empty polygons).
constexpr float MinExtent = 0.001f;
// Casts longer than this are cut to it, so that their bounds stay finite.
constexpr float MaxCastDistance = 100000.0f;
// A touching test whose layers hold at most this many colliders checks them one by one instead of walking
// every neighbour in the broad phase (a forest sensor in a crowded pasture).
constexpr size_t DirectLayerScan = 64;

std::vector<std::pair<const World*, PhysicsSystem*>>& Registry()
{
    static std::vector<std::pair<const World*, PhysicsSystem*>> registry;
    return registry;
}

b2Vec2 ToB2(Vec2 v) { return b2Vec2(v.x, v.y); }
Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

Collider2D* ColliderOf(b2Fixture* fixture)
{
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

// Rotates v by -degrees.
Vec2 Unrotate(Vec2 v, float degrees)
{
    float a = -degrees * Deg2Rad;
    float c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

bool Near(Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) < 1e-5f && std::fabs(a.y - b.y) < 1e-5f; }

class FixtureCollector final : public b2QueryCallback
{
public:
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* fixture) override
    {
        found.push_back(fixture);
        return true;
    }
};

// Calls the contact handlers of one object; components added or removed by a handler do not disturb the walk.
template <class Call> void CallHandlers(ContactHandlers& cache, GameObject* object, Call&& call)
{
    if (!object || !object->IsAlive())
        return;
    const auto& cached = cache.Of(*object);
    if (cached.empty())
        return;
    std::vector<ContactHandlers::Entry> handlers(cached);
    for (auto& entry : handlers)
    {
        Component* c = entry.component.Get();
        if (!c || !c->IsActiveAndEnabled())
            continue;
        call(*entry.handler);
    }
}
} // namespace

struct PhysicsSystem::Impl final : b2ContactListener, b2ContactFilter
{
    enum class Kind
    {
        TriggerEnter,
        TriggerStay,
        TriggerExit,
        CollisionEnter,
        CollisionExit
    };
    struct Event
    {
        Kind kind;
        Collider2D* a;
        Collider2D* b;
        Ref<Collider2D> refA;
        Ref<Collider2D> refB;
        Vec2 point{};
        Vec2 normal{}; // from a towards b
    };
    using PairKey = std::pair<uint64_t, uint64_t>;
    // A trigger pair: a is the collider registered first.
    struct Pair
    {
        PairKey key;
        Collider2D* a;
        Collider2D* b;
        bool operator<(const Pair& o) const
        {
            return key.first != o.key.first ? key.first < o.key.first : key.second < o.key.second;
        }
    };

    explicit Impl(World& w) : world(&w), b2world(b2Vec2(0.0f, 0.0f))
    {
        b2world.SetContactListener(this);
        b2world.SetContactFilter(this);
        ignore.fill(0u);
    }

    World* world;
    b2World b2world;
    std::vector<Rigidbody2D*> bodies;
    std::vector<Collider2D*> colliders;
    std::vector<Pair> triggers; // overlapping after the last step, by key
    std::vector<Pair> found;    // scratch of DetectTriggers
    std::vector<Pair> adopted;  // scratch of FindTriggerPairs
    FixtureCollector query;     // scratch of DetectTriggers
    std::vector<Event> pending;
    std::array<uint32_t, Layers::Count> ignore;
    uint64_t nextSequence = 1;
    bool attachmentsDirty = true;
    bool inSync = false;
    // Colliders by their object's layer, in the order they were enabled; rebuilt when colliders come or go
    // or any object changes its layer.
    std::array<std::vector<Collider2D*>, Layers::Count> byLayer;
    bool layersDirty = true;
    uint64_t layerStamp = 0;
    // Sync skips its pass while no Transform has moved and nothing was added, removed or reshaped.
    bool needsSync = true;
    uint64_t syncedStamp = 0;

    bool LayersIgnored(const Collider2D* a, const Collider2D* b) const
    {
        int la = a->GetGameObject()->Layer(), lb = b->GetGameObject()->Layer();
        return (ignore[static_cast<size_t>(la)] >> lb) & 1u;
    }

    // b2ContactFilter
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override
    {
        if (LayersIgnored(ColliderOf(fa), ColliderOf(fb)))
            return false;
        return b2ContactFilter::ShouldCollide(fa, fb);
    }

    // b2ContactListener: only solid contacts; triggers are tracked by overlap tests after each step.
    void BeginContact(b2Contact* contact) override
    {
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        if (fa->IsSensor() || fb->IsSensor())
            return;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        Collider2D* a = ColliderOf(fa);
        Collider2D* b = ColliderOf(fb);
        Vec2 point = contact->GetManifold()->pointCount > 0 ? FromB2(manifold.points[0]) : Vec2{};
        pending.push_back({Kind::CollisionEnter, a, b, Ref<Collider2D>(a), Ref<Collider2D>(b), point,
                           FromB2(manifold.normal)});
    }
    void EndContact(b2Contact* contact) override
    {
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        if (fa->IsSensor() || fb->IsSensor())
            return;
        Collider2D* a = ColliderOf(fa);
        Collider2D* b = ColliderOf(fb);
        pending.push_back({Kind::CollisionExit, a, b, Ref<Collider2D>(a), Ref<Collider2D>(b), {}, {}});
    }

    static bool Moving(const Collider2D* c) { return c->_attached && c->_attached->Type() != BodyType::Static; }

    static bool Usable(const Collider2D* c)
    {
        return c->_fixture && c->IsAlive() && c->GetGameObject()->ActiveInHierarchy();
    }

    b2Body* BodyOf(const Collider2D* c) const { return c->_attached ? c->_attached->_body : c->_ownBody; }

    // The object whose Transform places the body a collider is built on.
    static Transform& BodyTransform(const Collider2D* c)
    {
        return c->_attached ? c->_attached->GetGameObject()->GetTransform() : c->GetGameObject()->GetTransform();
    }

    Rigidbody2D* FindAttachment(const Collider2D* c) const
    {
        for (const Transform* t = &c->GetGameObject()->GetTransform(); t; t = t->Parent())
            for (Rigidbody2D* body : t->GetGameObject()->GetComponents<Rigidbody2D>())
                if (body->_body)
                    return body;
        return nullptr;
    }

    void CreateBody(Rigidbody2D* rb)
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

    void ApplyBodySettings(Rigidbody2D* rb)
    {
        b2Body* body = rb->_body;
        switch (rb->_type)
        {
        case BodyType::Dynamic: body->SetType(b2_dynamicBody); break;
        case BodyType::Kinematic: body->SetType(b2_kinematicBody); break;
        case BodyType::Static: body->SetType(b2_staticBody); break;
        }
        body->SetFixedRotation(rb->_freezeRotation);
        body->SetLinearDamping(rb->_linearDamping);
        body->SetGravityScale(0.0f);
        body->SetAwake(true);
    }

    void DestroyFixture(Collider2D* c)
    {
        if (c->_fixture)
        {
            c->_fixture->GetBody()->DestroyFixture(c->_fixture);
            c->_fixture = nullptr;
        }
    }

    void DestroyOwnBody(Collider2D* c)
    {
        if (c->_ownBody)
        {
            b2world.DestroyBody(c->_ownBody);
            c->_ownBody = nullptr;
        }
    }

    // Builds the collider's fixture on its body from its shape, offset and the objects' current poses.
    void BuildFixture(Collider2D* c)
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
        Vec2 local = Unrotate(own.TransformPoint(c->_offset) - bodyTransform.Position(), bodyTransform.Rotation());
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
        def.isSensor = c->_isTrigger;
        def.density = 1.0f;
        def.friction = 0.0f;
        def.restitution = 0.0f;
        def.userData.pointer = reinterpret_cast<uintptr_t>(c);
        c->_fixture = body->CreateFixture(&def);
        c->_builtScale = scale;
        c->_builtLocal = local;
        c->_builtAngle = angle;
        c->_syncedVersion = own.Version();
        c->_dirty = false;
    }

    void SyncCollider(Collider2D* c)
    {
        Transform& own = c->GetGameObject()->GetTransform();
        if (c->_dirty || !c->_fixture)
        {
            BuildFixture(c);
            return;
        }
        if (own.Version() == c->_syncedVersion)
            return;
        Transform& bodyTransform = BodyTransform(c);
        Vec2 scale = own.LossyScale();
        Vec2 local = Unrotate(own.TransformPoint(c->_offset) - bodyTransform.Position(), bodyTransform.Rotation());
        float angle = own.Rotation() - bodyTransform.Rotation();
        if (!Near(scale, c->_builtScale) || !Near(local, c->_builtLocal) || std::fabs(angle - c->_builtAngle) > 1e-4f)
        {
            BuildFixture(c);
            return;
        }
        if (c->_ownBody)
        {
            c->_ownBody->SetTransform(ToB2(own.Position()), own.Rotation() * Deg2Rad);
            c->_ownBody->SetAwake(true);
        }
        c->_syncedVersion = own.Version();
    }

    void Sync()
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

    // Bodies moved by the step carry their Transforms along.
    void WriteBack()
    {
        for (Rigidbody2D* rb : bodies)
        {
            if (!rb->_body || rb->_type == BodyType::Static || !rb->_body->IsAwake())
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

    static PairKey KeyOf(const Collider2D* a, const Collider2D* b)
    {
        return a->_sequence < b->_sequence ? PairKey{a->_sequence, b->_sequence} : PairKey{b->_sequence, a->_sequence};
    }

    // Whether the two shapes overlap (touching counts). Circles against circles or polygons take the direct
    // tests; two polygons take the general distance test.
    bool Overlap(const Collider2D* a, const Collider2D* b) const
    {
        const b2Shape* sa = a->_fixture->GetShape();
        const b2Shape* sb = b->_fixture->GetShape();
        const b2Transform& xa = BodyOf(a)->GetTransform();
        const b2Transform& xb = BodyOf(b)->GetTransform();
        const bool ca = sa->GetType() == b2Shape::e_circle, cb = sb->GetType() == b2Shape::e_circle;
        if (ca && cb)
        {
            auto* circleA = static_cast<const b2CircleShape*>(sa);
            auto* circleB = static_cast<const b2CircleShape*>(sb);
            b2Vec2 d = b2Mul(xb, circleB->m_p) - b2Mul(xa, circleA->m_p);
            float reach = circleA->m_radius + circleB->m_radius;
            return b2Dot(d, d) <= reach * reach;
        }
        if (ca != cb && (ca ? sb : sa)->GetType() == b2Shape::e_polygon)
        {
            b2Manifold manifold;
            if (ca)
                b2CollidePolygonAndCircle(&manifold, static_cast<const b2PolygonShape*>(sb), xb,
                                          static_cast<const b2CircleShape*>(sa), xa);
            else
                b2CollidePolygonAndCircle(&manifold, static_cast<const b2PolygonShape*>(sa), xa,
                                          static_cast<const b2CircleShape*>(sb), xb);
            return manifold.pointCount > 0;
        }
        return b2TestOverlap(sa, 0, sb, 0, xa, xb);
    }

    // Whether a contact of this collider reaches any handler (on its object or its body's object).
    static bool Heard(Collider2D* c)
    {
        GameObject* object = c->GetGameObject();
        if (c->_handlers.Any(*object))
            return true;
        Rigidbody2D* body = c->_attached;
        return body && body->GetGameObject() != object && body->_handlers.Any(*body->GetGameObject());
    }

    // Adds the pair to found when a trigger and another collider of another body overlap and at least one of
    // them is on a moving body.
    void ConsiderTriggerPair(Collider2D* c, Collider2D* other)
    {
        if (other == c || !c->_usable || !other->_usable || BodyOf(c) == BodyOf(other))
            return;
        if (!c->_isTrigger && !other->_isTrigger)
            return;
        if (!Moving(c) && !Moving(other))
            return;
        if (LayersIgnored(c, other) || !Overlap(c, other))
            return;
        found.push_back(c->_sequence < other->_sequence ? Pair{KeyOf(c, other), c, other}
                                                        : Pair{KeyOf(c, other), other, c});
    }

    // Pairs are looked for from the colliders that stand still and from those someone listens on, never from
    // one moving collider nobody hears towards another: two such colliders (a herd's sensors) make no event
    // anyone can receive, and skipping them keeps a crowd from costing every pair of its members. When a
    // moving collider gets its first listener, what it already overlaps of those is taken as overlapping
    // since before (a stay, as if it had been followed all along).
    void FindTriggerPairs()
    {
        adopted.clear();
        for (Collider2D* c : colliders)
        {
            const bool usable = Usable(c);
            c->_usable = usable;
            c->_heard = usable && Heard(c);
            c->_searching = usable && (c->_heard || !Moving(c));
        }
        for (Collider2D* c : colliders)
        {
            if (!c->_usable)
                continue;
            const bool adopt = c->_heard && c->_unheardLastStep;
            c->_unheardLastStep = !c->_heard;
            if (!c->_searching)
                continue;
            query.found.clear();
            b2world.QueryAABB(&query, c->_fixture->GetAABB(0));
            for (b2Fixture* f : query.found)
            {
                Collider2D* other = ColliderOf(f);
                if (other->_searching && other->_sequence < c->_sequence)
                    continue; // an overlap is found from both sides: the earlier one took it
                const size_t before = found.size();
                ConsiderTriggerPair(c, other);
                if (adopt && found.size() > before && Moving(c) && Moving(other) && !other->_heard)
                    adopted.push_back(found.back());
            }
        }
        if (adopted.empty())
            return;
        for (const Pair& pair : adopted)
            if (!std::binary_search(triggers.begin(), triggers.end(), pair))
                triggers.push_back(pair);
        std::sort(triggers.begin(), triggers.end());
    }

    // Sorts pairs by key. While sequences fit in 32 bits a key packs into one number of twice the bits the
    // sequences use, and the packed keys are sorted by their digits (a few counting passes), which is several
    // times faster than comparing on the thousands of pairs of a full field.
    std::vector<std::pair<uint64_t, uint32_t>> order;  // scratch of SortPairs
    std::vector<std::pair<uint64_t, uint32_t>> spare;  // scratch of SortPairs
    std::vector<Pair> sorted;                          // scratch of SortPairs
    void SortPairs(std::vector<Pair>& pairs)
    {
        if (nextSequence >= (uint64_t{1} << 32) || pairs.size() < 64)
        {
            std::sort(pairs.begin(), pairs.end());
            return;
        }
        int bits = 1;
        while ((uint64_t{1} << bits) <= nextSequence)
            ++bits;
        order.clear();
        for (size_t i = 0; i < pairs.size(); ++i)
            order.emplace_back(pairs[i].key.first << bits | pairs[i].key.second, static_cast<uint32_t>(i));
        constexpr int Digit = 11;
        constexpr size_t Buckets = size_t{1} << Digit;
        std::array<uint32_t, Buckets> counts;
        spare.resize(order.size());
        for (int shift = 0; shift < 2 * bits; shift += Digit)
        {
            counts.fill(0u);
            for (const auto& entry : order)
                ++counts[(entry.first >> shift) & (Buckets - 1)];
            uint32_t sum = 0;
            for (auto& count : counts)
                sum += std::exchange(count, sum);
            // Stable: equal digits keep the order of the last pass.
            for (const auto& entry : order)
                spare[counts[(entry.first >> shift) & (Buckets - 1)]++] = entry;
            order.swap(spare);
        }
        sorted.clear();
        for (const auto& entry : order)
            sorted.push_back(pairs[entry.second]);
        pairs.swap(sorted);
    }

    // Trigger pairs: a trigger and another collider overlap, and at least one of them is on a moving body.
    // Stays are queued only for pairs someone listens on; enters and exits always are.
    void DetectTriggers()
    {
        found.clear();
        FindTriggerPairs();
        SortPairs(found);
        found.erase(std::unique(found.begin(), found.end(), [](const Pair& x, const Pair& y) { return x.key == y.key; }),
                    found.end());
        auto old = triggers.begin();
        auto now = found.begin();
        while (old != triggers.end() || now != found.end())
        {
            if (now == found.end() || (old != triggers.end() && *old < *now))
            {
                Push(Kind::TriggerExit, old->a, old->b);
                ++old;
            }
            else if (old == triggers.end() || *now < *old)
            {
                Push(Kind::TriggerEnter, now->a, now->b);
                ++now;
            }
            else
            {
                // The listeners as this pass found them a moment ago.
                if (now->a->_heard || now->b->_heard)
                    Push(Kind::TriggerStay, now->a, now->b);
                ++old;
                ++now;
            }
        }
        triggers.swap(found);
    }

    void Push(Kind kind, Collider2D* a, Collider2D* b)
    {
        pending.push_back({kind, a, b, Ref<Collider2D>(a), Ref<Collider2D>(b), {}, {}});
    }

    static void DeliverTo(Collider2D* self, Collider2D* other, Kind kind, Vec2 point, Vec2 normal)
    {
        if (!self->IsAlive())
            return;
        GameObject* object = self->GetGameObject();
        GameObject* bodyObject = self->_attached ? self->_attached->GetGameObject() : nullptr;
        Collision2D collision{other->GetGameObject(), other, self, point, normal};
        auto call = [&](IContactHandler& h) {
            switch (kind)
            {
            case Kind::TriggerEnter: h.OnTriggerEnter2D(*other); break;
            case Kind::TriggerStay: h.OnTriggerStay2D(*other); break;
            case Kind::TriggerExit: h.OnTriggerExit2D(*other); break;
            case Kind::CollisionEnter: h.OnCollisionEnter2D(collision); break;
            case Kind::CollisionExit: h.OnCollisionExit2D(collision); break;
            }
        };
        CallHandlers(self->_handlers, object, call);
        if (bodyObject && bodyObject != object)
            CallHandlers(self->_attached->_handlers, bodyObject, call);
    }

    // Delivers the queued events. An exit still reaches the live side when the other collider was destroyed
    // (its memory lives until its destructor, which removes every event naming it); enters and stays need both
    // colliders alive and still registered.
    void Flush()
    {
        while (!pending.empty())
        {
            std::vector<Event> events;
            events.swap(pending);
            for (Event& e : events)
            {
                bool aLive = e.refA.Get() != nullptr, bLive = e.refB.Get() != nullptr;
                bool exit = e.kind == Kind::TriggerExit || e.kind == Kind::CollisionExit;
                if (!exit && !(aLive && bLive && e.a->_system && e.b->_system))
                    continue;
                if (aLive)
                    DeliverTo(e.a, e.b, e.kind, e.point, e.normal);
                if (bLive)
                    DeliverTo(e.b, e.a, e.kind, e.point, -e.normal);
            }
        }
    }

    const std::array<std::vector<Collider2D*>, Layers::Count>& CollidersByLayer()
    {
        if (layersDirty || GameObject::LayerStamp() != layerStamp)
        {
            for (auto& list : byLayer)
                list.clear();
            for (Collider2D* c : colliders)
                byLayer[static_cast<size_t>(c->GetGameObject()->Layer())].push_back(c);
            layersDirty = false;
            layerStamp = GameObject::LayerStamp();
        }
        return byLayer;
    }

    // The touching test checked against the colliders of the mask's layers one by one, when they are few;
    // nothing when they are many (the broad phase answers then). Same rules as the broad phase's answer.
    std::optional<bool> TouchingByLayers(const Collider2D& self, LayerMask mask)
    {
        const auto& lists = CollidersByLayer();
        size_t count = 0;
        for (size_t layer = 0; layer < lists.size(); ++layer)
            if ((mask >> layer) & 1u)
                count += lists[layer].size();
        if (count > DirectLayerScan)
            return std::nullopt;
        const b2AABB& bounds = self._fixture->GetAABB(0);
        for (size_t layer = 0; layer < lists.size(); ++layer)
        {
            if (!((mask >> layer) & 1u))
                continue;
            for (Collider2D* other : lists[layer])
            {
                if (other == &self || !Accepts(other, mask) || other->_fixture->GetBody() == self._fixture->GetBody())
                    continue;
                if (!b2TestOverlap(bounds, other->_fixture->GetAABB(0)))
                    continue;
                if (!LayersIgnored(&self, other) && Overlap(&self, other))
                    return true;
            }
        }
        return false;
    }

    bool Accepts(const Collider2D* c, LayerMask mask) const
    {
        return Usable(c) && c->IsActiveAndEnabled() && ((mask >> c->GetGameObject()->Layer()) & 1u);
    }

    std::vector<b2Fixture*> Query(const b2AABB& box)
    {
        FixtureCollector query;
        b2world.QueryAABB(&query, box);
        return std::move(query.found);
    }
};

PhysicsSystem::PhysicsSystem(World& world) : _impl(std::make_unique<Impl>(world))
{
    assert(!Of(world) && "one PhysicsSystem per World");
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
    registry.erase(std::remove_if(registry.begin(), registry.end(), [this](auto& e) { return e.second == this; }),
                   registry.end());
    // The Box2D world frees every body and fixture; the components only forget them.
    for (Collider2D* c : _impl->colliders)
    {
        c->_system = nullptr;
        c->_fixture = nullptr;
        c->_ownBody = nullptr;
        c->_attached = nullptr;
        c->_dirty = true;
    }
    for (Rigidbody2D* rb : _impl->bodies)
    {
        rb->_system = nullptr;
        rb->_body = nullptr;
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

void PhysicsSystem::Register(Collider2D* collider)
{
    assert(!collider->_system);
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

void PhysicsSystem::Unregister(Collider2D* collider, bool notify)
{
    assert(collider->_system == this);
    assert(!_impl->b2world.IsLocked());
    auto& list = _impl->colliders;
    list.erase(std::remove(list.begin(), list.end(), collider), list.end());
    _impl->layersDirty = true;
    std::vector<Impl::Pair> ended;
    auto& triggers = _impl->triggers;
    auto gone = std::stable_partition(triggers.begin(), triggers.end(),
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

void PhysicsSystem::Register(Rigidbody2D* body)
{
    assert(!body->_system);
    body->_system = this;
    body->_sequence = _impl->nextSequence++;
    _impl->bodies.push_back(body);
    _impl->attachmentsDirty = true;
    _impl->needsSync = true;
}

void PhysicsSystem::Unregister(Rigidbody2D* body)
{
    assert(body->_system == this);
    assert(!_impl->b2world.IsLocked());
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

void PhysicsSystem::ColliderChanged() { _impl->needsSync = true; }

void PhysicsSystem::SyncTransforms() { _impl->Sync(); }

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
    _impl->WriteBack();
    _impl->Sync();
    _impl->DetectTriggers();
    _impl->Flush();
}

std::vector<RaycastHit2D> PhysicsSystem::CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance,
                                                       LayerMask mask)
{
    _impl->Sync();
    Vec2 dir = direction.Normalized();
    if (!(distance > 0.0f) || (dir.x == 0.0f && dir.y == 0.0f))
        distance = 0.0f;
    distance = std::min(distance, MaxCastDistance);
    radius = std::max(radius, 0.0f);
    Vec2 end = origin + dir * distance;
    b2AABB box;
    box.lowerBound = b2Vec2(std::min(origin.x, end.x) - radius, std::min(origin.y, end.y) - radius);
    box.upperBound = b2Vec2(std::max(origin.x, end.x) + radius, std::max(origin.y, end.y) + radius);

    b2CircleShape circle;
    circle.m_radius = std::max(radius, b2_epsilon);
    b2Transform start;
    start.Set(ToB2(origin), 0.0f);

    std::vector<std::pair<RaycastHit2D, uint64_t>> hits;
    for (b2Fixture* f : _impl->Query(box))
    {
        Collider2D* c = ColliderOf(f);
        if (!_impl->Accepts(c, mask))
            continue;
        const b2Transform& xf = f->GetBody()->GetTransform();
        RaycastHit2D hit;
        hit.collider = c;
        if (b2TestOverlap(f->GetShape(), 0, &circle, 0, xf, start))
        {
            hit.point = origin;
            hit.normal = -dir;
        }
        else
        {
            if (distance <= 0.0f)
                continue;
            b2ShapeCastInput input;
            input.proxyA.Set(f->GetShape(), 0);
            input.proxyB.Set(&circle, 0);
            input.transformA = xf;
            input.transformB = start;
            input.translationB = ToB2(dir * distance);
            b2ShapeCastOutput output;
            if (!b2ShapeCast(&output, &input) || output.lambda > 1.0f)
                continue;
            hit.fraction = output.lambda;
            hit.distance = output.lambda * distance;
            hit.point = FromB2(output.point);
            hit.normal = FromB2(output.normal);
        }
        hits.emplace_back(hit, c->_sequence);
    }
    std::sort(hits.begin(), hits.end(), [](auto& a, auto& b) {
        return a.first.distance != b.first.distance ? a.first.distance < b.first.distance : a.second < b.second;
    });
    std::vector<RaycastHit2D> out;
    out.reserve(hits.size());
    for (auto& h : hits)
        out.push_back(h.first);
    return out;
}

std::vector<Collider2D*> PhysicsSystem::OverlapPointAll(Vec2 point, LayerMask mask)
{
    _impl->Sync();
    b2AABB box;
    box.lowerBound = b2Vec2(point.x - b2_epsilon, point.y - b2_epsilon);
    box.upperBound = b2Vec2(point.x + b2_epsilon, point.y + b2_epsilon);
    std::vector<Collider2D*> out;
    for (b2Fixture* f : _impl->Query(box))
    {
        Collider2D* c = ColliderOf(f);
        if (_impl->Accepts(c, mask) && f->TestPoint(ToB2(point)))
            out.push_back(c);
    }
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->_sequence < b->_sequence; });
    return out;
}

Collider2D* PhysicsSystem::OverlapPoint(Vec2 point, LayerMask mask)
{
    auto all = OverlapPointAll(point, mask);
    return all.empty() ? nullptr : all.front();
}

bool PhysicsSystem::IsTouchingLayers(const Collider2D& collider, LayerMask mask)
{
    _impl->Sync();
    if (collider._system != this || !Impl::Usable(&collider))
        return false;
    if (const auto answer = _impl->TouchingByLayers(collider, mask))
        return *answer;
    // Stops at the first overlap found.
    struct Touching final : b2QueryCallback
    {
        Impl* impl;
        const Collider2D* self;
        LayerMask mask;
        bool touching = false;
        bool ReportFixture(b2Fixture* f) override
        {
            Collider2D* other = ColliderOf(f);
            if (other == self || f->GetBody() == self->_fixture->GetBody() || !impl->Accepts(other, mask))
                return true;
            touching = !impl->LayersIgnored(self, other) && impl->Overlap(self, other);
            return !touching;
        }
    } query;
    query.impl = _impl.get();
    query.self = &collider;
    query.mask = mask;
    _impl->b2world.QueryAABB(&query, collider._fixture->GetAABB(0));
    return query.touching;
}

void PhysicsSystem::IgnoreLayerCollision(int a, int b, bool ignore)
{
    assert(a >= 0 && a < Layers::Count && b >= 0 && b < Layers::Count);
    auto set = [&](int x, int y) {
        if (ignore)
            _impl->ignore[static_cast<size_t>(x)] |= (1u << y);
        else
            _impl->ignore[static_cast<size_t>(x)] &= ~(1u << y);
    };
    set(a, b);
    set(b, a);
    // Existing contacts are filtered again at the next step.
    for (b2Body* body = _impl->b2world.GetBodyList(); body; body = body->GetNext())
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
            f->Refilter();
}

bool PhysicsSystem::GetIgnoreLayerCollision(int a, int b) const
{
    assert(a >= 0 && a < Layers::Count && b >= 0 && b < Layers::Count);
    return (_impl->ignore[static_cast<size_t>(a)] >> b) & 1u;
}

size_t PhysicsSystem::BodyCount() const { return _impl->bodies.size(); }
size_t PhysicsSystem::ColliderCount() const { return _impl->colliders.size(); }

} // namespace Orvelle::Engine
