#include "engine/physics/Intersect.h"

#include <cmath>
#include <limits>

namespace eng::intersect {

namespace {

// Tolerance on barycentric weights, so that a ray through the shared edge of two triangles
// cannot slip through the crack between them.
constexpr float kEdgeTolerance = 1e-5f;

Vec3 safeNormalize(Vec3 v) {
    float l2 = v.sqrLength();
    return l2 > 1e-30f ? v / std::sqrt(l2) : Vec3{};
}

bool isZero(Vec3 v) { return v.x == 0 && v.y == 0 && v.z == 0; }

bool pointInsideTriangle(Vec3 p, const Triangle& tri) {
    Vec3 w = barycentric(p, tri);
    return w.x >= -kEdgeTolerance && w.y >= -kEdgeTolerance && w.z >= -kEdgeTolerance;
}

} // namespace

Triangle Triangle::make(Vec3 a, Vec3 b, Vec3 c) {
    Triangle t;
    t.a = a;
    t.b = b;
    t.c = c;
    // A triangle whose corners are (nearly) collinear has no usable plane; it is treated as its edges.
    Vec3 e1 = b - a, e2 = c - a;
    Vec3 n = Vec3::cross(e1, e2);
    float limit = 1e-10f * e1.sqrLength() * e2.sqrLength();
    t.normal = n.sqrLength() > limit ? safeNormalize(n) : Vec3{};
    t.sphereCenter = (a + b + c) / 3.0f;
    t.sphereRadius = std::sqrt(std::max(
        {(a - t.sphereCenter).sqrLength(), (b - t.sphereCenter).sqrLength(), (c - t.sphereCenter).sqrLength()}));
    return t;
}

Vec3 closestPointOnSegment(Vec3 p, Vec3 a, Vec3 b) {
    Vec3 ab = b - a;
    float len2 = ab.sqrLength();
    if (len2 <= 0)
        return a;
    return a + ab * clamp01(Vec3::dot(p - a, ab) / len2);
}

Vec3 closestPointOnTriangle(Vec3 p, const Triangle& tri) {
    const Vec3 a = tri.a, b = tri.b, c = tri.c;
    if (isZero(tri.normal)) {
        // A sliver has no inside: its closest point lies on one of its edges.
        Vec3 best = closestPointOnSegment(p, a, b);
        for (Vec3 q : {closestPointOnSegment(p, b, c), closestPointOnSegment(p, c, a)})
            if ((q - p).sqrLength() < (best - p).sqrLength())
                best = q;
        return best;
    }
    // Walk the Voronoi regions of the corners, then the edges, then the face.
    Vec3 ab = b - a, ac = c - a, ap = p - a;
    float d1 = Vec3::dot(ab, ap), d2 = Vec3::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0)
        return a;
    Vec3 bp = p - b;
    float d3 = Vec3::dot(ab, bp), d4 = Vec3::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3)
        return b;
    float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0)
        return a + ab * (d1 / (d1 - d3));
    Vec3 cp = p - c;
    float d5 = Vec3::dot(ab, cp), d6 = Vec3::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6)
        return c;
    float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0)
        return a + ac * (d2 / (d2 - d6));
    float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    float denom = 1.0f / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

Vec3 barycentric(Vec3 p, const Triangle& tri) {
    Vec3 v0 = tri.b - tri.a, v1 = tri.c - tri.a, v2 = p - tri.a;
    float d00 = Vec3::dot(v0, v0), d01 = Vec3::dot(v0, v1), d11 = Vec3::dot(v1, v1);
    float d20 = Vec3::dot(v2, v0), d21 = Vec3::dot(v2, v1);
    float denom = d00 * d11 - d01 * d01;
    if (!(denom > 1e-10f * d00 * d11) || denom <= 0)
        return {1, 0, 0};
    float v = (d11 * d20 - d01 * d21) / denom;
    float w = (d00 * d21 - d01 * d20) / denom;
    return {1.0f - v - w, v, w};
}

bool rayTriangle(const Ray& ray, const Triangle& tri, float maxT, float& t, float& u, float& v) {
    Vec3 e1 = tri.b - tri.a, e2 = tri.c - tri.a;
    Vec3 pvec = Vec3::cross(ray.direction, e2);
    float det = Vec3::dot(e1, pvec);
    // Both signs of det are accepted: triangles are two-sided.
    if (std::fabs(det) < 1e-20f)
        return false;
    float inv = 1.0f / det;
    Vec3 tvec = ray.origin - tri.a;
    u = Vec3::dot(tvec, pvec) * inv;
    if (u < -kEdgeTolerance || u > 1.0f + kEdgeTolerance)
        return false;
    Vec3 qvec = Vec3::cross(tvec, e1);
    v = Vec3::dot(ray.direction, qvec) * inv;
    if (v < -kEdgeTolerance || u + v > 1.0f + kEdgeTolerance)
        return false;
    t = Vec3::dot(e2, qvec) * inv;
    return t >= 0 && t <= maxT;
}

