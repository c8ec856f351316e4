/*
 * Keeps a sphere in local space and answers ray, sweep and overlap queries against a world-space
 * copy of it. rebuildWorld fills that copy from the matrix and the queries read nothing else of
 * the shape, so it has to run between a change and the next query. The setters only mark the shape
 * as changed.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Intersect.h"

namespace eng {

void SphereCollider::setCenter(Vec3 c) {
    center_ = c;
    markShapeChanged();
}

void SphereCollider::setRadius(float r) {
    radius_ = r;
    markShapeChanged();
}

namespace {
// Like mainstream engines, a non-uniformly scaled sphere stays round with the largest axis scale.
float worldRadiusOf(float radius, const Mat4& m) {
    // A unit axis comes out as long as its scale: scales 1, 2 and 3 turn radius 0.5 into 1.5.
    float scale = std::max({m.transformVector({1, 0, 0}).length(), m.transformVector({0, 1, 0}).length(),
                            m.transformVector({0, 0, 1}).length()});
    return std::fabs(radius) * scale;
}
} // namespace

Bounds SphereCollider::computeWorldBounds(const Mat4& m) const {
    float r = worldRadiusOf(radius_, m);
    return {m.transformPointAffine(center_), {r, r, r}};
}

void SphereCollider::rebuildWorld(const Mat4& m) {
    worldCenter_ = m.transformPointAffine(center_);
    worldRadius_ = worldRadiusOf(radius_, m);
}

bool SphereCollider::raycastWorld(const Ray& ray, float maxDistance, RaycastHit& out) const {
    float t = intersect::raySphere(ray.origin, ray.direction, worldCenter_, worldRadius_);
    if (t < 0 || t > maxDistance)
        return false;
    out.distance = t;
    out.point = ray.pointAt(t);
    out.normal = (out.point - worldCenter_).normalized();
    return true;
}

bool SphereCollider::sphereCastWorld(const Ray& ray, float radius, float maxDistance, RaycastHit& out) const {
    if (overlapsSphereWorld(ray.origin, radius)) {
        out.distance = 0;
        return true;
    }
    // Two spheres touch when their centres are the sum of the radii apart, so the sweep becomes a
    // plain ray against a grown sphere: radii 0.5 and 0.2 meet at 0.7.
    float t = intersect::raySphere(ray.origin, ray.direction, worldCenter_, worldRadius_ + radius);
    if (t < 0 || t > maxDistance)
        return false;
    Vec3 n = (ray.pointAt(t) - worldCenter_).normalized();
    out.distance = t;
    out.point = worldCenter_ + n * worldRadius_;
    out.normal = n;
    return true;
}

bool SphereCollider::overlapsSphereWorld(Vec3 center, float radius) const {
    float r = worldRadius_ + radius;
    return (center - worldCenter_).sqrLength() <= r * r;
}

} // namespace eng
