/*
 * Checks the behaviour that physics queries share across box, sphere and mesh colliders: filtering
 * by layer and distance, result order, and how colliders come and go as objects change. Tests
 * place objects and then call static queries, which find colliders through the current world,
 * mostly with rays along +z so that distances can be read off the z positions. Tests that loop
 * over cases and alter the scene declare a fresh World per case. Some also compare the collider
 * registry's size with the query results, which exposes stale or duplicate entries that a single
 * hit would not show.
 */
#include <cmath>
#include <functional>
#include <limits>

#include "PhysicsFixture.h"

using namespace eng;
using namespace physics_test;

namespace {

// Keeps the order of the hits, so comparing the returned list checks both which objects were hit
// and their sequence. A hit without an object becomes "?" and fails the comparison instead of
// dereferencing null.
std::vector<std::string> names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> out;
    out.reserve(hits.size());
    for (const auto& h : hits)
        out.push_back(h.object() ? h.object()->name() : "?");
    return out;
}

// Runs a function from its update, so that a query can be made in the middle of a frame.
class FrameProbe : public Component {
    ENG_COMPONENT(FrameProbe)
  public:
    std::function<void()> onUpdate;
    void update() override {
        // Calling an empty std::function throws, so a probe without a callback does nothing.
        if (onUpdate)
            onUpdate();
    }
};

// Two parallel quads 1 apart: one collider with two surfaces on the ray.
Mesh doubleQuad() {
    Mesh m = Mesh::quad(1, 1);
    Mesh back = Mesh::quad(1, 1);
    // The second quad's vertices go after the first's, shifted by 1 in z, and the uv entries
    // follow in the same order so that both arrays stay parallel.
    for (Vec3 v : back.vertices)
        m.vertices.push_back(v + Vec3{0, 0, 1});
    m.uv.insert(m.uv.end(), back.uv.begin(), back.uv.end());
    // The second quad's indices count from 0 in its own list. Adding 4 moves them past the first
    // quad's vertices, so index 2 becomes 6; without it both sets of triangles would describe the
    // front quad.
    for (auto i : back.triangles)
        m.triangles.push_back(i + 4);
    return m;
}

} // namespace

TEST_F(PhysicsTest, LayerMasksSelectColliders) {
    Object& nearBox = place("near", {0, 0, 3});
    nearBox.setLayer(3);
    nearBox.addComponent<BoxCollider>(Vec3{}, Vec3{2, 2, 2});
    Object& farBox = place("far", {0, 0, 6});
    farBox.setLayer(8);
    farBox.addComponent<BoxCollider>(Vec3{}, Vec3{2, 2, 2});
    Object& quad = place("quad", {0, 0, 9});
    // Shares layer 8 with the far box, so one mask has to select two different collider shapes.
    quad.setLayer(8);
    quad.addComponent<MeshCollider>(Mesh::quad(2, 2));

    struct Case {
        // Bit n selects layer n. A mask of 0 selects nothing, and the complement of bits 3 and 8
        // leaves out the only layers used here.
        std::uint32_t mask;
        std::vector<std::string> hits; // nearest first
    };
    const Case cases[] = {
        {Physics::kDefaultRaycastLayers, {"near", "far", "quad"}},
        {1u << 8, {"far", "quad"}},
        {1u << 3, {"near"}},
        {(1u << 3) | (1u << 8), {"near", "far", "quad"}},
        {0, {}},
        {1u << 31, {}},
        {~((1u << 3) | (1u << 8)), {}},
    };
    Ray ray = forward({0, 0, 0});
    for (const auto& c : cases) {
        EXPECT_EQ(names(Physics::raycastAll(ray, Physics::kInfinity, c.mask)), c.hits) << std::hex << c.mask;
        // The centres lie on the ray, so a sphere of radius 0.3 meets the same objects in the same
        // order as the ray.
        EXPECT_EQ(names(Physics::sphereCastAll(ray, 0.3f, Physics::kInfinity, c.mask)), c.hits) << std::hex << c.mask;
        RaycastHit hit;
        ASSERT_EQ(Physics::raycast(ray, hit, Physics::kInfinity, c.mask), !c.hits.empty()) << std::hex << c.mask;
        if (!c.hits.empty()) {
            // The single query must return the nearest collider that passes the mask, not the
            // nearest overall: with only layer 8 selected it skips "near" and reports "far".
            EXPECT_EQ(hit.object()->name(), c.hits.front()) << std::hex << c.mask;
        }
    }
}

