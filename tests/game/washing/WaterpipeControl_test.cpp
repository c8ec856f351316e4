/*
 * Plays pointer input into a small hand-built hose and checks where it hangs, who may take it, how
 * far it stretches, how much it sprays and which tool is in hand afterwards. A press on the grab
 * collider sets controlp3 and swaps NewPub::toolnum to the hose, held frames spray copies of the
 * templates, and letting go or reaching the toolbar hands back a tool chosen from
 * Pub_FindName::ToolNum_1. Those values are static, so the order in which a test sets them before
 * pressing matters. The last two tests check the angle arithmetic of dropAngles.
 */
#include "game/washing/WaterpipeControl.h"

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "game/core/Layers.h"
#include "game/core/ToolNumbers.h"
#include "game/washing/Waterpipe.h"
#include "game/washing/Waterpipe_LookA.h"
#include "tests/game/washing/WashScene.h"

namespace {

// Builds root, two cubes, nozzle and grab collider by hand, with the collider parented to the
// nozzle so that it travels with the end of the hose. The fixture owns the four drop templates
// itself.
class WaterpipeTest : public washtest::WashScene {
  protected:
    void SetUp() override {
        WashScene::SetUp();
        WaterpipeControl::is14 = false;
        for (int k = 0; k < 4; ++k)
            drops.push_back(std::make_unique<eng::Object>("water" + std::to_string(k + 1)));

        hose = &world.createObject("Waterpipe");
        hose->setPosition({12, 18.8f, -3});
        pipe = &hose->addComponent<Waterpipe>();
        eng::Object& c0 = world.createObject("cube0", hose);
        eng::Object& c1 = world.createObject("cube1", hose);
        pipe->cubes = {&c0, &c1};
        nozzle = &world.createObject("nozzle", &c1);
        nozzle->addComponent<Waterpipe_LookA>().tar = &c0;
        grab = &world.createObject("waterpipe", nozzle);
        grab->setLayer(layers::Water);
        grab->addComponent<eng::BoxCollider>(eng::Vec3{0, 0, 0}, eng::Vec3{1.5f, 2.0f, 0.2f});
        control = &hose->addComponent<WaterpipeControl>();
        control->waterlayer = layers::mask(layers::Water);
        control->target = nozzle;
        for (int s = 0; s < 7; ++s) {
            eng::Object& p = world.createObject("waterposition" + std::to_string(s), nozzle);
            // Spawn points run from x -0.3 to 0.3 in steps of 0.1, all 0.9 below the nozzle's
            // origin.
            p.setLocalPosition({-0.3f + 0.1f * static_cast<float>(s), -0.9f, 0});
            control->waterposition[static_cast<std::size_t>(s)] = &p;
        }
        for (std::size_t k = 0; k < 4; ++k)
            control->waterprefab[k] = drops[k].get();
        // The page has to be the cleaning page before the second below runs, or the hose would
        // stay up at 18.8.
        NewPub::toolbar_num = groups::Clean;
        NewPub::toolnum = tools::Shampoo;
        seconds(1.0f); // the hose drops in
    }
    eng::Vec2 grabPoint() const { return {grab->position().x, grab->position().y}; }
    int dropsInScene() {
        int n = 0;
        for (int k = 1; k <= 4; ++k)
            n += countNamed("water" + std::to_string(k) + "(Clone)");
        return n;
    }
    // Drops made since the last call.
    int newDrops() {
        // Compares the number of drops present now with the last call, so drops leaving in between
        // would lower the result. The templates are bare objects without WaterShow, so their
        // copies do not time out by themselves.
        const int now = dropsInScene();
        const int made = now - seen;
        seen = now;
        return made;
    }

