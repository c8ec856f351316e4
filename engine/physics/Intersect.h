#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ray.h"

/// Low-level intersection tests shared by the colliders. All directions are unit vectors and all
/// distances are measured along them.
namespace eng::intersect {

/// A world-space triangle with data precomputed for the tests below.
struct Triangle {
    Vec3 a, b, c;           ///< corners
    Vec3 normal;            ///< unit normal (b - a) x (c - a), zero when the triangle is degenerate
    Vec3 sphereCenter;      ///< centre of a sphere enclosing the triangle
    float sphereRadius = 0; ///< radius of that sphere

    /// Builds the triangle and its precomputed data.
    static Triangle make(Vec3 a, Vec3 b, Vec3 c);
};

/// Result of a swept-sphere test.
struct SweepHit {
    float t = 0; ///< distance the sphere centre travelled to the first contact
    Vec3 point;  ///< contact point on the shape
    Vec3 normal; ///< unit normal from the contact towards the sphere centre
};

/// Closest point to p on the segment ab.
Vec3 closestPointOnSegment(Vec3 p, Vec3 a, Vec3 b);
/// Closest point to p on the triangle (degenerate triangles count as their edges).
Vec3 closestPointOnTriangle(Vec3 p, const Triangle& tri);
/// Barycentric weights (of a, b, c) of a point lying on the triangle; (1, 0, 0) when degenerate.
Vec3 barycentric(Vec3 p, const Triangle& tri);

/// Two-sided ray/triangle test; on a hit within [0, maxT] gives t and the weights of b (u) and c (v).
bool rayTriangle(const Ray& ray, const Triangle& tri, float maxT, float& t, float& u, float& v);
/// Entry distance of a ray into a sphere, or -1 when it misses or starts inside.
float raySphere(Vec3 origin, Vec3 dir, Vec3 center, float radius);
/// Entry distance of a ray into the capsule around segment ab, or -1 when it misses or enters behind.
float rayCapsule(Vec3 origin, Vec3 dir, Vec3 a, Vec3 b, float radius);
/// True when the ray segment [0, maxT] touches the box grown by margin on every side.
bool segmentTouchesBox(Vec3 origin, Vec3 dir, float maxT, const Bounds& box, float margin);
/// True when the ray segment [0, maxT] passes within distance r of the point c.
inline bool segmentNearPoint(Vec3 origin, Vec3 dir, float maxT, Vec3 c, float r) {
    float t = clampf(Vec3::dot(c - origin, dir), 0.0f, maxT);
    return (origin + dir * t - c).sqrLength() <= r * r;
}

/// First contact of a sphere of radius r moving along the ray (up to maxT) with the triangle.
/// A sphere touching the triangle at the start reports t = 0 and the closest point as contact.
bool sweepSphereTriangle(const Ray& ray, float r, float maxT, const Triangle& tri, SweepHit& out);

} // namespace eng::intersect
