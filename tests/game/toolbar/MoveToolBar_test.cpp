/*
 * Exercises MoveToolBar in a small scene built by hand: an orthographic camera, a wide strip to
 * press on, a dot, and the component wired to both. Group g has its place at strip x = 30 * g; a
 * release either snaps the strip back there or moves on by one group. A change shows in NewPub's
 * group and tool numbers, in the event recorded in events and in the message counted by
 * StripProbe. Tests that start from a given group set NewPub::toolbar_num and the strip's x
 * together, because the outcome depends on both.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/Layers.h"
#include "game/core/NewPub.h"
#include "game/core/SceneNames.h"
#include "game/core/ToolNumbers.h"
#include "game/toolbar/MoveToolBar.h"
#include "game/toolbar/ToolbarMessages.h"
#include "support/PlayScenes.h"

namespace {

using ms::test::PlayDriver;

// Counts the MoveToolbarFast messages the strip receives.
class StripProbe : public eng::Component {
    ENG_COMPONENT(StripProbe)
  public:
    // Ties the message to the method; without this entry a message sent to the strip would not
    // raise the count.
    static void bindMessages(eng::MessageTable<StripProbe>& t) {
        t.on(msg::MoveToolbarFast, &StripProbe::MoveToolbarFast);
    }
    void MoveToolbarFast() { ++calls; }
    int calls = 0;
};

class MoveToolBarTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ms::test::resetSession();
        // This only registers the builder. The objects exist once the scene is opened below, and
        // the event is connected after that, so nothing raised during opening gets into events.
        world.registerScene("strip", [] {
            eng::Object& cam = eng::Object::create(std::string(names::MainCamera));
            cam.setTag(eng::Camera::kMainTag);
            cam.setLocalPosition({0, 0, -10});
            auto& c = cam.addComponent<eng::Camera>();
            c.setOrthographic(true);
            c.setOrthographicSize(5);
            eng::Object& strip = eng::Object::create("H_NAVIGATION_menubar");
            strip.setLayer(layers::Toolbar);
            // Reaches 200 units to either side, so a press at world x 0 still hits the strip when
            // it stands at 147, the furthest position in the table.
            strip.addComponent<eng::BoxCollider>(eng::Vec3{0, 0, 0}, eng::Vec3{400, 2, 1});
            strip.addComponent<StripProbe>();
            eng::Object& dot = eng::Object::create("Dot");
            auto& bar = eng::Object::create("Bar").addComponent<MoveToolBar>();
            bar.movegm = &strip;
            bar.movenav = &dot;
            // The component takes a layer mask rather than a layer index, and it has to include
            // the strip's own layer.
            bar.toolbarlayer = layers::mask(layers::Toolbar);
        });
        d.open("strip");
        changes = MoveToolBar::eventchangetoolbar.connect([this](int g) { events.push_back(g); });
    }
    // The session state is static and would otherwise leak into the next test.
    void TearDown() override { ms::test::resetSession(); }

    static eng::Object& strip() { return PlayDriver::object("H_NAVIGATION_menubar"); }
    static eng::Vec2 centre() { return PlayDriver::screenOf(eng::Vec3{0, 0, 0}); }

    // Order matters: the driver is built from the world, and events, which the connected callback
    // writes to, outlives the connection because members are destroyed in reverse.
    eng::World world;
    PlayDriver d{world};
    std::vector<int> events;
    eng::Connection changes;
};

struct Check {
    int group;
    float x;
    int newGroup;
    int toolnum; // after a change; -1 when the group stays
};

} // namespace

TEST_F(MoveToolBarTest, AReleaseSnapsBackInsideItsBandOrMovesOneGroup) {
    // The rows sit in pairs around the band edges. Haircut rests at 30: 27 stays and 26.5 goes
    // back a group, while 32 stays and 32.5 goes on, so its band is not symmetrical. Clean and
    // Hairstyle still stay at 3 units past their place.
    const Check cases[] = {
        {groups::Clean, 3.0f, groups::Clean, -1},
        {groups::Clean, 3.5f, groups::Haircut, tools::Comb},
        {groups::Haircut, 27.0f, groups::Haircut, -1},
        {groups::Haircut, 26.5f, groups::Clean, tools::Shampoo},
        {groups::Haircut, 32.0f, groups::Haircut, -1},
        {groups::Haircut, 32.5f, groups::Hairstyle, tools::WaveIron},
        {groups::Hairstyle, 63.0f, groups::Hairstyle, -1},
        {groups::Hairstyle, 63.5f, groups::ColourLab, tools::BodySpray},
        {groups::ColourLab, 93.5f, groups::Stickers, tools::None},
        {groups::Stickers, 116.5f, groups::ColourLab, tools::BodySpray},
        {groups::Accessories, 147.0f, groups::Accessories, -1},
        {groups::Accessories, 146.5f, groups::Stickers, tools::None},
    };
    for (const Check& c : cases) {
        SCOPED_TRACE("group " + std::to_string(c.group) + " at x " + std::to_string(c.x));
        NewPub::toolbar_num = c.group;
        // tools::None is a real result of reaching the stickers group, so an untouched tool number
        // needs a different value to be told apart.
        NewPub::toolnum = -1;
        events.clear();
        // The probe counts over the whole test, so each row looks at the difference.
        const int fastBefore = strip().getComponent<StripProbe>()->calls;
        strip().setPosition({c.x, 0, 0});
        d.tap(centre(), 0.02f);
        d.seconds(0.3f);
        EXPECT_EQ(NewPub::toolbar_num, c.newGroup);
        EXPECT_NEAR(strip().position().x, 30.0f * c.newGroup, 1e-3f);
        EXPECT_EQ(NewPub::toolnum, c.toolnum);
        const bool changed = c.toolnum != -1;
        EXPECT_EQ(strip().getComponent<StripProbe>()->calls - fastBefore, changed ? 1 : 0);
        // Up to the colour lab the event carries the new group; beyond it the event says Clean.
        // From 93.5 the group becomes Stickers, yet the event recorded is groups::Clean.
        EXPECT_EQ(events, changed ? std::vector<int>{c.newGroup <= groups::ColourLab ? c.newGroup : groups::Clean}
                                  : std::vector<int>{});
    }
}

TEST_F(MoveToolBarTest, TheStripFollowsTheFingerWithinItsRangeAndTheDotFollowsTheStrip) {
    d.press(centre());
    d.dragBy(PlayDriver::screenDelta({4, 0, 0}), 4);
    EXPECT_NEAR(strip().position().x, 4.0f, 1e-3f);
    // The dot is placed from the strip's position, so it gets one more frame to catch up before it
    // is checked.
    d.frames(1);
    // With the strip at 4 the dot belongs at 4 * -0.012171052 - 12.535, about -12.5837: it moves
    // very little, and against the strip.
    EXPECT_NEAR(PlayDriver::object("Dot").localPosition().x, 4.0f * -0.012171052f - 12.535f, 1e-4f);
    EXPECT_FLOAT_EQ(PlayDriver::object("Dot").localPosition().y, 0.335f);
    EXPECT_FLOAT_EQ(PlayDriver::object("Dot").localPosition().z, -4.97f);
    // From 4 a drag of -8 would end at -4, so the strip has to stop at 0.
    d.dragBy(PlayDriver::screenDelta({-8, 0, 0}), 4);
    EXPECT_FLOAT_EQ(strip().position().x, 0.0f) << "clamped at minv";
    d.release(d.pointer());
}

TEST_F(MoveToolBarTest, AFlingGlidesOnBeforeTheGroupIsChecked) {
    // Both rounds move the strip 2.5 units, which is inside the band of group 0. With the fling
    // the glide carries it past the edge before the group is decided; one still frame before the
    // release takes that speed away.
    for (bool fling : {false, true}) {
        SCOPED_TRACE(fling ? "fling" : "held still before the release");
        NewPub::toolbar_num = groups::Clean;
        strip().setPosition({0, 0, 0});
        d.press(centre());
        d.dragBy(PlayDriver::screenDelta({2.5f, 0, 0}), 1);
        if (!fling)
            d.frames(1);
        d.release(d.pointer());
        d.seconds(0.4f);
        EXPECT_EQ(NewPub::toolbar_num, fling ? 1 : 0);
    }
}

TEST_F(MoveToolBarTest, NotMovePutsTheStripOnTheCurrentGroup) {
    // Called directly, with no gesture and no frame in between, so the strip must jump at once to
    // 2 * 30 = 60.
    NewPub::toolbar_num = groups::Hairstyle;
    PlayDriver::object("Bar").getComponent<MoveToolBar>()->NotMove();
    EXPECT_FLOAT_EQ(strip().position().x, 60.0f);
}
