// The physics system's inside, shared by its parts: PhysicsSystem.cpp (the system and its step),
// PhysicsBodies.cpp (bodies and fixtures kept in step with their objects), PhysicsContacts.cpp (solid
// contacts, trigger pairs and their delivery) and PhysicsQueries.cpp (casts and overlap tests). Only those
// files include it.
#pragma once

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactHandlers.h"
#include "engine/physics/IContactHandler.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/system/Log.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Orvelle::Engine
{

namespace PhysicsParts
{
// Shapes smaller than this are grown to it (Box2D rejects empty polygons).
constexpr float MinExtent = 0.001f;
// Casts longer than this are cut to it, so that their bounds stay finite.
constexpr float MaxCastDistance = 100000.0f;
// A touching test whose layers hold at most this many colliders checks them one by one instead of walking
// every neighbour in the broad phase (a forest sensor in a crowded pasture).
constexpr size_t DirectLayerScan = 64;

inline b2Vec2 ToB2(Vec2 v)
{
    return b2Vec2(v.x, v.y);
}
inline Vec2 FromB2(b2Vec2 v)
{
    return {v.x, v.y};
}

inline Collider2D* ColliderOf(b2Fixture* fixture)
{
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

// Rotates v by -degrees.
inline Vec2 Unrotate(Vec2 v, float degrees)
{
    float a = -degrees * Deg2Rad;
    float c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

inline bool Near(Vec2 a, Vec2 b)
{
    return std::fabs(a.x - b.x) < 1e-5f && std::fabs(a.y - b.y) < 1e-5f;
}

// Calls visit(Collider2D*) for every solid fixture a Box2D query reports, until visit answers false.
template <class Visit> class SolidQuery final : public b2QueryCallback
{
public:
    explicit SolidQuery(Visit& visit) : _visit(visit) {}
    bool ReportFixture(b2Fixture* fixture) override
    {
        _going = _visit(ColliderOf(fixture));
        return _going;
    }
    bool Going() const { return _going; }

private:
    Visit& _visit;
    bool _going = true;
};

// The same for the triggers of the system's own tree.
template <class Visit> class SensorQuery
{
public:
    SensorQuery(const b2DynamicTree& tree, Visit& visit) : _tree(tree), _visit(visit) {}
    bool QueryCallback(int32 proxy) { return _visit(static_cast<Collider2D*>(_tree.GetUserData(proxy))); }

private:
    const b2DynamicTree& _tree;
    Visit& _visit;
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
} // namespace PhysicsParts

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
    std::vector<Pair> triggers;    // overlapping after the last step, by key
    std::vector<Pair> found;       // scratch of DetectTriggers
    std::vector<Pair> adopted;     // scratch of FindTriggerPairs
    std::vector<Collider2D*> near; // scratch of FindTriggerPairs
    // Triggers are not Box2D fixtures: a sensor only ever makes the overlap events found below, so Box2D's
    // search for contacts would look at every pair of a crowd for nothing. They live in this tree instead,
    // with their shapes, placed by their bodies' transforms.
    b2DynamicTree sensorTree;
    std::unordered_map<const Collider2D*, std::unique_ptr<b2Shape>> sensorShapes;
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
    // Scratch of SortPairs.
    std::vector<std::pair<uint64_t, uint32_t>> order;
    std::vector<std::pair<uint64_t, uint32_t>> spare;
    std::vector<Pair> sorted;

    bool LayersIgnored(const Collider2D* a, const Collider2D* b) const
    {
        int la = a->GetGameObject()->Layer(), lb = b->GetGameObject()->Layer();
        return (ignore[static_cast<size_t>(la)] >> lb) & 1u;
    }

    // b2ContactFilter
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override;

    // b2ContactListener: only solid contacts; triggers are tracked by overlap tests after each step.
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    static bool Moving(const Collider2D* c)
    {
        return c->_attached && c->_attached->Type() != BodyType::Static;
    }

    static bool Built(const Collider2D* c) { return c->_fixture || c->_sensorShape; }

    static bool Usable(const Collider2D* c)
    {
        return Built(c) && c->IsAlive() && c->GetGameObject()->ActiveInHierarchy();
    }

    static b2Body* BodyOf(const Collider2D* c) { return c->_attached ? c->_attached->_body : c->_ownBody; }

    static const b2Shape* ShapeOf(const Collider2D* c)
    {
        return c->_fixture ? c->_fixture->GetShape() : c->_sensorShape;
    }

    // Where the collider is now: a solid's fixture bounds, a trigger's shape at its body's place.
    static b2AABB BoundsOf(const Collider2D* c)
    {
        if (c->_fixture)
            return c->_fixture->GetAABB(0);
        b2AABB bounds;
        c->_sensorShape->ComputeAABB(&bounds, BodyOf(c)->GetTransform(), 0);
        return bounds;
    }

    static bool Contains(const Collider2D* c, b2Vec2 point)
    {
        return Built(c) && ShapeOf(c)->TestPoint(BodyOf(c)->GetTransform(), point);
    }

    // Calls visit(Collider2D*) for every built collider whose bounds may meet box (solids and triggers, in
    // no particular order) until visit answers false.
    template <class Visit> void QueryColliders(const b2AABB& box, Visit&& visit)
    {
        PhysicsParts::SolidQuery<std::remove_reference_t<Visit>> solids(visit);
        b2world.QueryAABB(&solids, box);
        if (!solids.Going())
            return;
        PhysicsParts::SensorQuery<std::remove_reference_t<Visit>> triggers(sensorTree, visit);
        sensorTree.Query(&triggers, box);
    }

    // Moves the tree entries of a body's triggers after the body moved: by a step of dt seconds, or placed
    // by hand (dt 0).
    void MoveSensors(Rigidbody2D* rb, float dt);

    // The object whose Transform places the body a collider is built on.
    static Transform& BodyTransform(const Collider2D* c)
    {
        return c->_attached ? c->_attached->GetGameObject()->GetTransform()
                            : c->GetGameObject()->GetTransform();
    }

    Rigidbody2D* FindAttachment(const Collider2D* c) const;

    void CreateBody(Rigidbody2D* rb);
    void ApplyBodySettings(Rigidbody2D* rb);
    void DestroyFixture(Collider2D* c);
    void DestroyOwnBody(Collider2D* c);

    // Builds the collider's fixture on its body from its shape, offset and the objects' current poses.
    void BuildFixture(Collider2D* c);
    void SyncCollider(Collider2D* c);
    void Sync();

    // Bodies moved by the step of dt seconds carry their Transforms and triggers along.
    void WriteBack(float dt);

    static PairKey KeyOf(const Collider2D* a, const Collider2D* b)
    {
        return a->_sequence < b->_sequence ? PairKey{a->_sequence, b->_sequence}
                                           : PairKey{b->_sequence, a->_sequence};
    }

    // Whether the two shapes overlap (touching counts). Circles against circles or polygons take the direct
    // tests; two polygons take the general distance test.
    bool Overlap(const Collider2D* a, const Collider2D* b) const;

    // Whether a contact of this collider reaches any handler (on its object or its body's object).
    static bool Heard(Collider2D* c);

    // Trigger pairs: a trigger and another collider overlap, and at least one of them is on a moving body.
    // Stays are queued only for pairs someone listens on; enters and exits always are.
    void DetectTriggers();
    // Adds the pair to found when a trigger and another collider of another body overlap and at least one of
    // them is on a moving body.
    void ConsiderTriggerPair(Collider2D* c, Collider2D* other);
    // Pairs are looked for from the colliders that stand still and from those someone listens on, never from
    // one moving collider nobody hears towards another: two such colliders (a herd's sensors) make no event
    // anyone can receive, and skipping them keeps a crowd from costing every pair of its members. When a
    // moving collider gets its first listener, what it already overlaps of those is taken as overlapping
    // since before (a stay, as if it had been followed all along).
    void FindTriggerPairs();
    // Sorts pairs by key. While sequences fit in 32 bits a key packs into one number of twice the bits the
    // sequences use, and the packed keys are sorted by their digits (a few counting passes), which is several
    // times faster than comparing on the thousands of pairs of a full field.
    void SortPairs(std::vector<Pair>& pairs);
    void Push(Kind kind, Collider2D* a, Collider2D* b);
    static void DeliverTo(Collider2D* self, Collider2D* other, Kind kind, Vec2 point, Vec2 normal);

    // Delivers the queued events. An exit still reaches the live side when the other collider was destroyed
    // (its memory lives until its destructor, which removes every event naming it); enters and stays need
    // both colliders alive and still registered.
    void Flush();

    bool Accepts(const Collider2D* c, LayerMask mask) const
    {
        return Usable(c) && c->IsActiveAndEnabled() && ((mask >> c->GetGameObject()->Layer()) & 1u);
    }

    std::vector<Collider2D*> Query(const b2AABB& box);

    const std::array<std::vector<Collider2D*>, Layers::Count>& CollidersByLayer();
    // The touching test checked against the colliders of the mask's layers one by one, when they are few;
    // nothing when they are many (the broad phase answers then). Same rules as the broad phase's answer.
    std::optional<bool> TouchingByLayers(const Collider2D& self, LayerMask mask);
};

} // namespace Orvelle::Engine
