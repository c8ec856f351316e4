#include <cmath>

#include "PhysicsFixture.h"
#include "engine/core/Log.h"

using namespace eng;
using namespace physics_test;

namespace {

struct UvCase {
    const char* name;
    Vec3 origin; // the ray or sphere moves along +z (or -z from behind) towards the mesh at z = 5
    bool fromBehind;
    Vec2 uv;
};

// Mesh::quad(1, 1) spans x and y in [-0.5, 0.5] with uv (0, 0) at (-0.5, -0.5).
const UvCase kQuadCases[] = {
    {"centre", {0, 0, 0}, false, {0.5f, 0.5f}},
    {"a quarter across", {-0.25f, 0, 0}, false, {0.25f, 0.5f}},
    {"near a corner", {0.4f, -0.4f, 0}, false, {0.9f, 0.1f}},
    {"on the diagonal between the triangles", {0.1f, 0.1f, 0}, false, {0.6f, 0.6f}},
    {"from behind", {-0.25f, 0.3f, 10}, true, {0.25f, 0.8f}},
};

// A strip of 5 points along x from 0 to 4, width 1 (y in [-0.5, 0.5]).
const UvCase kStripCases[] = {
    {"third segment, plus-side triangle", {2.6f, 0.1f, 0}, false, {0.65f, 0.6f}},
    {"first segment, minus-side triangle", {0.3f, -0.4f, 0}, false, {0.075f, 0.1f}},
    {"last segment", {3.9f, 0.45f, 0}, false, {0.975f, 0.95f}},
    {"from behind", {1.5f, 0, 10}, true, {0.375f, 0.5f}},
};

Mesh strip() { return ribbon({0, 0, 0}, {4, 0, 0}, {0, 1, 0}, 5, 1.0f); }

} // namespace

TEST_F(PhysicsTest, MeshRaycastsHitEitherSideAndInterpolateUv) {
    struct Shape {
        const char* name;
        Mesh mesh;
        const UvCase* cases;
        std::size_t count;
    };
    const Shape shapes[] = {{"quad", Mesh::quad(1, 1), kQuadCases, std::size(kQuadCases)},
                            {"strip", strip(), kStripCases, std::size(kStripCases)}};
    for (const auto& s : shapes) {
        World w;
        Object& o = place(s.name, {0, 0, 5});
        auto& mc = o.addComponent<MeshCollider>(s.mesh);
        for (std::size_t i = 0; i < s.count; ++i) {
            const UvCase& c = s.cases[i];
            std::string what = std::string(s.name) + ": " + c.name;
            Ray ray(c.origin, {0, 0, c.fromBehind ? -1.0f : 1.0f});
            RaycastHit hit;
            ASSERT_TRUE(Physics::raycast(ray, hit)) << what;
            EXPECT_EQ(hit.collider, &mc) << what;
            EXPECT_NEAR(hit.distance, 5, kTol) << what;
            expectNear(hit.point, {c.origin.x, c.origin.y, 5}, kTol, what);
            expectNear(hit.normal, {0, 0, c.fromBehind ? 1.0f : -1.0f}, kTol, what);
            expectNear(hit.textureCoord, c.uv, kTol, what);
            EXPECT_GE(hit.triangleIndex, 0) << what;
            EXPECT_LT(hit.triangleIndex, mc.triangleCount()) << what;
        }
        EXPECT_FALSE(Physics::raycast(forward({-0.6f, -0.6f, 0}))) << s.name;
    }
}

TEST_F(PhysicsTest, MeshQuadFollowsNonUniformScaleUnderRotatedParent) {
    // Parent turned 90 degrees about z: the child's x axis (scaled by 2) runs along world y and its
    // y axis along world -x. The quad covers x in [-0.5, 0.5] and y in [-1, 1] in world space.
    Object& parent = place("parent", {0, 0, 5});
    parent.setLocalEulerAngles({0, 0, 90});
    Object& quad = place("quad", {}, &parent);
    quad.setLocalScale({2, 1, 1});
    quad.addComponent<MeshCollider>(Mesh::quad(1, 1));

    struct Case {
        Vec2 xy;
        bool hit;
        Vec2 uv;
    };
    const Case cases[] = {
        {{0, 0.5f}, true, {0.75f, 0.5f}},
        {{0.25f, 0.5f}, true, {0.75f, 0.25f}},
        {{0, -0.9f}, true, {0.05f, 0.5f}},
        {{0, 0.95f}, true, {0.975f, 0.5f}},
        {{0.6f, 0}, false, {}},
        {{0, 1.1f}, false, {}},
    };
    for (const auto& c : cases) {
        RaycastHit hit;
        ASSERT_EQ(Physics::raycast(forward({c.xy, 0}), hit), c.hit) << c.xy.x << "," << c.xy.y;
        if (c.hit)
            expectNear(hit.textureCoord, c.uv, kTol, "uv");
    }
}

