// Contacts: the layer filter, solid contacts from the step, trigger pairs found by overlap tests after it
// (triggers are in the system's own tree, not Box2D's), and the delivery of enters, stays and exits to the
// objects' handlers.
#include "engine/physics/PhysicsSystemImpl.h"

namespace Orvelle::Engine
{

using namespace PhysicsParts;

// Turns physical contact into handler calls in two stages: events are queued first and delivered
// later. Box2D's begin and end callbacks queue solid contacts, while DetectTriggers, run after the
// step, compares the overlapping pairs of this step with those of the step before. Both fill
// pending, which Flush empties through DeliverTo. Order matters inside the trigger pass: the
// colliders' flags are set before pairs are judged, and both pair lists are sorted by key before
// they are compared. One table of ignored layers serves solids and triggers alike.
bool PhysicsSystem::Impl::ShouldCollide(b2Fixture* fa, b2Fixture* fb)
{
    if (LayersIgnored(ColliderOf(fa), ColliderOf(fb)))
        return false;
    // Layers that may meet still have to pass Box2D's own category, mask and group bits.
    return b2ContactFilter::ShouldCollide(fa, fb);
}

void PhysicsSystem::Impl::BeginContact(b2Contact* contact)
{
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    if (fa->IsSensor() || fb->IsSensor())
        return;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    // GetWorldManifold fills only as many points as the manifold counts, so points[0] is read only
    // when there is one.
    Vec2 point = contact->GetManifold()->pointCount > 0 ? FromB2(manifold.points[0]) : Vec2{};
    // Queued and not delivered here: Box2D's world is locked during this callback, and a handler
    // could not create or destroy bodies.
    pending.push_back(
        {Kind::CollisionEnter, a, b, Ref<Collider2D>(a), Ref<Collider2D>(b), point, FromB2(manifold.normal)});
}

// Box2D also calls this when a touching contact is destroyed outside a step, for instance with its
// fixture, so exits can be queued at such times too.
void PhysicsSystem::Impl::EndContact(b2Contact* contact)
{
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    if (fa->IsSensor() || fb->IsSensor())
        return;
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    pending.push_back({Kind::CollisionExit, a, b, Ref<Collider2D>(a), Ref<Collider2D>(b), {}, {}});
}

// Both colliders must be built, since their shapes and bodies are used without a null check.
bool PhysicsSystem::Impl::Overlap(const Collider2D* a, const Collider2D* b) const
{
    const b2Shape* sa = ShapeOf(a);
    const b2Shape* sb = ShapeOf(b);
    const b2Transform& xa = BodyOf(a)->GetTransform();
    const b2Transform& xb = BodyOf(b)->GetTransform();
    const bool ca = sa->GetType() == b2Shape::e_circle, cb = sb->GetType() == b2Shape::e_circle;
    if (ca && cb)
    {
        auto* circleA = static_cast<const b2CircleShape*>(sa);
        auto* circleB = static_cast<const b2CircleShape*>(sb);
        // Compares squares to spare the root. Radii 0.5 and 1 give a reach of 1.5, so centres 1.5
        // apart compare 2.25 with 2.25 and count as touching.
        b2Vec2 d = b2Mul(xb, circleB->m_p) - b2Mul(xa, circleA->m_p);
        float reach = circleA->m_radius + circleB->m_radius;
        return b2Dot(d, d) <= reach * reach;
    }
    // Exactly one shape is a circle here. The other must be checked to be a polygon before the
    // casts below; other kinds of shape fall through to the general test.
    if (ca != cb && (ca ? sb : sa)->GetType() == b2Shape::e_polygon)
    {
        b2Manifold manifold;
        // Box2D's function wants the polygon first, so shapes and transforms swap places together.
        // Only the point count is used: no point means no overlap.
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

bool PhysicsSystem::Impl::Heard(Collider2D* c)
{
    GameObject* object = c->GetGameObject();
    if (c->_handlers.Any(*object))
        return true;
    Rigidbody2D* body = c->_attached;
    // The body is asked only when it sits on another object, matching the two places DeliverTo
    // calls.
    return body && body->GetGameObject() != object && body->_handlers.Any(*body->GetGameObject());
}

void PhysicsSystem::Impl::ConsiderTriggerPair(Collider2D* c, Collider2D* other)
{
    // Relies on the _usable flags of the current pass. They are tested before BodyOf, and the
    // exact overlap test comes last because it costs the most.
    if (other == c || !c->_usable || !other->_usable || BodyOf(c) == BodyOf(other))
        return;
    if (!c->_isTrigger && !other->_isTrigger)
        return;
    if (!Moving(c) && !Moving(other))
        return;
    if (LayersIgnored(c, other) || !Overlap(c, other))
        return;
    // The earlier collider becomes a, in line with the key: sequences 7 and 3 give key (3, 7) with
    // collider 3 as a, whichever side found the pair.
    found.push_back(c->_sequence < other->_sequence ? Pair{KeyOf(c, other), c, other}
                                                    : Pair{KeyOf(c, other), other, c});
}

void PhysicsSystem::Impl::FindTriggerPairs()
{
    adopted.clear();
    // All flags are set in a pass of their own, because the search below reads those of the other
    // collider, which may come later in the list.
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
        // True on the pass where a collider gains a listener after one without; the flag is then
        // renewed for the next pass.
        const bool adopt = c->_heard && c->_unheardLastStep;
        c->_unheardLastStep = !c->_heard;
        if (!c->_searching)
            continue;
        near.clear();
        QueryColliders(BoundsOf(c),
                       [this](Collider2D* other)
                       {
                           near.push_back(other);
                           return true;
                       });
        for (Collider2D* other : near)
        {
            if (other->_searching && other->_sequence < c->_sequence)
                continue; // an overlap is found from both sides: the earlier one took it
            // The growth of found tells whether the pair was accepted. Only pairs of two moving
            // colliders with an unheard partner are adopted, since no search covered them before.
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
    // Adopted pairs are now in both triggers and found, which makes them stays instead of enters.
    // The comparison in DetectTriggers needs them in key order.
    std::sort(triggers.begin(), triggers.end());
}

void PhysicsSystem::Impl::SortPairs(std::vector<Pair>& pairs)
{
    // Below 2^32 two sequences fit side by side in 64 bits. Small lists are left to the plain
    // sort.
    if (nextSequence >= (uint64_t{1} << 32) || pairs.size() < 64)
    {
        std::sort(pairs.begin(), pairs.end());
        return;
    }
    // Finds the smallest width that holds nextSequence: 1000 gives 10 bits, and key (3, 7) packs
    // to 3 * 1024 + 7 = 3079, which keeps the order of the pairs.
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
    // Goes from the lowest digit to the highest, so the last pass decides and earlier ones settle
    // ties. Keys of 20 bits take two passes of 11.
    for (int shift = 0; shift < 2 * bits; shift += Digit)
    {
        counts.fill(0u);
        for (const auto& entry : order)
            ++counts[(entry.first >> shift) & (Buckets - 1)];
        // Turns counts into the first position of each bucket: 2, 0, 3 becomes 0, 2, 2.
        uint32_t sum = 0;
        for (auto& count : counts)
            sum += std::exchange(count, sum);
        // Stable: equal digits keep the order of the last pass.
        for (const auto& entry : order)
            spare[counts[(entry.first >> shift) & (Buckets - 1)]++] = entry;
        order.swap(spare);
    }
    // The passes moved only packed keys and indices; the pairs themselves are copied once, here.
    sorted.clear();
    for (const auto& entry : order)
        sorted.push_back(pairs[entry.second]);
    pairs.swap(sorted);
}

void PhysicsSystem::Impl::DetectTriggers()
{
    found.clear();
    FindTriggerPairs();
    SortPairs(found);
    // The walk below needs each key once. A key twice in found but once in triggers would give a
    // stay and then a false enter.
    found.erase(
        std::unique(found.begin(), found.end(), [](const Pair& x, const Pair& y) { return x.key == y.key; }),
        found.end());
    // Walks both sorted lists side by side. With (1,2), (1,5) before and (1,5), (3,4) now, it
    // queues an exit for (1,2), a stay for (1,5) if heard, and an enter for (3,4).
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
    // This step's pairs become the record for the next; the old list is left as scratch and
    // cleared there.
    triggers.swap(found);
}

void PhysicsSystem::Impl::Push(Kind kind, Collider2D* a, Collider2D* b)
{
    pending.push_back({kind, a, b, Ref<Collider2D>(a), Ref<Collider2D>(b), {}, {}});
}

void PhysicsSystem::Impl::DeliverTo(Collider2D* self, Collider2D* other, Kind kind, Vec2 point, Vec2 normal)
{
    // Checked again although Flush has looked: the handlers of the first side may have destroyed
    // this collider in the meantime.
    if (!self->IsAlive())
        return;
    GameObject* object = self->GetGameObject();
    GameObject* bodyObject = self->_attached ? self->_attached->GetGameObject() : nullptr;
    // Seen from self, so the two sides of one contact get each other as the other collider. Only
    // the collision calls use it.
    Collision2D collision{other->GetGameObject(), other, self, point, normal};
    auto call = [&](IContactHandler& h)
    {
        switch (kind)
        {
        case Kind::TriggerEnter:
            h.OnTriggerEnter2D(*other);
            break;
        case Kind::TriggerStay:
            h.OnTriggerStay2D(*other);
            break;
        case Kind::TriggerExit:
            h.OnTriggerExit2D(*other);
            break;
        case Kind::CollisionEnter:
            h.OnCollisionEnter2D(collision);
            break;
        case Kind::CollisionExit:
            h.OnCollisionExit2D(collision);
            break;
        }
    };
    CallHandlers(self->_handlers, object, call);
    if (bodyObject && bodyObject != object)
        CallHandlers(self->_attached->_handlers, bodyObject, call);
}

void PhysicsSystem::Impl::Flush()
{
    while (!pending.empty())
    {
        // Handlers may queue new events while these are delivered. Swapping the queue out keeps
        // the loop's vector untouched, and the outer loop runs until a round adds nothing.
        std::vector<Event> events;
        events.swap(pending);
        for (Event& e : events)
        {
            bool aLive = e.refA.Get() != nullptr, bLive = e.refB.Get() != nullptr;
            bool exit = e.kind == Kind::TriggerExit || e.kind == Kind::CollisionExit;
            // Exits skip this test, as a collider that became inactive drops out of the found
            // pairs and so causes an exit itself.
            if (!exit && !(aLive && bLive && e.a->_system && e.b->_system))
                continue;
            if (aLive)
                DeliverTo(e.a, e.b, e.kind, e.point, e.normal);
            // The normal is reversed so that it points from the receiver towards the other
            // collider on both sides.
            if (bLive)
                DeliverTo(e.b, e.a, e.kind, e.point, -e.normal);
        }
    }
}

void PhysicsSystem::IgnoreLayerCollision(int a, int b, bool ignore)
{
    ORVELLE_ASSERT(a >= 0 && a < Layers::Count && b >= 0 && b < Layers::Count);
    // Written in both rows, so a lookup works in either order: layers 2 and 5 set bit 5 of row 2
    // and bit 2 of row 5. Trigger pairs read the table at each detection, so a newly ignored
    // overlap ends as an exit.
    auto set = [&](int x, int y)
    {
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
    ORVELLE_ASSERT(a >= 0 && a < Layers::Count && b >= 0 && b < Layers::Count);
    return (_impl->ignore[static_cast<size_t>(a)] >> b) & 1u;
}

} // namespace Orvelle::Engine
