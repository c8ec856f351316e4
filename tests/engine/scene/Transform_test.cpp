/*
 * Checks how an object's local position, rotation and scale combine with those of its parents, and
 * how objects are found and ordered in the tree. The pose tests set local values, read world
 * values and compare them with results worked out by hand, within a small tolerance. Several of
 * them read a world pose before changing something above it, so that a remembered pose which was
 * not refreshed would show. The other tests cover lookup by name, path and tag, and the order of
 * children.
 */
#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"

using namespace eng;

namespace {
// Compares component by component, since rotations leave small rounding errors that an exact
// comparison would reject.
void expectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTest : public ::testing::Test {
  protected:
    World world;
};
} // namespace

TEST_F(TransformTest, ChildFollowsRotatedAndScaledParent) {
    Object& parent = Object::create("parent");
    parent.setLocalPosition({10, 0, 0});
    parent.setLocalEulerAngles({0, 0, 90});
    parent.setLocalScale({2, 3, 1});
    Object& child = Object::create("child", &parent);
    child.setLocalPosition({1, 1, 0});
    // Scale first (2, 3), then rotate 90 about z: (2, 3) -> (-3, 2), then translate.
    expectNear(child.position(), {7, 2, 0});
    expectNear(parent.inverseTransformPoint(child.position()), {1, 1, 0});

    // The way back: taking off the parent's position leaves (0, 4, 5), turning by -90 about z
    // gives (4, 0, 5), and dividing by the scale (2, 3, 1) gives the local (2, 0, 5).
    child.setPosition({10, 4, 5});
    expectNear(child.position(), {10, 4, 5});
    expectNear(child.localPosition(), {2, 0, 5});
}

TEST_F(TransformTest, MovingAnAncestorRefreshesCachedWorldPoses) {
    Object& a = Object::create("a");
    Object& b = Object::create("b", &a);
    Object& c = Object::create("c", &b);
    c.setLocalPosition({0, 1, 0});
    // This read is needed: it makes c work out its world pose before its ancestors move.
    expectNear(c.position(), {0, 1, 0});
    a.setLocalPosition({5, 0, 0});
    expectNear(c.position(), {5, 1, 0});
    // Half a turn about z takes c's offset from (0, 1, 0) to (0, -1, 0), while a still adds 5 to
    // x.
    b.setLocalEulerAngles({0, 0, 180});
    expectNear(c.position(), {5, -1, 0});
}

TEST_F(TransformTest, SetParentKeepsOrDropsTheWorldPose) {
    Object& p = Object::create("p");
    p.setLocalPosition({3, 0, 0});
    p.setLocalEulerAngles({0, 90, 0});
    p.setLocalScale({2, 2, 2});
    Object& o = Object::create("o");
    o.setLocalPosition({1, 2, 3});

    // With true the object stays where it was in the world, so its local values have to make up
    // for the parent's move, turn and doubling.
    o.setParent(&p, true);
    expectNear(o.position(), {1, 2, 3});
    expectNear(o.lossyScale(), {1, 1, 1});
    EXPECT_EQ(o.parent(), &p);

    // With false the local values are kept as they are, and without a parent they are also the
    // world values.
    o.setParent(nullptr, false);
    expectNear(o.position(), o.localPosition());
    EXPECT_EQ(o.parent(), nullptr);

    o.setParent(&p, false);
    expectNear(o.position(), p.transformPoint(o.localPosition()));
}

TEST_F(TransformTest, LocalEulerAnglesKeepWhatWasSet) {
    Object& o = Object::create("o");
    // A rotation alone cannot tell 360 from 0, so the angles have to be remembered as they were
    // given.
    o.setLocalEulerAngles({0, 180, 360});
    expectNear(o.localEulerAngles(), {0, 180, 360});
    // Setting a rotation must replace the remembered angles, or the old ones would be returned
    // here.
    o.setLocalRotation(Quat::euler(0, 0, 45));
    expectNear(o.localEulerAngles(), {0, 0, 45});
}

TEST_F(TransformTest, FindByNamePathAndTag) {
    Object& root = Object::create("ToolBarRoot");
    Object& a = Object::create("PagePOSRoot", &root);
    Object& b = Object::create("PosParent", &a);
    Object& hidden = Object::create("Hidden", &root);
    hidden.setActive(false);
    Object::create("Inner", &hidden);
    b.setTag("ToolBarTag");
    Object& other = Object::create("Other");
    other.setTag("ToolBarTag");

    EXPECT_EQ(Object::find("ToolBarRoot/PagePOSRoot/PosParent"), &b);
    // A bare name is found at any depth, while the path above has to match level by level.
    EXPECT_EQ(Object::find("PosParent"), &b);
    EXPECT_EQ(Object::find("ToolBarRoot/Nope"), nullptr);
    EXPECT_EQ(Object::find("Inner"), nullptr) << "inactive objects are not found";
    EXPECT_NE(root.findChild("Hidden/Inner"), nullptr) << "child lookup sees inactive ones";

    auto tagged = Object::findGameObjectsWithTag("ToolBarTag");
    ASSERT_EQ(tagged.size(), 2u);
    EXPECT_EQ(tagged[0], &b);
    EXPECT_EQ(tagged[1], &other);
}

TEST_F(TransformTest, SiblingOrder) {
    Object& p = Object::create("p");
    Object& a = Object::create("a", &p);
    Object& b = Object::create("b", &p);
    Object& c = Object::create("c", &p);
    // Moving c to the front shifts the others back by one, giving c, a, b.
    c.setSiblingIndex(0);
    EXPECT_EQ(p.child(0), &c);
    EXPECT_EQ(p.child(1), &a);
    EXPECT_EQ(b.siblingIndex(), 2);
    EXPECT_EQ(p.child(3), nullptr);
}
