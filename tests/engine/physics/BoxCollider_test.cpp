/*
 * Compares ray casts, sphere casts and bounds of a single box with expected values stored as
 * numbers. Two tables hold the ray and sweep cases, and the two table-driven tests build a new
 * world with one box per case, query it and compare the result. The World in the loop has to be
 * declared before the objects are placed, because objects and queries name no world of their own.
 * In a case that expects a miss, the distance, point and normal are placeholders and are not
 * compared.
 */
#include "PhysicsFixture.h"

using namespace eng;
using namespace physics_test;

namespace {

constexpr float kHalfDiagonal = 1.41421356f; // half diagonal of a 2 x 2 square
// Size of both non-zero components of a unit vector halfway between two axes, as in the normal of
// a face turned by 45 degrees.
constexpr float kInvSqrt2 = 0.70710678f;

struct BoxRayCase {
    const char* name;
    // Angles are in degrees. Turning the parent by 90 about z puts the box's local x axis on world
    // y, so a box scaled by 3 along x reaches y = 3 but only x = 1.
    Vec3 parentEuler; // the parent sits at (0, 0, 5)
    Vec3 euler;       // the box object's local rotation
    Vec3 scale;       // the box object's local scale
    Vec3 center;
    Vec3 size;
    Ray ray;
    bool hit;
    float distance;
    Vec3 normal;
};

// With unit scale the 2 x 2 x 2 box spans z from 4 to 6, so a +z ray from z = 0 travels 4. Turned
// 45 degrees, its outline is |x| + |y| <= 1.414: (1.3, 0) lies inside, while (1.1, 0.5) sums to
// 1.6 and misses. On the slanted face at y = 0.5 the left edge is at x = -0.914, so a ray from x =
// -10 travels 9.086.
const BoxRayCase kRayCases[] = {
    {"front face", {}, {}, {1, 1, 1}, {}, {2, 2, 2}, Ray({0, 0, 0}, {0, 0, 1}), true, 4, {0, 0, -1}},
    {"side face", {}, {}, {1, 1, 1}, {}, {2, 2, 2}, Ray({-10, 0, 5}, {1, 0, 0}), true, 9, {-1, 0, 0}},
    {"beside the box", {}, {}, {1, 1, 1}, {}, {2, 2, 2}, Ray({1.1f, 0, 0}, {0, 0, 1}), false, 0, {}},
    {"offset centre", {}, {}, {1, 1, 1}, {0, 1, 0}, {2, 2, 2}, Ray({0, 1.8f, 0}, {0, 0, 1}), true, 4, {0, 0, -1}},
    {"offset centre leaves its old place",
     {},
     {},
     {1, 1, 1},
     {0, 1, 0},
     {2, 2, 2},
     Ray({0, -0.5f, 0}, {0, 0, 1}),
     false,
     0,
     {}},
    {"rotated 45 about z, inside the diamond",
     {},
     {0, 0, 45},
     {1, 1, 1},
     {},
     {2, 2, 2},
     Ray({1.3f, 0, 0}, {0, 0, 1}),
     true,
     4,
     {0, 0, -1}},
    {"rotated 45 about z, outside the diamond",
     {},
     {0, 0, 45},
     {1, 1, 1},
     {},
     {2, 2, 2},
     Ray({1.1f, 0.5f, 0}, {0, 0, 1}),
     false,
     0,
     {}},
    {"rotated 45 about z, slanted face",
     {},
     {0, 0, 45},
     {1, 1, 1},
     {},
     {2, 2, 2},
     Ray({-10, 0.5f, 5}, {1, 0, 0}),
     true,
     10 - (kHalfDiagonal - 0.5f),
     {-kInvSqrt2, kInvSqrt2, 0}},
    {"scaled (3, 1, 1), inside", {}, {}, {3, 1, 1}, {}, {2, 2, 2}, Ray({2.9f, 0, 0}, {0, 0, 1}), true, 4, {0, 0, -1}},
    {"scaled (3, 1, 1), outside", {}, {}, {3, 1, 1}, {}, {2, 2, 2}, Ray({3.1f, 0, 0}, {0, 0, 1}), false, 0, {}},
    {"scaled (3, 1, 1), side face", {}, {}, {3, 1, 1}, {}, {2, 2, 2}, Ray({-10, 0, 5}, {1, 0, 0}), true, 7, {-1, 0, 0}},
    {"scaled (3, 1, 1) under a parent rotated 90 about z",
     {0, 0, 90},
     {},
     {3, 1, 1},
     {},
     {2, 2, 2},
     Ray({0, 2.9f, 0}, {0, 0, 1}),
     true,
     4,
     {0, 0, -1}},
    {"scaled (3, 1, 1) under a parent rotated 90 about z, old long axis",
     {0, 0, 90},
     {},
     {3, 1, 1},
     {},
     {2, 2, 2},
     Ray({2.9f, 0, 0}, {0, 0, 1}),
     false,
     0,
     {}},
    {"flat box", {}, {}, {1, 1, 1}, {}, {2, 2, 0}, Ray({0.5f, 0.5f, 0}, {0, 0, 1}), true, 5, {0, 0, -1}},
    {"ray starting inside", {}, {}, {1, 1, 1}, {}, {2, 2, 2}, Ray({0, 0, 5}, {0, 0, 1}), false, 0, {}},
    {"box behind the ray", {}, {}, {1, 1, 1}, {}, {2, 2, 2}, Ray({0, 0, 0}, {0, 0, -1}), false, 0, {}},
};

struct BoxSweepCase {
    const char* name;
    Vec3 euler;
    Vec3 origin; // the sphere moves along +z; the 2 x 2 x 2 box sits at (0, 0, 5)
    float radius;
    bool hit;
    float distance;
    // Contact on the box surface, except when the sphere already overlaps at the start: then it is
    // the sphere's starting centre, the distance is 0 and the normal opposes the motion.
    Vec3 point;
    Vec3 normal;
};

// For the edge case the centre passes 0.3 beside the edge, so contact comes sqrt(0.25 - 0.09) =
// 0.4 before z = 4, at distance 3.6, with normal (0.3, 0, -0.4) / 0.5. The corner case subtracts
// 0.09 twice, which leaves sqrt(0.07) = 0.2646 and a distance of 3.7354.
const BoxSweepCase kSweepCases[] = {
    {"face", {}, {0, 0, 0}, 0.5f, true, 3.5f, {0, 0, 4}, {0, 0, -1}},
    {"edge the ray misses", {}, {1.3f, 0, 0}, 0.5f, true, 3.6f, {1, 0, 4}, {0.6f, 0, -0.8f}},
    {"corner the ray misses", {}, {1.3f, 1.3f, 0}, 0.5f, true, 3.735425f, {1, 1, 4}, {0.6f, 0.6f, -0.529150f}},
    {"passes beside", {}, {1.6f, 0, 0}, 0.5f, false, 0, {}, {}},
    {"rotated 45 about z, leading edge",
     {0, 0, 45},
     {1.6f, 0, 0},
     0.5f,
     true,
     3.535799f,
     {kHalfDiagonal, 0, 4},
     {0.371579f, 0, -0.928402f}},
    {"starts inside", {}, {0, 0, 5}, 0.4f, true, 0, {0, 0, 5}, {0, 0, -1}},
    {"starts touching from outside", {}, {0, 0, 3.8f}, 0.5f, true, 0, {0, 0, 3.8f}, {0, 0, -1}},
};

} // namespace