TEST_F(PhysicsTest, MaxDistanceStopsEveryQuery) {
    struct Case {
        const char* name;
        std::function<void(Object&)> add; // a collider on an object at (0, 0, 5)
        float rayDistance;                // where the ray along +z from the origin meets it
        // Distance is measured to the sphere's centre, so contact comes one radius earlier than
        // for the ray: 4 - 0.5 = 3.5 for the box.
        float sweepDistance;              // where a sphere of radius 0.5 meets it
    };
    const Case cases[] = {
        {"box",
         [](Object& o) {
             o.addComponent<BoxCollider>(Vec3{}, Vec3{2, 2, 2});
         },
         4, 3.5f},
        {"sphere", [](Object& o) { o.addComponent<SphereCollider>(Vec3{}, 1.0f); }, 4, 3.5f},
        {"mesh", [](Object& o) { o.addComponent<MeshCollider>(Mesh::quad(2, 2)); }, 5, 4.5f},
    };
    // Brackets the contact from both sides: a limit of 3.99 must miss the box and 4.01 must hit
    // it. Behaviour at exactly the contact distance is left untested, since rounding could decide
    // it.
    const float eps = 0.01f;
    for (const auto& c : cases) {
        World w;
        c.add(place(c.name, {0, 0, 5}));
        Ray ray = forward({0, 0, 0});
        EXPECT_FALSE(Physics::raycast(ray, c.rayDistance - eps)) << c.name;
        EXPECT_TRUE(Physics::raycast(ray, c.rayDistance + eps)) << c.name;
        EXPECT_TRUE(Physics::raycastAll(ray, c.rayDistance - eps).empty()) << c.name;
        EXPECT_EQ(Physics::raycastAll(ray, c.rayDistance + eps).size(), 1u) << c.name;
        EXPECT_TRUE(Physics::sphereCastAll(ray, 0.5f, c.sweepDistance - eps).empty()) << c.name;
        EXPECT_EQ(Physics::sphereCastAll(ray, 0.5f, c.sweepDistance + eps).size(), 1u) << c.name;
        RaycastHit hit;
        EXPECT_FALSE(Physics::sphereCast(ray, 0.5f, hit, c.sweepDistance - eps)) << c.name;
        EXPECT_TRUE(Physics::sphereCast(ray, 0.5f, hit, c.sweepDistance + eps)) << c.name;
    }
}

