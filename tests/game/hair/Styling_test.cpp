/*
 * Holds styling tools at chosen points around a strand and checks whether and how the strand
 * changes. The order of setup matters: strands come first, then styler() collects their handles
 * and creates the component under test, and a frame lets it start before a tool is held. The
 * registry of handles and the published texture sets are static, so they are shared between
 * strands and styler and have to be renewed or cleared between uses.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "game/animation_audio/usingtool.h"
#include "game/core/SceneNames.h"
#include "game/core/ToolNumbers.h"
#include "game/hair/CutHairs.h"
#include "game/hair/HairMessages.h"
#include "game/washing/WashingMessages.h"
#include "tests/game/hair/HairTestScene.h"

using namespace hair_test;

namespace {

// Stands in for a foam blob: counts the hide messages it hears.
class FoamSpy : public eng::Component {
    ENG_COMPONENT(FoamSpy)
  public:
    static void bindMessages(eng::MessageTable<FoamSpy>& t) { t.on(msg::HideShampooNow, &FoamSpy::hideNow); }
    int hidesNow = 0;
    void hideNow() { ++hidesNow; }
};

// A straight strand hanging 6 down at constant speed: handle cp1 is 1.5 below the root, cp2 2.7, cp4 5.7.
const Controls kLong{{0, -2}, {0, 2}, {0, -6}, 0.7f};

// Adds the sound object and the styler to the hair scene. The styler is not made in SetUp, because
// it has to find strands that the tests have yet to build.
class Styling : public HairScene {
  protected:
    void SetUp() override {
        HairScene::SetUp();
        // Empty templates are enough, since the tests look only at whether a sound object was
        // made.
        for (const char* path : {"audiousingtools/12_RUBBERcaps", "audiousingtools/8_HAIRgrow"})
            if (!eng::Resources::templateExists(path))
                eng::Resources::addTemplate(path, [](eng::Object&) {});
        sound = &world.createObject(std::string(names::AudioWithFade)).addComponent<usingtool>();
    }

    // Builds the styler once the strands exist, with the handle registry the session state keeps.
    Hair_Grow_ChangeTexture& styler() {
        // The registry is static and keeps the handles of an earlier styler, so it is emptied
        // before the handles of the present strands go in.
        NewPub::findcpall.clear();
        for (eng::Object* o : eng::Object::findGameObjectsWithTag(tags::cp_tag))
            if (o->name() == "cp1" || o->name() == "cp2" || o->name() == "cp4")
                NewPub::findcpall.push_back({o});
        auto& s = world.createObject("HairTools").addComponent<Hair_Grow_ChangeTexture>();
        // The textures are set before the next frame, because the component publishes them when it
        // starts and not when it is added.
        s.hairtexture = loose;
        s.hairknot = braid;
        s.hairknotsmall = knots;
        return s;
    }

    // Holds the pointer at a point for one frame with a tool.
    void hold(int tool, Vec3 at) {
        // The frame after the release lets the pointer's rise be seen, so a following hold begins
        // with a new press.
        NewPub::toolnum = tool;
        press(at);
        frame();
        release(at);
        frame();
    }

    usingtool* sound = nullptr;
};

} // namespace

// The static lists are empty until the component starts and empty again after it is destroyed, so
// a later scene cannot pick up textures of this one.
TEST_F(Styling, PublishesTheTextureSetAtStartForTheSceneOnly) {
    auto& s = styler();
    EXPECT_TRUE(Hair_Grow_ChangeTexture::hairtextures.empty());
    frame();
    EXPECT_EQ(Hair_Grow_ChangeTexture::hairtextures, loose);
    EXPECT_EQ(Hair_Grow_ChangeTexture::hairknots, braid);
    EXPECT_EQ(Hair_Grow_ChangeTexture::hairknotsmalls, knots);
    eng::Object::destroy(&s.object());
    frame();
    EXPECT_TRUE(Hair_Grow_ChangeTexture::hairtextures.empty());
    EXPECT_FALSE(Hair_Grow_ChangeTexture::hairknotsmalls);
}

// Each radius is tested 0.03 inside and 0.03 outside: the grower at 0.9 acts at 0.87 and does
// nothing at 0.93. A tool that reaches too far fails the second check, one that reaches too short
// the first.
TEST_F(Styling, EachToolReachesAsFarAsItsRadius) {
    struct Case {
        int tool;
        float radius;
    };
    const Case cases[] = {
        {tools::HairGrower, 0.9f}, {tools::WaveIron, 0.8f}, {tools::StraightIron, 0.8f}, {tools::Plait, 0.5f}};
    for (const Case& c : cases) {
        for (float off : {-0.03f, 0.03f}) {
            const std::string what = "tool " + std::to_string(c.tool) + (off < 0 ? " inside" : " outside");
            eng::Object& s = strand(what, {0, 8, 0}, kLong);
            // The straight iron needs waves to take out. On a strand that is straight already,
            // reaching it would look the same as missing it.
            if (c.tool == tools::StraightIron)
                model(s).hairtexturenumber = 2;
            auto& st = styler();
            publishTextures();
            frame();
            const float length = model(s).hairlength;
            const int number = model(s).hairtexturenumber;
            const int state = model(s).hairtexture_state;
            const Vec3 cp4 = model(s).cubes[4]->position();
            // Measured sideways from the lowest handle. The next one, cp2, is 3 higher up and thus
            // out of reach of these tools, so cp4 alone decides.
            hold(c.tool, cp4 + Vec3{c.radius + off, 0, 0});
            // The tools act on different fields, so a change in one of the three counts as a hit.
            const bool changed = model(s).hairlength != length || model(s).hairtexturenumber != number ||
                                 model(s).hairtexture_state != state;
            EXPECT_EQ(changed, off < 0) << what;
            EXPECT_NEAR(st.dis, c.radius + off, 1e-3f) << what;
            s.setActive(false);
            // The next round makes a styler of its own, and two active ones would both answer the
            // same press.
            st.object().setActive(false);
        }
    }
}

TEST_F(Styling, GrowerBringsBackAShavedStrandAndClearsItsFoam) {
    eng::Object& s = strand("s", {0, 8, 0}, kLong);
    auto& foam = world.createObject("foam", &s).addComponent<FoamSpy>();
    styler();
    frame();
    // 0.7 x 0.1 = 0.07 is below 0.1, so the strand is shaved to 0.05 and switched off.
    CutHairs::razor.raise(&s, 0.1f);
    ASSERT_FALSE(s.activeSelf());
    const Vec3 cp1 = model(s).cubes[1]->position(); // the handles stay where the strand was
    hold(tools::HairGrower, cp1);
    EXPECT_TRUE(s.activeSelf());
    // One grower step: the strand was switched on first, then grown.
    EXPECT_NEAR(model(s).hairlength, 0.05f + 0.032f, 1e-5f);
    EXPECT_GE(foam.hidesNow, 1);
}

TEST_F(Styling, IronsAndPlaitLeaveSwitchedOffStrandsAlone) {
    eng::Object& s = strand("s", {0, 8, 0}, kLong);
    styler();
    publishTextures();
    frame();
    const Vec3 cp1 = model(s).cubes[1]->position();
    s.setActive(false);
    // The values alone would not show a message that was sent in vain, so the log is watched for
    // errors as well.
    eng::LogCapture log;
    for (int tool : {tools::WaveIron, tools::StraightIron, tools::Plait, tools::Knot})
        hold(tool, cp1);
    EXPECT_EQ(model(s).hairtexturenumber, 0);
    EXPECT_EQ(model(s).hairtexture_state, 0);
    EXPECT_EQ(log.count(eng::LogLevel::Error), 0) << "no message goes to a switched-off strand";
}

// The tip hangs 5.7 below the root. The knot tool misses there because it measures to the root,
// while the plait finds the handle at the same point. Beside the root, 0.95 away, the knot takes
// hold and replaces the braid.
TEST_F(Styling, KnotMeasuresFromTheRootAndPlaitFromTheHandles) {
    eng::Object& s = strand("s", {0, 8, 0}, kLong);
    styler();
    publishTextures();
    frame();
    const Vec3 tip = model(s).cubes[4]->position();
    hold(tools::Knot, tip);
    EXPECT_EQ(model(s).hairtexture_state, 0) << "the tip is far from the root";
    hold(tools::Plait, tip);
    EXPECT_EQ(model(s).hairtexture_state, 1) << "the plait reaches the tip's handle";
    hold(tools::Knot, Vec3{0.95f, 8, 0});
    EXPECT_EQ(model(s).hairtexture_state, 2);
}

TEST_F(Styling, HoldingTheKnotToolSetsThePoseAgainEveryFrameWithItsSound) {
    eng::Object& s = strand("s", {0, 8, 0}, kLong);
    styler();
    publishTextures();
    frame();
    NewPub::toolnum = tools::Knot;
    // Pressed and not released, unlike hold(), so the tool stays on the strand through the frames
    // below.
    press({0.5f, 8, 0});
    frame();
    const Vec2 pose = model(s).p3();
    for (int i = 0; i < 3; ++i) {
        // Pose, length and sound are spoiled before each frame, so finding them restored proves
        // that this frame set them again.
        model(s).setP3({3, -3});
        model(s).hairlength = 0.7f;
        sound->_ChangeHairKnotSmall.reset();
        frame();
        expectNear(model(s).p3(), pose, kTol, "frame " + std::to_string(i));
        EXPECT_FLOAT_EQ(model(s).hairlength, 0.2f);
        EXPECT_NE(sound->_ChangeHairKnotSmall.get(), nullptr);
    }
}

// The list of strands is filled when the styler starts and is not extended later, so switching the
// strand on afterwards does not bring it in.
TEST_F(Styling, AStrandSwitchedOffAtStartIsNeverKnotted) {
    eng::Object& s = strand("s", {0, 8, 0}, kLong);
    s.setActive(false);
    auto& st = styler();
    publishTextures();
    frame();
    EXPECT_TRUE(st.gms.empty());
    s.setActive(true);
    frame();
    // The same point knots a strand in the test above, so distance is not what keeps this one
    // loose.
    hold(tools::Knot, {0.5f, 8, 0});
    EXPECT_EQ(model(s).hairtexture_state, 0);
}