TEST_F(PhysicsTest, MeshSphereCastsReachStripsTheRayMisses) {
    // A thin vertical strand: points along y from -2 to 2 at x = 0.3, 0.1 wide, so its edge is at x = 0.25.
    // u runs from 0 at y = -2 to 1 at y = 2.
    const float edgeDepth = std::sqrt(0.4f * 0.4f - 0.25f * 0.25f);
    struct Case {
        const char* name;
        Vec3 origin;
        Vec3 dir;
        float radius;
        float maxDistance;
        bool hit;
        float distance;
        Vec3 point;
        float u;
    };
    const Case cases[] = {
        {"edge at mid strand", {0, 0, 0}, {0, 0, 1}, 0.4f, 100, true, 5 - edgeDepth, {0.25f, 0, 5}, 0.5f},
        {"edge higher up", {0, 0.6f, 0}, {0, 0, 1}, 0.4f, 100, true, 5 - edgeDepth, {0.25f, 0.6f, 5}, 0.65f},
        {"face", {0.3f, -1, 0}, {0, 0, 1}, 0.4f, 100, true, 4.6f, {0.3f, -1, 5}, 0.25f},
        {"face from behind", {0.3f, 1, 10}, {0, 0, -1}, 0.4f, 100, true, 4.6f, {0.3f, 1, 5}, 0.75f},
        {"too far to reach", {0, 0, 0}, {0, 0, 1}, 0.4f, 4.6f, false, 0, {}, 0},
        {"too thin a sphere", {0, 0, 0}, {0, 0, 1}, 0.2f, 100, false, 0, {}, 0},
        {"moving along the strand hits its root end",
         {0.3f, -4, 5},
         {0, 1, 0},
         0.4f,
         100,
         true,
         1.6f,
         {0.3f, -2, 5},
         0},
        {"starting on the strand", {0.3f, 1, 5.1f}, {0, 0, 1}, 0.4f, 100, true, 0, {0.3f, 1, 5.1f}, 0.75f},
    };
    Object& o = place("strand", {0, 0, 5});
    auto& mc = o.addComponent<MeshCollider>(ribbon({0.3f, -2, 0}, {0, 4, 0}, {1, 0, 0}, 9, 0.1f));
    ASSERT_FALSE(Physics::raycast(forward({0, 0, 0}))) << "the ray itself passes beside the strand";
    for (const auto& c : cases) {
        Ray ray(c.origin, c.dir);
        auto hits = Physics::sphereCastAll(ray, c.radius, c.maxDistance);
        ASSERT_EQ(hits.size(), c.hit ? 1u : 0u) << c.name;
        if (!c.hit)
            continue;
        EXPECT_EQ(hits[0].collider, &mc) << c.name;
        EXPECT_NEAR(hits[0].distance, c.distance, kTol) << c.name;
        expectNear(hits[0].point, c.point, kTol, c.name);
        EXPECT_NEAR(hits[0].textureCoord.x, c.u, kTol) << c.name;
    }
}

TEST_F(PhysicsTest, MeshColliderKeepsItsCopyUntilRebuilt) {
    auto mesh = Ref<Mesh>::make(Mesh::quad(1, 1));
    Object& o = place("quad", {0, 0, 5});
    auto& mc = o.addComponent<MeshCollider>(mesh);
    Ray farRight = forward({3, 0, 0});
    ASSERT_FALSE(Physics::raycast(farRight));

    // The shape at the time of the build stays in force...
    for (Vec3& v : mesh->vertices)
        v.x += 3;
    mesh->markChanged();
    EXPECT_FALSE(Physics::raycast(farRight));
    EXPECT_TRUE(Physics::raycast(forward({0, 0, 0})));

    // ...until the collider is rebuilt from the mesh.
    EXPECT_TRUE(mc.rebuild());
    EXPECT_EQ(mc.builtVersion(), mesh->version());
    EXPECT_TRUE(Physics::raycast(farRight));
    EXPECT_FALSE(Physics::raycast(forward({0, 0, 0})));

    // A plain copy has nothing to rebuild from.
    mc.setMesh(Mesh::quad(1, 1));
    EXPECT_FALSE(mc.sharedMesh());
    EXPECT_FALSE(mc.rebuild());
    EXPECT_TRUE(Physics::raycast(forward({0, 0, 0})));
}

TEST_F(PhysicsTest, MeshColliderSkipsBadTrianglesWithOneWarning) {
    Mesh m = Mesh::quad(1, 1);
    m.triangles.insert(m.triangles.end(), {0, 1, 99});
    m.triangles.push_back(2); // a dangling index that makes no triangle
    m.uv.clear();             // missing uv read as (0, 0)
    LogCapture log;
    Object& o = place("quad", {0, 0, 5});
    auto& mc = o.addComponent<MeshCollider>(m);
    EXPECT_EQ(mc.triangleCount(), 2);
    EXPECT_EQ(log.count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "MeshCollider"));
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(forward({0.2f, 0.2f, 0}), hit));
    expectNear(hit.textureCoord, {0, 0}, 0, "no uv");
}
