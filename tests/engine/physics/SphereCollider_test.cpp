#include <cmath>

#include "PhysicsFixture.h"

using namespace eng;
using namespace physics_test;

namespace {

struct SphereCase {
    const char* name;
    Vec3 scale;       // of the object at (0, 0, 5) carrying a sphere of radius 0.5 (local)
    Vec3 center;      // local centre
    Vec3 origin;      // the query moves along +z
    float castRadius; // 0: raycast, else sphere cast
    bool hit;
    float distance;
    Vec3 point;
    Vec3 normal;
};

const float kGrazeDepth = std::sqrt(1.5f * 1.5f - 1.4f * 1.4f); // sphere cast passing 1.4 from the centre

const SphereCase kCases[] = {
    {"ray through the centre", {2, 2, 2}, {}, {0, 0, 0}, 0, true, 4, {0, 0, 4}, {0, 0, -1}},
    {"ray off centre", {2, 2, 2}, {}, {0.8f, 0, 0}, 0, true, 4.4f, {0.8f, 0, 4.4f}, {0.8f, 0, -0.6f}},
    {"ray beside", {2, 2, 2}, {}, {1.1f, 0, 0}, 0, false, 0, {}, {}},
    {"non-uniform scale uses the largest axis",
     {1, 3, 1},
     {},
     {1.2f, 0, 0},
     0,
     true,
     5 - 0.9f,
     {1.2f, 0, 4.1f},
     {0.8f, 0, -0.6f}},
    {"non-uniform scale, beyond the largest axis", {1, 3, 1}, {}, {1.6f, 0, 0}, 0, false, 0, {}, {}},
    {"scaled local centre", {2, 2, 2}, {0, 1, 0}, {0, 2, 0}, 0, true, 4, {0, 2, 4}, {0, 0, -1}},
    {"ray starting inside", {2, 2, 2}, {}, {0, 0, 5}, 0, false, 0, {}, {}},
    {"sphere cast head on", {2, 2, 2}, {}, {0, 0, 0}, 0.5f, true, 3.5f, {0, 0, 4}, {0, 0, -1}},
    {"sphere cast grazing",
     {2, 2, 2},
     {},
     {1.4f, 0, 0},
     0.5f,
     true,
     5 - kGrazeDepth,
     {1.4f / 1.5f, 0, -kGrazeDepth / 1.5f + 5},
     {1.4f / 1.5f, 0, -kGrazeDepth / 1.5f}},
    {"sphere cast passing by", {2, 2, 2}, {}, {1.6f, 0, 0}, 0.5f, false, 0, {}, {}},
    {"sphere cast starting inside", {2, 2, 2}, {}, {0, 0, 5.5f}, 0.2f, true, 0, {0, 0, 5.5f}, {0, 0, -1}},
};

} // namespace

TEST_F(PhysicsTest, SphereQueriesFollowTheLargestScaleAndReportContacts) {
    for (const auto& c : kCases) {
        World w;
        Object& o = place("ball", {0, 0, 5});
        o.setLocalScale(c.scale);
        auto& sphere = o.addComponent<SphereCollider>(c.center, 0.5f);
        Ray ray = forward(c.origin);
        RaycastHit hit;
        bool got = c.castRadius > 0 ? Physics::sphereCast(ray, c.castRadius, hit) : Physics::raycast(ray, hit);
        ASSERT_EQ(got, c.hit) << c.name;
        if (!got)
            continue;
        EXPECT_EQ(hit.collider, &sphere) << c.name;
        EXPECT_NEAR(hit.distance, c.distance, kTol) << c.name;
        expectNear(hit.point, c.point, kTol, c.name);
        expectNear(hit.normal, c.normal, kTol, c.name);
    }
}