    std::vector<std::unique_ptr<eng::Object>> drops;
    eng::Object* hose = nullptr;
    eng::Object* nozzle = nullptr;
    eng::Object* grab = nullptr;
    Waterpipe* pipe = nullptr;
    WaterpipeControl* control = nullptr;
    int seen = 0;
};

TEST_F(WaterpipeTest, HoseHangsInOnTheCleaningPageAndRisesOnOthersAndInTheBooth) {
    EXPECT_NEAR(hose->position().y, 16.2f, 0.01f);
    NewPub::toolbar_num = groups::Hairstyle;
    seconds(0.5f);
    EXPECT_NEAR(hose->position().y, 18.8f, 0.01f);
    NewPub::toolbar_num = groups::Clean;
    seconds(1.0f);
    EXPECT_NEAR(hose->position().y, 16.2f, 0.01f);
    // The page is still the cleaning page here, so holding the photo booth tool is enough on its
    // own to send the hose up.
    NewPub::toolnum = tools::PhotoBooth;
    seconds(0.5f);
    EXPECT_NEAR(hose->position().y, 18.8f, 0.01f);
}

TEST_F(WaterpipeTest, OnlyAPressOnTheGrabColliderTakesTheHose) {
    // The collider is 1.5 by 2, so no point of it is more than 1.25 from its centre in the picture
    // plane, and a press 3 units away misses however the nozzle is turned.
    press(grabPoint() + eng::Vec2{3, 0});
    frame();
    EXPECT_FALSE(control->controlp3);
    EXPECT_EQ(NewPub::toolnum, tools::Shampoo);
    EXPECT_EQ(newDrops(), 0);
    // Ends the first press, so that the next one counts as a new press.
    release(grabPoint() + eng::Vec2{3, 0});
    frame();

    NewPub::toolnum = tools::HairDryer;
    press(grabPoint());
    frame();
    EXPECT_TRUE(control->controlp3);
    EXPECT_EQ(NewPub::toolnum, tools::ShowerHose);
    EXPECT_EQ(control->temptoolnum, tools::HairDryer);
    EXPECT_TRUE(WaterpipeControl::is14);
}

TEST_F(WaterpipeTest, DraggingFarKeepsTheEndWithinReachOfTheRoot) {
    const eng::Vec2 start = grabPoint();
    press(start);
    frame();
    for (int i = 1; i <= 20; ++i) {
        moveTo(start + eng::Vec2{-1.0f * static_cast<float>(i), 0});
        frame();
    }
    const eng::Vec2 p3 = pipe->p3();
    // The drag asks for 20 units to the left, but the end stops at 10.35 from the root, keeping
    // the direction and giving up the length.
    EXPECT_NEAR(p3.length(), 10.35f, 1e-3f);
    EXPECT_LT(p3.x, -9.0f) << "the end went the way it was dragged";
}

TEST_F(WaterpipeTest, EveryHeldFrameSpraysTwoDropsAndAThirdEverySixHundredths) {
    press(grabPoint());
    frame();
    EXPECT_EQ(newDrops(), 2);
    frame(11);
    // 12 frames of 1/60 s: 24 drops, and the timer passes 0.06 s at frames 4, 8 and 12.
    EXPECT_EQ(newDrops(), 25);
}

TEST_F(WaterpipeTest, ReachingTheToolbarPutsTheHoseBackAfterOneLastSprayWithoutDrag) {
    Pub_FindName::ToolNum_1 = tools::Brush;
    press(grabPoint());
    frame();
    // Discards the count of the first held frame, so that the next call reports the last spray
    // alone.
    newDrops();
    moveTo({grabPoint().x - 2, 2.0f});
    frame();
    // The pointer is still down here. Moving it to the toolbar's height is what ends the hold.
    EXPECT_FALSE(control->controlp3);
    EXPECT_EQ(control->x, 0.0f);
    EXPECT_EQ(control->y, 0.0f);
    EXPECT_EQ(newDrops(), 2);
    EXPECT_EQ(NewPub::toolnum, tools::Brush);
    frame(3);
    EXPECT_EQ(newDrops(), 0);
    seconds(1.0f);
    EXPECT_NEAR(pipe->p3xsl, 0.0f, 0.02f);
    EXPECT_NEAR(pipe->p3ysl, -4.5f, 0.02f);
}

TEST_F(WaterpipeTest, LettingGoRestoresTheCleaningPagesRememberedTool) {
    struct Case {
        int remembered;
        int after;
    };
    // Four remembered tools come back as they were. Anything else, here None and Scissors, falls
    // back to the shampoo.
    const Case cases[] = {{tools::Sponge, tools::Sponge},       {tools::Brush, tools::Brush},
                          {tools::HairDryer, tools::HairDryer}, {tools::Shampoo, tools::Shampoo},
                          {tools::None, tools::Shampoo},        {tools::Scissors, tools::Shampoo}};
    for (const Case& c : cases) {
        Pub_FindName::ToolNum_1 = c.remembered;
        // BodySpray is in no row's result, so a pass shows that the tool comes from ToolNum_1 and
        // not from what was held before the press.
        NewPub::toolnum = tools::BodySpray; // whatever was in hand
        seconds(1.0f);
        press(grabPoint());
        frame();
        ASSERT_EQ(NewPub::toolnum, tools::ShowerHose);
        release(grabPoint());
        frame();
        EXPECT_EQ(NewPub::toolnum, c.after) << "remembered " << c.remembered;
        EXPECT_FALSE(control->controlp3);
    }
}

TEST_F(WaterpipeTest, DropAnglesFanOutAroundTheNozzle) {
    const float fan[7] = {-14, -12, -10, 0, 8, 10, 12};
    for (int s = 0; s < 7; ++s) {
        // The x angle is kept, y gains a half turn, and z is negated before the fan is added.
        // Spawn point 0 gives -30 - 14 = -44 and spawn point 6 gives -30 + 12 = -18.
        const eng::Vec3 a = WaterpipeControl::dropAngles({5, 20, 30}, s);
        EXPECT_FLOAT_EQ(a.x, 5);
        EXPECT_FLOAT_EQ(a.y, 200);
        EXPECT_FLOAT_EQ(a.z, -30 + fan[s]) << "spawn point " << s;
    }
}

TEST_F(WaterpipeTest, DropsLeaveAlongTheNozzleInThePicturePlane) {
    // A nozzle turned so that its spray side faces right.
    nozzle->setEulerAngles({0, 0, 90});
    for (int s : {0, 3, 6}) {
        const eng::Quat q = eng::Quat::euler(WaterpipeControl::dropAngles(nozzle->eulerAngles(), s));
        const eng::Vec3 heading = q * eng::Vec3{0, -1, 0};
        const float fan = s == 0 ? 14.0f : s == 3 ? 0.0f : -12.0f;
        // The half turn about y mirrors the negated z back. For spawn point 0 the angles are (0,
        // 180, -104), which sends the drop 104 degrees round from straight down: mostly right and
        // slightly up, about (0.97, 0.24).
        const float expected = (90.0f + fan) * 3.14159265f / 180.0f;
        EXPECT_NEAR(heading.z, 0.0f, 1e-4f) << s;
        EXPECT_NEAR(heading.x, std::sin(expected), 1e-3f) << s;
        EXPECT_NEAR(heading.y, -std::cos(expected), 1e-3f) << s;
    }
}

} // namespace
