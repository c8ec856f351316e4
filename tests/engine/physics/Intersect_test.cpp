#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/physics/Intersect.h"

using namespace eng;
using namespace eng::intersect;

namespace {

float segmentDistance(Vec3 p, Vec3 a, Vec3 b) {
    Vec3 ab = b - a;
    float t = ab.sqrLength() > 0 ? clamp01(Vec3::dot(p - a, ab) / ab.sqrLength()) : 0.0f;
    return (a + ab * t - p).length();
}

// Distance from a point to a triangle, written independently of the code under test: the plane
// distance when the projection falls inside (same side of all three edges), else the nearest edge.
float triangleDistance(Vec3 p, Vec3 a, Vec3 b, Vec3 c) {
    Vec3 n = Vec3::cross(b - a, c - a);
    float n2 = n.sqrLength();
    float edges = std::min({segmentDistance(p, a, b), segmentDistance(p, b, c), segmentDistance(p, c, a)});
    if (n2 < 1e-12f)
        return edges;
    Vec3 q = p - n * (Vec3::dot(p - a, n) / n2);
    bool inside = Vec3::dot(Vec3::cross(b - a, q - a), n) >= 0 && Vec3::dot(Vec3::cross(c - b, q - b), n) >= 0 &&
                  Vec3::dot(Vec3::cross(a - c, q - c), n) >= 0;
    return inside ? std::fabs(Vec3::dot(p - a, n)) / std::sqrt(n2) : edges;
}

} // namespace

// Over many random triangles and sweeps: at the reported distance the sphere just touches the
// triangle, it touches nowhere earlier, and a reported miss never comes within reach.
TEST(Intersect, SweptSphereFirstTouchesAtTheReportedDistance) {
    std::mt19937 rng(1234);
    std::uniform_real_distribution<float> coord(-2.0f, 2.0f), radius(0.05f, 0.8f);
    int hits = 0, misses = 0;
    for (int i = 0; i < 2000; ++i) {
        Vec3 a{coord(rng), coord(rng), coord(rng) + 6}, b{coord(rng), coord(rng), coord(rng) + 6},
            c{coord(rng), coord(rng), coord(rng) + 6};
        if (i % 10 == 0)
            c = a + (b - a) * 0.5f; // slivers too
        Vec3 origin{coord(rng), coord(rng), coord(rng) - 2};
        Vec3 target{coord(rng), coord(rng), 6 + coord(rng)};
        Ray ray(origin, target - origin);
        float r = radius(rng), maxT = 20;
        Triangle tri = Triangle::make(a, b, c);
        SweepHit hit;
        bool got = sweepSphereTriangle(ray, r, maxT, tri, hit);
        float end = got ? hit.t : maxT;
        const int steps = 200;
        for (int s = 0; s < steps; ++s) {
            float t = end * static_cast<float>(s) / steps;
            if (got && hit.t == 0)
                break;
            ASSERT_GT(triangleDistance(ray.pointAt(t), a, b, c), r - 1e-3f) << "case " << i << " touches at " << t;
        }
        if (!got) {
            ++misses;
            continue;
        }
        ++hits;
        Vec3 centre = ray.pointAt(hit.t);
        float d = triangleDistance(centre, a, b, c);
        if (hit.t > 0) {
            EXPECT_NEAR(d, r, 1e-3f) << "case " << i;
        }
        EXPECT_NEAR(triangleDistance(hit.point, a, b, c), 0, 1e-3f) << "case " << i << ": contact off the triangle";
        EXPECT_NEAR(hit.normal.length(), 1, 1e-3f) << "case " << i;
    }
    EXPECT_GT(hits, 200);
    EXPECT_GT(misses, 200);
}

TEST(Intersect, ClosestPointOnTriangleByRegion) {
    Triangle tri = Triangle::make({0, 0, 0}, {2, 0, 0}, {0, 2, 0});
    struct Case {
        Vec3 p;
        Vec3 closest;
    };
    const Case cases[] = {
        {{0.5f, 0.5f, 3}, {0.5f, 0.5f, 0}}, // face
        {{-1, -1, 1}, {0, 0, 0}},           // corner a
        {{3, -1, 0}, {2, 0, 0}},            // corner b
        {{1, -1, 0}, {1, 0, 0}},            // edge ab
        {{2, 2, -1}, {1, 1, 0}},            // edge bc
        {{-1, 1, 0}, {0, 1, 0}},            // edge ca
    };
    for (const auto& c : cases) {
        Vec3 q = closestPointOnTriangle(c.p, tri);
        EXPECT_NEAR((q - c.closest).length(), 0, 1e-5f) << c.p.x << "," << c.p.y << "," << c.p.z;
    }
}
