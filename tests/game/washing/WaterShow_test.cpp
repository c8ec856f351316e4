/*
 * Checks what a single water drop tests on its way down, whom it notifies and when it disappears.
 * Most tests lay out targets carrying a Recorder, make a drop of a chosen kind above or beside
 * them and call update() by hand, then read the counters of the messages that arrived. The last
 * three let the world run instead, to follow the fall, the splash and the removal. Targets reach
 * the drop in two ways, through the static NewPub lists and through object names in Pub_FindName,
 * so they must be in place before the drop is made or updated.
 */
#include "game/washing/WaterShow.h"

#include "engine/render/Renderer.h"
#include "tests/game/washing/WashScene.h"

namespace {

using washtest::Recorder;

// Adds builders for drops, hair strands and body locators to the shared washing scene. A Recorder
// sits on each object that is expected to hear from a drop.
class WaterShowTest : public washtest::WashScene {
  protected:
    void SetUp() override {
        WashScene::SetUp();
        Pub_FindName::bodylocator = "GIRLY:BodyLocators";
        Pub_FindName::ponyeye = "eyeloc";
    }
    // A drop of a given kind at `at`, heading straight down.
    WaterShow& drop(int kind, eng::Vec2 at) {
        eng::Object& d = world.createObject("water1(Clone)");
        d.setPosition({at.x, at.y, -2});
        world.createObject("picture", &d);
        auto& w = d.addComponent<WaterShow>();
        // Fix the kind the drop drew at creation, and what it found for that kind.
        w.nochange = kind;
        // The locators must already exist here. If find() returns null, count stays 0, just as for
        // kind 5, and the drop has no locators to test.
        w.distancegm = kind == 5 ? nullptr : eng::Object::find(Pub_FindName::bodylocator);
        w.count = w.distancegm ? w.distancegm->childCount() : 0;
        return w;
    }
    // A strand with its handle "cp1" registered for the hair test; the handle carries a foam blob.
    Recorder& strand(eng::Vec2 handleAt) {
        eng::Object& s = world.createObject("GIRLY:mane_01");
        auto& r = s.addComponent<Recorder>();
        eng::Object& cp = world.createObject("cp1", &s);
        cp.setPosition({handleAt.x, handleAt.y, -1});
        world.createObject("shampoo1(Clone)", &cp).addComponent<Recorder>();
        NewPub::findcp.push_back({&cp});
        return r;
    }
    // Takes the holder's first child, so the foam blob must be the first thing parented to it.
    Recorder& foamOf(eng::Object& holder) { return *holder.child(0)->getComponent<Recorder>(); }
    eng::Object& locators(std::vector<eng::Vec2> at) {
        eng::Object& parent = world.createObject("GIRLY:BodyLocators");
        for (std::size_t i = 0; i < at.size(); ++i) {
            eng::Object& l = world.createObject("GIRLY:locator_" + std::to_string(i + 1), &parent);
            l.setPosition({at[i].x, at[i].y, -1});
            l.addComponent<Recorder>();
            world.createObject("shampoo1(Clone)", &l).addComponent<Recorder>();
        }
        return parent;
    }
    static Recorder& rec(eng::Object& o) { return *o.getComponent<Recorder>(); }
};

TEST_F(WaterShowTest, HairKindsHitHandlesCloserThanAFewHundredths) {
    struct Case {
        int kind;
        float distance;
        bool hit;
    };
    // The limit lies between 0.14 and 0.16. Handles stand at z -1 and drops at z -2, so a hit at
    // 0.14 also shows that depth is left out of the distance. Kinds 13 and 5 miss even closer in
    // because they do not test hair.
    const Case cases[] = {{0, 0.14f, true}, {12, 0.1f, true}, {0, 0.16f, false}, {13, 0.05f, false}, {5, 0.0f, false}};
    for (const Case& c : cases) {
        // The previous case's entry refers to a handle that has been destroyed.
        NewPub::findcp.clear();
        Recorder& s = strand({c.distance, 10});
        WaterShow& w = drop(c.kind, {0, 10});
        w.update();
        EXPECT_EQ(w.ishit, c.hit) << "kind " << c.kind << " at " << c.distance;
        EXPECT_EQ(s.hairDown, c.hit ? 1 : 0);
        EXPECT_EQ(foamOf(*NewPub::findcp[0].controlpoint).hideShampoo, c.hit ? 1 : 0) << "the strand's foam washes out";
        eng::Object::destroy(&s.object());
        eng::Object::destroy(&w.object());
        frame();
    }
}

TEST_F(WaterShowTest, DirtAndEyeTestsOnlyForHairKinds) {
    eng::Object& patch = world.createObject("GIRLY:dirt_01");
    patch.setPosition({1.19f, 10, -1});
    Recorder& dirt = patch.addComponent<Recorder>();
    NewPub::finddirt.push_back({&patch});
    eng::Object& eye = world.createObject("eyeloc");
    eye.setPosition({-2.1f, 10, -1});
    Recorder& eyeFoam = world.createObject("shampoo2(Clone)", &eye).addComponent<Recorder>();

    // Both targets are in range of this drop, the patch at 1.19 and the eye at 2.1, so a sum of 0
    // shows that its kind tests neither.
    WaterShow& body = drop(13, {0, 10});
    body.update();
    EXPECT_EQ(dirt.showNextWater + eyeFoam.hideShampoo, 0);

    WaterShow& hair = drop(7, {0, 10});
    hair.update();
    EXPECT_TRUE(hair.ishit) << "a patch within 1.2 stops the drop";
    EXPECT_EQ(dirt.showNextWater, 1);
    EXPECT_EQ(eyeFoam.hideShampoo, 1) << "foam in the eye within 2.2 washes out";

    patch.setPosition({1.21f, 10, -1});
    frame(); // the drops see the scene as it was at the start of their frame
    WaterShow& eyeOnly = drop(7, {0, 10});
    eyeOnly.update();
    EXPECT_FALSE(eyeOnly.ishit) << "the eye test does not stop the drop";
    // The counters run on from the hair drop: the foam goes from 1 to 2, while the dirt stays at 1
    // because the patch is now out of range at 1.21.
    EXPECT_EQ(eyeFoam.hideShampoo, 2);
    EXPECT_EQ(dirt.showNextWater, 1);
}

TEST_F(WaterShowTest, BodyKindsTestEveryLocatorByThreeRadii) {
    // Locators at 0.1, 0.8 and 2.2 from the drop, and one far away.
    eng::Object& parent = locators({{0.1f, 10}, {0, 10.8f}, {-2.2f, 10}, {9, 10}});
    WaterShow& w = drop(17, {0, 10});
    ASSERT_EQ(w.count, 4);
    w.update();
    EXPECT_TRUE(w.ishit);
    struct Expect {
        int foam;
        int closer;
    };
    // One row per locator. Foam is washed out at 0.1, 0.8 and 2.2, waterCloser arrives at 0.1 and
    // 0.8, and nothing arrives at 9. The hit on the first locator does not end the loop, or the
    // later rows would be zero.
    const Expect expect[] = {{1, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        eng::Object& loc = *parent.child(i);
        EXPECT_EQ(foamOf(loc).hideShampoo, expect[i].foam) << "locator " << i;
        EXPECT_EQ(rec(loc).waterCloser, expect[i].closer) << "locator " << i;
        EXPECT_EQ(foamOf(loc).waterCloser, expect[i].closer) << "stickers below the locator hear it too";
    }

    // The nearest locator is the one at y 10.8, 0.3 away, which is twice the hit limit.
    WaterShow& miss = drop(21, {0, 10.5f});
    miss.update();
    EXPECT_FALSE(miss.ishit) << "0.15 or farther from every locator";
}

TEST_F(WaterShowTest, LocatorTestNeedsTwoLocatorsAndKindFiveTestsNothing) {
    eng::Object& one = locators({{0, 10}});
    WaterShow& w = drop(13, {0, 10});
    w.update();
    EXPECT_FALSE(w.ishit);
    EXPECT_EQ(foamOf(*one.child(0)).hideShampoo, 0);

    // The old parent must be gone before the new one is made, since drop() finds it by name.
    eng::Object::destroy(&one);
    frame();
    locators({{0, 10}, {0, 11}});
    WaterShow& blind = drop(5, {0, 10});
    EXPECT_EQ(blind.count, 0);
    blind.update();
    EXPECT_FALSE(blind.ishit);
}

TEST_F(WaterShowTest, FliesDownItsOwnAxisAndSplashesOnTheGroundWithin90ms) {
    // At 16 units a second one frame takes the drop from 4.5 to 4.233, still above 4.2. Two more
    // bring it to 3.7, below the height where the splash becomes due.
    WaterShow& w = drop(13, {0, 4.5f});
    frame();
    EXPECT_NEAR(w.transform().position().y, 4.5f - 16.0f / 60.0f, 1e-3f);
    EXPECT_FALSE(w.ishit);
    frame(2);
    const float below = w.transform().position().y;
    ASSERT_LT(below, 4.2f);
    seconds(0.1f);
    EXPECT_TRUE(w.ishit);
    EXPECT_TRUE(w.firsthit);
    const float stopped = w.transform().position().y;
    frame(3);
    EXPECT_FLOAT_EQ(w.transform().position().y, stopped) << "a splashing drop stands still";
}

TEST_F(WaterShowTest, SplashShowsItsFramesThenTheDropGoes) {
    WaterShow& w = drop(13, {0, 3});
    // Both go under child(0), the drop's "picture" object, where the renderer is looked up further
    // down.
    world.createObject("splash", w.transform().child(0));
    quad("drop", {0, 3, -2}, w.transform().child(0));
    for (int i = 0; i < 3; ++i)
        w.img.push_back(eng::Ref<eng::Texture>::make(1, 1));
    seconds(0.12f);
    ASSERT_TRUE(w.firsthit);
    auto* r = w.object().getComponentInChildren<eng::Renderer>(true);
    seconds(0.06f);
    EXPECT_NE(r->sharedMaterial()->mainTexture(), nullptr);
    // The drop is destroyed during this wait, so neither w nor r may be used after it.
    seconds(0.2f);
    EXPECT_EQ(countNamed("water1(Clone)"), 0);
}

TEST_F(WaterShowTest, KindFiveNeverSplashesAndGoesAfterTwoSeconds) {
    // Starts at y 2, where a drop of another kind would already be splashing, so what removes this
    // one is its age, between 1.9 and 2.1 s.
    WaterShow& w = drop(5, {0, 2});
    seconds(1.9f);
    EXPECT_FALSE(w.ishit);
    EXPECT_EQ(countNamed("water1(Clone)"), 1);
    seconds(0.2f);
    EXPECT_EQ(countNamed("water1(Clone)"), 0);
}

} // namespace
