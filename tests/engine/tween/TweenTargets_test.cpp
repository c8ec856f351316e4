/*
 * Checks tweens whose target is more than a plain local transform: world-space motion under a
 * parent, tints, group alpha, volume and free values. The small components defined first implement
 * engine interfaces over a public field, so a test adds one to an object, starts a tween on that
 * object, steps the world and reads the field back. Time moves in steps of 0.1 s, so five steps
 * bring a 1 s linear tween to its middle and ten to its end. The last test passes a bad start
 * value instead and reads the captured log.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Tintable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/VolumeTarget.h"

namespace {

using eng::Color;
using eng::Object;
using eng::Tween;
using eng::Vec3;

namespace msg {
ENG_MESSAGE(Glide);
} // namespace msg

// A stand-in renderer colour.
class TestTint : public eng::Component, public eng::Tintable {
    ENG_COMPONENT(TestTint)
  public:
    Color tint() const override { return color; }
    void setTint(Color c) override { color = c; }
    // Red, green and blue differ, so a tween that mixed up two of them would fail the colour
    // checks.
    Color color{1.0f, 0.5f, 0.25f, 1.0f};
};

// A stand-in UI group.
class TestGroup : public eng::Component, public eng::AlphaGroup {
    ENG_COMPONENT(TestGroup)
  public:
    float groupAlpha() const override { return alpha; }
    void setGroupAlpha(float a) override { alpha = a; }
    float alpha = 1.0f;
};

// A stand-in audio source.
class TestVolume : public eng::Component, public eng::VolumeTarget {
    ENG_COMPONENT(TestVolume)
  public:
    float volume() const override { return level; }
    void setVolume(float v) override { level = v; }
    float level = 1.0f;
};

// Records the values sent to it.
class GlideReceiver : public eng::Component {
    ENG_COMPONENT(GlideReceiver)
  public:
    // A tween given msg::Glide in place of a callback reaches the component through this table,
    // and the float it sends arrives as v.
    static void bindMessages(eng::MessageTable<GlideReceiver>& t) { t.on(msg::Glide, &GlideReceiver::Glide); }
    void Glide(float v) { values.push_back(v); }
    std::vector<float> values;
};

// GoogleTest builds a new fixture for each test, so objects and tweens left in one world cannot
// reach the next test.
class TweenTargetTest : public ::testing::Test {
  protected:
    void steps(int n) { world.runFrames(n, 0.1f); }
    eng::World world;
};

void expectColor(Color c, Color want, float tol = 1e-5f) {
    EXPECT_NEAR(c.r, want.r, tol);
    EXPECT_NEAR(c.g, want.g, tol);
    EXPECT_NEAR(c.b, want.b, tol);
    EXPECT_NEAR(c.a, want.a, tol);
}

// The parent's offset of 10 and scale of 2 put local x 1 at world x 12. At 0.6 s the world tween
// stands at 12 + 8 * 0.6 = 16.8 although the parent has just moved, while the local one stands at
// 1 + 2 * 0.6 = 2.2 and is carried along to 15 + 4.4 = 19.4.
TEST_F(TweenTargetTest, WorldMoveIgnoresAMovingParentAndLocalMoveFollowsIt) {
    Object& parent = world.createObject("parent");
    parent.setLocalPosition({10, 0, 0});
    parent.setLocalScale({2, 2, 2});
    Object& world_ = world.createObject("worldMover", &parent);
    Object& local = world.createObject("localMover", &parent);
    world_.setLocalPosition({1, 0, 0});
    local.setLocalPosition({1, 0, 0});
    Tween::moveX(&world_, 20.0f, 1.0f);    // world x 12 -> 20
    Tween::moveLocalX(&local, 3.0f, 1.0f); // local x 1 -> 3
    steps(5);
    EXPECT_NEAR(world_.position().x, 16.0f, 1e-4f);
    EXPECT_NEAR(local.localPosition().x, 2.0f, 1e-4f);
    parent.setLocalPosition({15, 0, 0});
    steps(1);
    EXPECT_NEAR(world_.position().x, 16.8f, 1e-4f);
    EXPECT_NEAR(local.position().x, 15.0f + 2.0f * 2.2f, 1e-4f);
    steps(4);
    EXPECT_NEAR(world_.position().x, 20.0f, 1e-4f);
    // The world end is reached by adjusting the local position: (20 - 15) / 2 = 2.5 under the
    // moved parent.
    EXPECT_NEAR(world_.localPosition().x, 2.5f, 1e-4f);
    EXPECT_EQ(local.localPosition().x, 3.0f);
    EXPECT_NEAR(local.position().x, 21.0f, 1e-4f);
}

// The child starts at local 0, which is world 90 under this parent. Half of the way to 180 is
// therefore 135, and the final local angle is 180 - 90 = 90.
TEST_F(TweenTargetTest, WorldRotationUnderARotatedParentEndsAtTheWorldAngle) {
    Object& parent = world.createObject("parent");
    parent.setLocalEulerAngles({0, 0, 90});
    Object& child = world.createObject("child", &parent);
    Tween::rotateZ(&child, 180.0f, 1.0f);
    steps(5);
    EXPECT_NEAR(child.eulerAngles().z, 135.0f, 1e-3f);
    steps(5);
    EXPECT_NEAR(child.eulerAngles().z, 180.0f, 1e-3f);
    EXPECT_NEAR(child.localEulerAngles().z, 90.0f, 1e-3f);
}

TEST_F(TweenTargetTest, FadeReachesEveryTintableBelowFromItsOwnAlpha) {
    Object& root = world.createObject("DarkObj");
    auto& rootTint = root.addComponent<TestTint>();
    Object& child = world.createObject("child", &root);
    auto& childTint = child.addComponent<TestTint>();
    childTint.color.a = 0.5f;
    Object& hidden = world.createObject("hidden", &child);
    auto& hiddenTint = hidden.addComponent<TestTint>();
    // The tween belongs to root, which stays active, so an inactive object below it still fades
    // along.
    hidden.setActive(false);
    Object& alone = world.createObject("alone");
    auto& aloneTint = alone.addComponent<TestTint>();
    Object& aloneChild = world.createObject("aloneChild", &alone);
    auto& aloneChildTint = aloneChild.addComponent<TestTint>();

    bool done = false;
    Tween::fade(&root, 0.0f, 1.0f).onComplete([&] { done = true; });
    Tween::fade(&alone, 0.0f, 1.0f, false);
    steps(5);
    // At half time each alpha has lost half of its own start value: 1 gives 0.5 and 0.5 gives
    // 0.25. A single shared start value would make them equal.
    expectColor(rootTint.color, {1.0f, 0.5f, 0.25f, 0.5f});
    expectColor(childTint.color, {1.0f, 0.5f, 0.25f, 0.25f});
    expectColor(hiddenTint.color, {1.0f, 0.5f, 0.25f, 0.5f});
    steps(5);
    EXPECT_TRUE(done);
    for (auto* t : {&rootTint, &childTint, &hiddenTint, &aloneTint})
        EXPECT_EQ(t->color.a, 0.0f);
    EXPECT_EQ(rootTint.color.g, 0.5f) << "a fade keeps the colour";
    EXPECT_EQ(aloneChildTint.color.a, 1.0f) << "children left out when asked";
}

// When the object carries an AlphaGroup, the fade drives that one value and leaves the tints on
// the panel and below it at 1. Changing both would dim the panel twice.
TEST_F(TweenTargetTest, FadeOfAGroupMovesTheGroupAlphaOnly) {
    Object& panel = world.createObject("panel");
    auto& group = panel.addComponent<TestGroup>();
    auto& panelTint = panel.addComponent<TestTint>();
    Object& label = world.createObject("label", &panel);
    auto& labelTint = label.addComponent<TestTint>();
    Tween::fade(&panel, 0.2f, 0.5f);
    steps(5);
    EXPECT_EQ(group.alpha, 0.2f);
    EXPECT_EQ(panelTint.color.a, 1.0f);
    EXPECT_EQ(labelTint.color.a, 1.0f);
}

TEST_F(TweenTargetTest, ColourAndVolumeTweensWorkThroughTheirInterfaces) {
    Object& swatch = world.createObject("swatch");
    auto& tint = swatch.addComponent<TestTint>();
    Object& sound = world.createObject("sound");
    auto& source = sound.addComponent<TestVolume>();
    Tween::color(&swatch, {0.0f, 1.0f, 0.0f, 0.5f}, 1.0f);
    Tween::volume(&sound, 0.2f, 0.5f);
    steps(5);
    // Halfway from (1, 0.5, 0.25, 1) to (0, 1, 0, 0.5), so alpha is blended like the other
    // channels.
    expectColor(tint.color, {0.5f, 0.75f, 0.125f, 0.75f});
    EXPECT_EQ(source.level, 0.2f);
    steps(5);
    EXPECT_EQ(tint.color, Color(0.0f, 1.0f, 0.0f, 0.5f));
}

TEST_F(TweenTargetTest, ValueTweensHandEachValueToTheirCallback) {
    Object& owner = world.createObject("controller");
    auto& receiver = owner.addComponent<GlideReceiver>();
    std::vector<float> floats;
    Vec3 lastVec;
    Color lastColor;
    Tween::value(&owner, 0.0f, 1.0f, 0.5f, [&](float v) { floats.push_back(v); });
    Tween::value(&owner, Vec3{0, 0, 0}, Vec3{1, 2, 3}, 0.5f, [&](Vec3 v) { lastVec = v; });
    Tween::value(&owner, Color{0, 0, 0, 0}, Color{1, 1, 1, 1}, 0.5f, [&](Color c) { lastColor = c; });
    // A glide from a speed of 2 down to 0 at 2 units per second lasts 1 s.
    Tween::value(&owner, 2.0f, 0.0f, 0.0f, msg::Glide).speed(2.0f);
    // Ten steps cover the 1 s glide. The 0.5 s tweens end after five of them and must make no
    // further calls.
    steps(10);
    // The first call comes with 0.2, not with the start value 0, which gives five calls and not
    // six. ASSERT stops the test here if the size is wrong, before the loop indexes the vector.
    ASSERT_EQ(floats.size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(floats[i], 0.2f * (i + 1), 1e-5f);
    EXPECT_EQ(floats.back(), 1.0f);
    EXPECT_EQ(lastVec, Vec3(1, 2, 3));
    EXPECT_EQ(lastColor, Color(1, 1, 1, 1));
    ASSERT_EQ(receiver.values.size(), 10u);
    EXPECT_NEAR(receiver.values[4], 1.0f, 1e-5f);
    EXPECT_EQ(receiver.values.back(), 0.0f);
}

TEST_F(TweenTargetTest, AStartValueOfTheWrongShapeIsRefusedWithALogLine) {
    // The expected error would otherwise show up in the test output. The checks below are EXPECTs,
    // which do not leave the test early, so the last line gets to turn the output on again.
    eng::setLogToStderr(false);
    eng::LogCapture log;
    Object& o = world.createObject("o");
    o.setLocalPosition({1, 0, 0});
    // moveX animates a single number, so a Vec3 start does not fit. The tween goes on from the
    // current x of 1 and is at 2 after half of its 0.2 s.
    Tween::moveX(&o, 3.0f, 0.2f).from(Vec3{5, 5, 5});
    EXPECT_EQ(log.count(eng::LogLevel::Error), 1);
    EXPECT_TRUE(log.contains("Tween::from"));
    steps(1);
    EXPECT_NEAR(o.position().x, 2.0f, 1e-5f) << "it runs from the value it read";
    eng::setLogToStderr(true);
}

} // namespace