float raySphere(Vec3 origin, Vec3 dir, Vec3 center, float radius) {
    Vec3 oc = origin - center;
    float c = oc.sqrLength() - radius * radius;
    if (c <= 0)
        return -1.0f; // starts inside
    float b = Vec3::dot(oc, dir);
    if (b >= 0)
        return -1.0f; // moving away
    float h = b * b - c;
    if (h < 0)
        return -1.0f;
    return -b - std::sqrt(h);
}

float rayCapsule(Vec3 origin, Vec3 dir, Vec3 a, Vec3 b, float radius) {
    Vec3 ba = b - a, oa = origin - a;
    float baba = Vec3::dot(ba, ba);
    if (baba < 1e-20f)
        return raySphere(origin, dir, a, radius);
    float bard = Vec3::dot(ba, dir), baoa = Vec3::dot(ba, oa);
    float k2 = baba - bard * bard;
    if (k2 < 1e-9f * baba) {
        // Moving along the axis: only the end caps can be met first.
        float ta = raySphere(origin, dir, a, radius), tb = raySphere(origin, dir, b, radius);
        if (ta < 0)
            return tb;
        if (tb < 0)
            return ta;
        return std::min(ta, tb);
    }
    float k1 = baba * Vec3::dot(oa, dir) - baoa * bard;
    float k0 = baba * oa.sqrLength() - baoa * baoa - radius * radius * baba;
    float h = k1 * k1 - k2 * k0;
    if (h < 0)
        return -1.0f; // misses the infinite cylinder, so the capsule too
    float t = (-k1 - std::sqrt(h)) / k2;
    float y = baoa + t * bard;
    if (y > 0 && y < baba)
        return t >= 0 ? t : -1.0f;
    // The cylinder is entered beyond one end: the ray can only meet that end's cap first.
    return raySphere(origin, dir, y <= 0 ? a : b, radius);
}

bool segmentTouchesBox(Vec3 origin, Vec3 dir, float maxT, const Bounds& box, float margin) {
    Vec3 lo = box.min() - Vec3{margin, margin, margin};
    Vec3 hi = box.max() + Vec3{margin, margin, margin};
    float tmin = 0, tmax = maxT;
    for (int i = 0; i < 3; ++i) {
        float o = origin[i], d = dir[i];
        if (std::fabs(d) < 1e-12f) {
            if (o < lo[i] || o > hi[i])
                return false;
            continue;
        }
        float inv = 1.0f / d;
        float t1 = (lo[i] - o) * inv, t2 = (hi[i] - o) * inv;
        if (t1 > t2)
            std::swap(t1, t2);
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
        if (tmin > tmax)
            return false;
    }
    return true;
}

bool sweepSphereTriangle(const Ray& ray, float r, float maxT, const Triangle& tri, SweepHit& out) {
    const Vec3 o = ray.origin, d = ray.direction;
    if (!segmentNearPoint(o, d, maxT, tri.sphereCenter, tri.sphereRadius + r))
        return false;

    bool mayOverlap = true;
    if (!isZero(tri.normal)) {
        Vec3 n = tri.normal;
        float planeDist = Vec3::dot(o - tri.a, n);
        if (planeDist < 0) {
            n = -n;
            planeDist = -planeDist;
        }
        if (planeDist > r) {
            // Clear of the plane at the start: no contact before the sphere reaches it, none at all
            // when it never does within maxT.
            mayOverlap = false;
            float approach = -Vec3::dot(d, n);
            if (approach <= 1e-12f)
                return false;
            float t = (planeDist - r) / approach;
            if (t > maxT)
                return false;
            // The plane contact counts when it lies inside the triangle; it is then the first contact.
            Vec3 p = o + d * t - n * r;
            if (pointInsideTriangle(p, tri)) {
                out.t = t;
                out.point = p;
                out.normal = n;
                return true;
            }
        }
    }

    if (mayOverlap) {
        Vec3 closest = closestPointOnTriangle(o, tri);
        Vec3 diff = o - closest;
        float dist2 = diff.sqrLength();
        if (dist2 <= r * r) {
            out.t = 0;
            out.point = closest;
            out.normal = dist2 > 1e-20f ? diff / std::sqrt(dist2) : -d;
            return true;
        }
    }

    // Otherwise the first contact is with an edge or a corner: the capsules around the edges.
    float best = std::numeric_limits<float>::infinity();
    Vec3 ea, eb;
    const Vec3 corners[3] = {tri.a, tri.b, tri.c};
    for (int i = 0; i < 3; ++i) {
        Vec3 p = corners[i], q = corners[(i + 1) % 3];
        float t = rayCapsule(o, d, p, q, r);
        if (t >= 0 && t < best) {
            best = t;
            ea = p;
            eb = q;
        }
    }
    if (!(best <= maxT))
        return false;
    Vec3 centre = o + d * best;
    out.t = best;
    out.point = closestPointOnSegment(centre, ea, eb);
    Vec3 n = safeNormalize(centre - out.point);
    out.normal = isZero(n) ? -d : n;
    return true;
}

} // namespace eng::intersect