TEST_F(PhysicsTest, BoxRaycastsFollowPositionRotationAndScale) {
    for (const auto& c : kRayCases) {
        World w; // a fresh world per case keeps the cases apart
        Object& parent = place("parent", {0, 0, 5});
        parent.setLocalEulerAngles(c.parentEuler);
        // The box stays at the parent's origin, so the parent's rotation turns it without moving
        // its centre from (0, 0, 5).
        Object& o = place("box", {}, &parent);
        o.setLocalEulerAngles(c.euler);
        o.setLocalScale(c.scale);
        auto& box = o.addComponent<BoxCollider>(c.center, c.size);

        RaycastHit hit;
        bool got = Physics::raycast(c.ray, hit);
        // A mismatch ends the test here, so the hit fields below are read only after a real hit.
        ASSERT_EQ(got, c.hit) << c.name;
        EXPECT_EQ(Physics::raycastAll(c.ray).size(), c.hit ? 1u : 0u) << c.name;
        if (!got)
            continue;
        EXPECT_NEAR(hit.distance, c.distance, kTol) << c.name;
        expectNear(hit.point, c.ray.pointAt(c.distance), kTol, c.name);
        expectNear(hit.normal, c.normal, kTol, c.name);
        EXPECT_EQ(hit.collider, &box) << c.name;
        EXPECT_EQ(hit.object(), &o) << c.name;
        // A box supplies no texture data: the coordinate must be exactly zero, hence the tolerance
        // of 0, and the triangle index stays at -1.
        expectNear(hit.textureCoord, {0, 0}, 0, c.name);
        EXPECT_EQ(hit.triangleIndex, -1) << c.name;
    }
}

TEST_F(PhysicsTest, BoxSphereCastsMeetFacesEdgesAndCorners) {
    for (const auto& c : kSweepCases) {
        World w;
        Object& o = place("box", {0, 0, 5});
        o.setLocalEulerAngles(c.euler);
        auto& box = o.addComponent<BoxCollider>(Vec3{}, Vec3{2, 2, 2});
        Ray ray = forward(c.origin);

        auto hits = Physics::sphereCastAll(ray, c.radius);
        RaycastHit single;
        ASSERT_EQ(Physics::sphereCast(ray, c.radius, single), c.hit) << c.name;
        // Guards hits[0] below, which would be out of range if the list were empty.
        ASSERT_EQ(hits.size(), c.hit ? 1u : 0u) << c.name;
        if (!c.hit)
            continue;
        // The single and the collecting query must agree on the same contact.
        for (const RaycastHit& h : {hits[0], single}) {
            EXPECT_EQ(h.collider, &box) << c.name;
            EXPECT_NEAR(h.distance, c.distance, kTol) << c.name;
            expectNear(h.point, c.point, kTol, c.name);
            expectNear(h.normal, c.normal, kTol, c.name);
        }
    }
}

TEST_F(PhysicsTest, BoxBoundsCoverTheRotatedBox) {
    Object& o = place("box", {1, 2, 3});
    o.setLocalEulerAngles({0, 0, 45});
    o.setLocalScale({1, 1, 2});
    auto& box = o.addComponent<BoxCollider>(Vec3{}, Vec3{2, 2, 2});
    expectNear(box.bounds().center, {1, 2, 3});
    // Extents are half sizes. The turned cross-section reaches 1.414 along x and y, while z gives
    // half of 2 times the scale of 2.
    expectNear(box.bounds().extents, {kHalfDiagonal, kHalfDiagonal, 2});
}
