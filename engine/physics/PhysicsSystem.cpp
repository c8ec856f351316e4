/*
 * Holds the list of enabled colliders and runs the queries over it. Each query filters by state
 * and layer, refreshes the collider's bounds, tests them cheaply, and only then refreshes the full
 * shape and runs the exact test. The list holds plain pointers and each collider points back to
 * its registry, so the two must change together.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Intersect.h"
#include "engine/scene/Object.h"

namespace eng {

namespace {

// Slack on the bounds test so that hits exactly on a flat shape's edge are not culled by rounding.
constexpr float kBoundsSlack = 1e-4f;

// Queries take any direction; a zero direction or a negative (or NaN) distance finds nothing.
bool prepare(const Ray& in, float maxDistance, Ray& out) {
    out.origin = in.origin;
    // Normalizing makes distances independent of the direction's length: direction (0, 0, 2) with
    // maxDistance 5 reaches 5 units, not 10.
    out.direction = in.direction.normalized();
    return maxDistance >= 0 && out.direction != Vec3{};
}

void sortByDistance(std::vector<RaycastHit>& hits) {
    // The sort must be stable so that equal distances stay in registration order.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

// A sphere that overlaps a collider at the start reports the sweep's start, as the caller sees it.
void finishSweepHit(RaycastHit& h, const Ray& ray) {
    if (h.distance <= 0) {
        h.distance = 0;
        h.point = ray.origin;
        h.normal = -ray.direction;
    }
}

} // namespace

void PhysicsSystem::add(Collider& c) {
    if (c.registry_ == this)
        return;
    // A collider is in at most one registry, so joining this one leaves the former first.
    if (c.registry_)
        c.registry_->remove(c);
    colliders_.push_back(&c);
    c.registry_ = this;
}

void PhysicsSystem::remove(Collider& c) {
    // Makes repeated removal harmless, as disabling, destroying and the destructor can each ask
    // for it.
    if (c.registry_ != this)
        return;
    // Erase keeps registration order, which makes results with equal distances deterministic.
    auto it = std::find(colliders_.begin(), colliders_.end(), &c);
    if (it != colliders_.end())
        colliders_.erase(it);
    c.registry_ = nullptr;
}

template <class Fn> void PhysicsSystem::forEachCandidate(std::uint32_t mask, Fn&& fn) {
    // fn must not add or remove colliders, since that would invalidate this iteration.
    for (Collider* c : colliders_) {
        if (c->isDestroyed() || !c->isActiveAndEnabled())
            continue;
        int layer = c->object().layer();
        // Bit n admits layer n: mask 5 accepts layers 0 and 2. The shift needs a layer from 0 to
        // 31.
        if (((mask >> layer) & 1u) == 0)
            continue;
        // Must come before fn, because the queries read worldBounds_ directly.
        c->refreshBounds();
        fn(*c);
    }
}

bool PhysicsSystem::raycast(const Ray& rayIn, RaycastHit& out, float maxDistance, std::uint32_t mask) {
    Ray ray;
    if (!prepare(rayIn, maxDistance, ray))
        return false;
    bool found = false;
    float best = maxDistance;
    forEachCandidate(mask, [&](Collider& c) {
        // best shrinks with each hit, so colliders whose boxes lie beyond the nearest hit skip the
        // shape rebuild.
        if (!intersect::segmentTouchesBox(ray.origin, ray.direction, best, c.worldBounds_, kBoundsSlack))
            return;
        c.refreshShape();
        RaycastHit h;
        if (!c.raycastWorld(ray, best, h))
            return;
        // On a tie the collider registered first wins; the found check still lets a first hit at
        // exactly maxDistance through.
        if (found && h.distance >= best)
            return;
        h.collider = &c;
        out = h;
        best = h.distance;
        found = true;
    });
    return found;
}

std::vector<RaycastHit> PhysicsSystem::raycastAll(const Ray& rayIn, float maxDistance, std::uint32_t mask) {
    std::vector<RaycastHit> hits;
    Ray ray;
    if (!prepare(rayIn, maxDistance, ray))
        return hits;
    forEachCandidate(mask, [&](Collider& c) {
        // The limit stays at maxDistance here, since every collider's nearest hit is wanted.
        if (!intersect::segmentTouchesBox(ray.origin, ray.direction, maxDistance, c.worldBounds_, kBoundsSlack))
            return;
        c.refreshShape();
        RaycastHit h;
        if (!c.raycastWorld(ray, maxDistance, h))
            return;
        h.collider = &c;
        hits.push_back(h);
    });
    sortByDistance(hits);
    return hits;
}

bool PhysicsSystem::sphereCast(const Ray& rayIn, float radius, RaycastHit& out, float maxDistance, std::uint32_t mask) {
    Ray ray;
    if (!prepare(rayIn, maxDistance, ray))
        return false;
    // A negative radius is treated as 0, whereas overlapSphere returns nothing for one.
    radius = std::max(radius, 0.0f);
    bool found = false;
    float best = maxDistance;
    forEachCandidate(mask, [&](Collider& c) {
        // Growing the box by the radius lets the centre's path stand for the sphere: with radius
        // 1, a face at x = 5 is met from the left at about x = 4.
        if (!intersect::segmentTouchesBox(ray.origin, ray.direction, best, c.worldBounds_, radius + kBoundsSlack))
            return;
        c.refreshShape();
        RaycastHit h;
        if (!c.sphereCastWorld(ray, radius, best, h))
            return;
        if (found && h.distance >= best)
            return;
        h.collider = &c;
        finishSweepHit(h, ray);
        out = h;
        // After a starting overlap best is 0, so no later collider can replace it.
        best = h.distance;
        found = true;
    });
    return found;
}

std::vector<RaycastHit> PhysicsSystem::sphereCastAll(const Ray& rayIn, float radius, float maxDistance,
                                                     std::uint32_t mask) {
    std::vector<RaycastHit> hits;
    Ray ray;
    if (!prepare(rayIn, maxDistance, ray))
        return hits;
    radius = std::max(radius, 0.0f);
    forEachCandidate(mask, [&](Collider& c) {
        if (!intersect::segmentTouchesBox(ray.origin, ray.direction, maxDistance, c.worldBounds_,
                                          radius + kBoundsSlack))
            return;
        c.refreshShape();
        RaycastHit h;
        if (!c.sphereCastWorld(ray, radius, maxDistance, h))
            return;
        h.collider = &c;
        // Starting overlaps get distance 0 and therefore sort ahead of the other hits.
        finishSweepHit(h, ray);
        hits.push_back(h);
    });
    sortByDistance(hits);
    return hits;
}

std::vector<Collider*> PhysicsSystem::overlapSphere(Vec3 center, float radius, std::uint32_t mask) {
    std::vector<Collider*> out;
    // Written as a negation so that a NaN radius is rejected too.
    if (!(radius >= 0))
        return out;
    forEachCandidate(mask, [&](Collider& c) {
        // A segment of length 0 turns this into a point-in-grown-box test; the direction is an
        // arbitrary unit vector.
        if (!intersect::segmentTouchesBox(center, {1, 0, 0}, 0.0f, c.worldBounds_, radius + kBoundsSlack))
            return;
        c.refreshShape();
        if (c.overlapsSphereWorld(center, radius))
            out.push_back(&c);
    });
    return out;
}

} // namespace eng
