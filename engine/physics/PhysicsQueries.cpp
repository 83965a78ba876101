// Queries: circle casts, overlap tests at a point and the touching test of one collider.
#include "engine/physics/PhysicsSystemImpl.h"

namespace Orvelle::Engine
{

using namespace PhysicsParts;

// Answers questions about where colliders are, between or during steps. The public queries sync
// first, so that Transforms moved since the last step count, then gather candidates by their
// bounds, drop those the mask or their state rules out, and test the exact shapes of the rest.
// Candidates come in no set order, so the list results are sorted by distance or by the order of
// enabling. The touching test needs just a yes or no and takes one of two routes, by how many
// colliders the mask's layers hold.
std::vector<Collider2D*> PhysicsSystem::Impl::Query(const b2AABB& box)
{
    std::vector<Collider2D*> found;
    QueryColliders(box,
                   [&found](Collider2D* c)
                   {
                       found.push_back(c);
                       return true;
                   });
    return found;
}

std::vector<RaycastHit2D> PhysicsSystem::CircleCastAll(Vec2 origin, float radius, Vec2 direction,
                                                       float distance, LayerMask mask)
{
    _impl->Sync();
    Vec2 dir = direction.Normalized();
    // Written as a negation so that a NaN distance also becomes 0. Without a length or a direction
    // the cast is an overlap test at origin.
    if (!(distance > 0.0f) || (dir.x == 0.0f && dir.y == 0.0f))
        distance = 0.0f;
    distance = std::min(distance, MaxCastDistance);
    radius = std::max(radius, 0.0f);
    Vec2 end = origin + dir * distance;
    // Bounds of the whole sweep: from (0, 0) to the right over 10 with radius 1 they run from (-1,
    // -1) to (11, 1).
    b2AABB box;
    box.lowerBound = b2Vec2(std::min(origin.x, end.x) - radius, std::min(origin.y, end.y) - radius);
    box.upperBound = b2Vec2(std::max(origin.x, end.x) + radius, std::max(origin.y, end.y) + radius);

    b2CircleShape circle;
    // A radius of 0 becomes a tiny circle, so the call then works like a ray.
    circle.m_radius = std::max(radius, b2_epsilon);
    b2Transform start;
    start.Set(ToB2(origin), 0.0f);

    std::vector<std::pair<RaycastHit2D, uint64_t>> hits;
    for (Collider2D* c : _impl->Query(box))
    {
        if (!_impl->Accepts(c, mask))
            continue;
        const b2Shape* shape = Impl::ShapeOf(c);
        const b2Transform& xf = Impl::BodyOf(c)->GetTransform();
        RaycastHit2D hit;
        hit.collider = c;
        // Tested before the cast, which looks for a meeting on the way. No surface was reached
        // from outside, so the origin and the reversed direction stand in for point and normal.
        if (b2TestOverlap(shape, 0, &circle, 0, xf, start))
        {
            hit.point = origin;
            hit.normal = -dir;
        }
        else
        {
            // A circle that does not move meets nothing beyond what it already overlaps.
            if (distance <= 0.0f)
                continue;
            // The collider stands still as A and the circle moves as B, by the full translation.
            b2ShapeCastInput input;
            input.proxyA.Set(shape, 0);
            input.proxyB.Set(&circle, 0);
            input.transformA = xf;
            input.transformB = start;
            input.translationB = ToB2(dir * distance);
            b2ShapeCastOutput output;
            if (!b2ShapeCast(&output, &input) || output.lambda > 1.0f)
                continue;
            // The fraction is of the path of the circle's centre: 0.25 of a cast over 10 gives a
            // distance of 2.5.
            hit.fraction = output.lambda;
            hit.distance = output.lambda * distance;
            hit.point = FromB2(output.point);
            hit.normal = FromB2(output.normal);
        }
        hits.emplace_back(hit, c->_sequence);
    }
    // Equal distances, common among colliders the circle starts in, fall back to the sequence, so
    // the result does not depend on the order of the broad phase.
    std::sort(hits.begin(), hits.end(),
              [](auto& a, auto& b) {
                  return a.first.distance != b.first.distance ? a.first.distance < b.first.distance
                                                              : a.second < b.second;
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
    // The tiny box only gathers candidates by bounds; Contains decides on the real shape.
    b2AABB box;
    box.lowerBound = b2Vec2(point.x - b2_epsilon, point.y - b2_epsilon);
    box.upperBound = b2Vec2(point.x + b2_epsilon, point.y + b2_epsilon);
    std::vector<Collider2D*> out;
    for (Collider2D* c : _impl->Query(box))
        if (_impl->Accepts(c, mask) && Impl::Contains(c, ToB2(point)))
            out.push_back(c);
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->_sequence < b->_sequence; });
    return out;
}

Collider2D* PhysicsSystem::OverlapPoint(Vec2 point, LayerMask mask)
{
    // Builds and sorts the full list, then takes its first entry, so it costs as much as
    // OverlapPointAll.
    auto all = OverlapPointAll(point, mask);
    return all.empty() ? nullptr : all.front();
}

const std::array<std::vector<Collider2D*>, Layers::Count>& PhysicsSystem::Impl::CollidersByLayer()
{
    // Both signs are needed: the flag covers the list of colliders, the stamp objects that changed
    // layer. The returned reference shows new contents after a later rebuild.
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

std::optional<bool> PhysicsSystem::Impl::TouchingByLayers(const Collider2D& self, LayerMask mask)
{
    const auto& lists = CollidersByLayer();
    // Counts before testing anything. Layers of 40 and 30 make 70, above the limit of 64, and give
    // no answer; exactly 64 are still scanned. The collider itself counts if its layer is in the
    // mask.
    size_t count = 0;
    for (size_t layer = 0; layer < lists.size(); ++layer)
        if ((mask >> layer) & 1u)
            count += lists[layer].size();
    if (count > DirectLayerScan)
        return std::nullopt;
    const b2AABB bounds = BoundsOf(&self);
    for (size_t layer = 0; layer < lists.size(); ++layer)
    {
        if (!((mask >> layer) & 1u))
            continue;
        for (Collider2D* other : lists[layer])
        {
            if (other == &self || !Accepts(other, mask) || BodyOf(other) == BodyOf(&self))
                continue;
            // A cheap test of the bounds spares most distant colliders the exact one.
            if (!b2TestOverlap(bounds, BoundsOf(other)))
                continue;
            if (!LayersIgnored(&self, other) && Overlap(&self, other))
                return true;
        }
    }
    return false;
}

bool PhysicsSystem::IsTouchingLayers(const Collider2D& collider, LayerMask mask)
{
    _impl->Sync();
    // Must come before the bounds are taken, which need a built shape. A collider of another
    // system, or of none, touches nothing here.
    if (collider._system != this || !Impl::Usable(&collider))
        return false;
    // The condition asks whether there is an answer, not what it is: a plain false is returned
    // here too and does not start the second search.
    if (const auto answer = _impl->TouchingByLayers(collider, mask))
        return *answer;
    // Stops at the first overlap found.
    Impl& impl = *_impl;
    const b2Body* own = Impl::BodyOf(&collider);
    bool touching = false;
    impl.QueryColliders(
        Impl::BoundsOf(&collider),
        [&](Collider2D* other)
        {
            // True means go on searching, not that something touches.
            if (other == &collider || Impl::BodyOf(other) == own || !impl.Accepts(other, mask))
                return true;
            // Overwritten for each accepted candidate, but the search stops at the first true, so
            // the last value is the answer.
            touching = !impl.LayersIgnored(&collider, other) && impl.Overlap(&collider, other);
            return !touching;
        });
    return touching;
}

bool PhysicsSystem::Contains(const Collider2D& collider, Vec2 point)
{
    _impl->Sync();
    // Tests the shape alone, without regard to layer or active state; a collider that is not built
    // contains no point.
    return Impl::Contains(&collider, ToB2(point));
}

} // namespace Orvelle::Engine