TEST_F(PhysicsTest, AllHitQueriesReturnEachColliderOnceNearestFirst) {
    // Creation order 9, 3, 6 differs from distance order, so results returned unsorted would fail.
    for (float z : {9.0f, 3.0f, 6.0f})
        place("box" + std::to_string(static_cast<int>(z)), {0, 0, z}).addComponent<BoxCollider>(Vec3{}, Vec3{2, 2, 2});
    // The ray crosses this collider at z = 12 and z = 13, yet it may appear only once, with the
    // nearer crossing.
    place("quads", {0, 0, 12}).addComponent<MeshCollider>(doubleQuad());
    place("ball", {0, 0, 1}).addComponent<SphereCollider>(Vec3{}, 0.5f);

    // Starting at z = -1 adds 1 to each front surface's z: the ball's at 0.5 gives 1.5, box3's at
    // 2 gives 3, and the first quad at 12 gives 13.
    Ray ray = forward({0, 0, -1});
    auto rays = Physics::raycastAll(ray);
    EXPECT_EQ(names(rays), (std::vector<std::string>{"ball", "box3", "box6", "box9", "quads"}));
    std::vector<float> distances;
    distances.reserve(rays.size());
    for (const auto& h : rays)
        distances.push_back(h.distance);
    const std::vector<float> expected{1.5f, 3, 6, 9, 13};
    // Stops before the loop if the sizes differ, as indexing past the end of distances would be
    // undefined.
    ASSERT_EQ(distances.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(distances[i], expected[i], kTol) << i;

    auto sweeps = Physics::sphereCastAll(ray, 0.25f);
    EXPECT_EQ(names(sweeps), (std::vector<std::string>{"ball", "box3", "box6", "box9", "quads"}));
    // 13 minus the radius of 0.25. Reporting the farther quad would give 13.75.
    EXPECT_NEAR(sweeps.back().distance, 12.75f, kTol); // the nearer of the two quads

    RaycastHit hit;
    // A ray does not hit a box that contains its origin, so box3, which spans z from 2 to 4, is
    // passed over as well.
    ASSERT_TRUE(Physics::raycast(forward({0, 0, 3}), hit)); // starts inside box3: the ball lies behind
    EXPECT_EQ(hit.object()->name(), "box6");
}

TEST_F(PhysicsTest, HiddenCollidersAreNeverHit) {
    struct Case {
        const char* name;
        std::function<void(Object& parent, Object& o, Collider& c)> hide;
        std::function<void(Object& parent, Object& o, Collider& c)> restore; // null: gone for good
    };
    const Case cases[] = {
        {"object inactive", [](Object&, Object& o, Collider&) { o.setActive(false); },
         [](Object&, Object& o, Collider&) { o.setActive(true); }},
        {"parent inactive", [](Object& p, Object&, Collider&) { p.setActive(false); },
         [](Object& p, Object&, Collider&) { p.setActive(true); }},
        {"collider disabled", [](Object&, Object&, Collider& c) { c.setEnabled(false); },
         [](Object&, Object&, Collider& c) { c.setEnabled(true); }},
        {"collider destroyed", [](Object&, Object&, Collider& c) { Object::destroy(&c); }, nullptr},
        {"object destroyed", [](Object&, Object& o, Collider&) { Object::destroy(&o); }, nullptr},
    };
    for (const auto& c : cases) {
        World w;
        Object& parent = place("parent", {0, 0, 5});
        Object& o = place("box", {}, &parent);
        Collider& col = o.addComponent<BoxCollider>(Vec3{}, Vec3{2, 2, 2});
        Ray ray = forward({0, 0, 0});
        // Proves the box is visible first; otherwise the misses below would show nothing about
        // hiding.
        ASSERT_TRUE(Physics::raycast(ray)) << c.name;

        // Hidden in the middle of a frame: later queries of the same frame miss it already.
        int hitsAfterHiding = -1;
        auto& probe = place("probe", {}).addComponent<FrameProbe>();
        // Captures by reference, which works because the callback runs inside w.step below, while
        // these locals are still alive.
        probe.onUpdate = [&] {
            c.hide(parent, o, col);
            // Adds up the results of four queries. None can be negative, so a total of 0 means
            // that all four missed. The overlap sphere sits at the box's centre, where it would
            // certainly touch a visible box.
            hitsAfterHiding =
                static_cast<int>(Physics::raycastAll(ray).size() + Physics::sphereCastAll(ray, 0.5f).size() +
                                 Physics::overlapSphere({0, 0, 5}, 0.1f).size()) +
                (Physics::raycast(ray) ? 1 : 0);
            probe.onUpdate = nullptr;
        };
        w.step(0.02f);
        // The counter starts at -1, so this also fails if the probe's update never ran during the
        // step.
        EXPECT_EQ(hitsAfterHiding, 0) << c.name;
        EXPECT_FALSE(Physics::raycast(ray)) << c.name;
        EXPECT_TRUE(registry().colliders().empty()) << c.name;

        // After a destroy the references o and col must not be used again, so those cases end
        // here.
        if (!c.restore)
            continue;
        c.restore(parent, o, col);
        EXPECT_TRUE(Physics::raycast(ray)) << c.name;
        // Exactly one entry: hiding and showing a collider again must not register it twice.
        EXPECT_EQ(registry().colliders().size(), 1u) << c.name;
    }
}

TEST_F(PhysicsTest, CollidersFollowTheirObjectsAfterTheyMove) {
    Object& parent = place("parent", {0, 0, 0});
    Object& o = place("box", {0, 0, 5}, &parent);
    auto& box = o.addComponent<BoxCollider>(Vec3{}, Vec3{2, 2, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(forward({0, 0, 0}), hit));
    EXPECT_NEAR(hit.distance, 4, kTol);

    o.setLocalPosition({0, 0, 7});
    // No step runs between the move and the query, so the query itself has to see the new
    // position: the front face is now at 7 - 1 = 6.
    ASSERT_TRUE(Physics::raycast(forward({0, 0, 0}), hit));
    EXPECT_NEAR(hit.distance, 6, kTol);

    parent.setLocalPosition({3, 0, 0}); // only the parent moved
    EXPECT_FALSE(Physics::raycast(forward({0, 0, 0})));
    ASSERT_TRUE(Physics::raycast(forward({3, 0, 0}), hit));
    EXPECT_NEAR(hit.distance, 6, kTol);
    expectNear(box.bounds().center, {3, 0, 7});

    // The box now spans y from -2 to 0. A ray at y = -1.9 newly hits, while y = 0.5, which was
    // inside the old span of -1 to 1, misses.
    box.setCenter({0, -1, 0}); // the shape itself changed
    ASSERT_TRUE(Physics::raycast(forward({3, -1.9f, 0}), hit));
    EXPECT_FALSE(Physics::raycast(forward({3, 0.5f, 0})));
    // Depth 4 around z = 7 puts the front face at 5.
    box.setSize({2, 2, 4});
    ASSERT_TRUE(Physics::raycast(forward({3, -0.5f, 0}), hit));
    EXPECT_NEAR(hit.distance, 5, kTol);

    // The parent's scale stretches both the child's offset and its shape: the centre moves from 7
    // to 14 and the half depth grows from 2 to 4, so the front face lies at 10.
    parent.setLocalScale({1, 1, 2});
    ASSERT_TRUE(Physics::raycast(forward({3, -0.5f, 0}), hit));
    EXPECT_NEAR(hit.distance, 10, kTol);
}

TEST_F(PhysicsTest, TemplateCopiesAndSceneChangesKeepTheRegistryExact) {
    Object tmpl("template"); // detached: never registered, never hit
    tmpl.addComponent<BoxCollider>(Vec3{}, Vec3{2, 2, 2});
    tmpl.setLocalPosition({0, 0, 5});
    EXPECT_FALSE(Physics::raycast(forward({0, 0, 0})));

    // The copy stands at x = 3 while the template stays at x = 0, so a hit there can only come
    // from the copy.
    Object& copy = Object::instantiate(tmpl, {3, 0, 5}, Quat::identity());
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(forward({3, 0, 0}), hit));
    EXPECT_EQ(hit.object(), &copy);
    // Looking up the base type Collider finds the box, and the hit must name the copy's own
    // component, not the template's.
    EXPECT_EQ(hit.collider, copy.getComponent<Collider>());
    EXPECT_EQ(registry().colliders().size(), 1u);

    world.registerScene("Other", [] { place("other", {0, 0, 20}).addComponent<SphereCollider>(Vec3{}, 1.0f); });
    // The change takes effect before this call returns, as the queries below run without a step.
    // The old copy must be gone and the new ball registered, which leaves a count of 1.
    world.loadScene("Other");
    EXPECT_FALSE(Physics::raycast(forward({3, 0, 0})));
    ASSERT_TRUE(Physics::raycast(forward({0, 0, 0}), hit));
    EXPECT_EQ(hit.object()->name(), "other");
    EXPECT_EQ(registry().colliders().size(), 1u);
}

TEST_F(PhysicsTest, OverlapSphereFindsTouchingColliders) {
    place("box", {0, 0, 5}).addComponent<BoxCollider>(Vec3{}, Vec3{2, 2, 2});
    place("ball", {5, 0, 5}).addComponent<SphereCollider>(Vec3{}, 1.0f);
    place("quad", {0, 5, 5}).addComponent<MeshCollider>(Mesh::quad(1, 1));
    struct Case {
        Vec3 center;
        float radius;
        std::uint32_t mask;
        std::vector<std::string> found;
    };
    // A collider is found when the gap to its surface is below the radius. The box's front is at z
    // = 4, so from z = 3.6 the gap of 0.4 is within 0.5, while from 3.4 the gap of 0.6 is not.
    // From x = 2.5 the box and the ball are both 1.5 away, within 2.
    const Case cases[] = {
        {{0, 0, 3.6f}, 0.5f, Physics::kDefaultRaycastLayers, {"box"}},
        {{0, 0, 3.4f}, 0.5f, Physics::kDefaultRaycastLayers, {}},
        {{3.5f, 0, 5}, 0.6f, Physics::kDefaultRaycastLayers, {"ball"}},
        {{0, 5, 5.3f}, 0.4f, Physics::kDefaultRaycastLayers, {"quad"}},
        {{0, 5, 5.5f}, 0.4f, Physics::kDefaultRaycastLayers, {}},
        {{2.5f, 0, 5}, 2.0f, Physics::kDefaultRaycastLayers, {"box", "ball"}},
        {{2.5f, 0, 5}, 2.0f, 1u << 5, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> found;
        for (Collider* col : Physics::overlapSphere(c.center, c.radius, c.mask))
            found.push_back(col->attachedObject().name());
        // Vectors compare element by element, so the order counts too: the box, created first, is
        // expected before the ball.
        EXPECT_EQ(found, c.found) << c.center.x << "," << c.center.y << "," << c.center.z;
    }
}

TEST_F(PhysicsTest, DegenerateQueriesFindNothing) {
    EXPECT_FALSE(Physics::raycast(forward({0, 0, 0}))); // no collider was ever enabled
    EXPECT_TRUE(Physics::sphereCastAll(forward({0, 0, 0}), 1.0f).empty());

    place("box", {0, 0, 5}).addComponent<BoxCollider>(Vec3{}, Vec3{2, 2, 2});
    Ray zero;
    // Written straight into the field so that the zero length reaches the query, where it gives no
    // direction to cast along.
    zero.direction = {0, 0, 0};
    EXPECT_FALSE(Physics::raycast(zero));
    EXPECT_TRUE(Physics::sphereCastAll(zero, 0.5f).empty());
    EXPECT_FALSE(Physics::raycast(forward({0, 0, 0}), -1.0f));
    // Comparisons with NaN are false, so a limit check phrased as "farther than the maximum" would
    // let hits through; the query must still report a miss.
    EXPECT_FALSE(Physics::raycast(forward({0, 0, 0}), std::numeric_limits<float>::quiet_NaN()));
    // An unnormalised direction measures distance in world units all the same.
    Ray longDir;
    longDir.direction = {0, 0, 10};
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(longDir, hit));
    // Dividing by the direction's length of 10 without scaling back would report 0.4 here instead
    // of 4.
    EXPECT_NEAR(hit.distance, 4, kTol);
}
