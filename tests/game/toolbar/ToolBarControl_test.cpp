/*
 * Plays finger input into an opened play scene and checks how the toolbar pages move, which group
 * they settle on and which tool that group brings back. The tests open the scene, mostly page to a
 * group, press, drag and release through the driver, then wait kSettle seconds before checking the
 * resting state. Results are read from the static fields of NewPub and Pub_FindName, from scene
 * objects and from records such as log, groups and backEvents. Those records accumulate, so a test
 * clears them right before the step it wants to observe.
 */
#include <cmath>

#include "PlaySceneTest.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "game/core/SceneNames.h"
#include "game/core/ToolNumbers.h"
#include "game/core/ToolbarLayout.h"
#include "game/toolbar/GroupTool.h"
#include "game/toolbar/SelectTools.h"

namespace {

using ms::test::PlayDriver;

class ToolBarControlTest : public PlaySceneTest {
  protected:
    // Copies pulled out of the toolbar (the booth's props, copied in at start, are not counted).
    static int clones() {
        int n = 0;
        eng::World::current().forEachObject([&](eng::Object& o) {
            // The conditional binds more loosely than &&, so both name checks together decide
            // between adding 1 and adding 0.
            n += o.name().ends_with("(Clone)") && !o.name().starts_with("SpecialsBackgrounds_") ? 1 : 0;
        });
        return n;
    }
    // Counts the tagged strands that carry a mesh collider. Compared with strands() it tells
    // whether the whole mane can be cut; 0 means that no strand can be hit.
    static int strandColliders() {
        int n = 0;
        for (eng::Object* s : eng::Object::findGameObjectsWithTag(tags::hairtag))
            n += s->getComponent<eng::MeshCollider>() ? 1 : 0;
        return n;
    }
    static std::string tagOf(std::string_view name) { return obj(name).tag(); }
};

} // namespace

TEST_F(ToolBarControlTest, ASwipeSettlesOnTheNextGroupAndRestoresItsTool) {
    open();
    // Must be set before the swipe, because arriving at the group is what reads the remembered
    // tool.
    Pub_FindName::ToolNum_2 = tools::Razor; // remembered razor
    swipeOnePage(true);
    EXPECT_EQ(NewPub::toolbar_num, groups::Haircut);
    EXPECT_NEAR(page().position().x, pos(5).position().x, 1e-3f);
    EXPECT_EQ(NewPub::toolnum, tools::Razor);
    // With no strands the next check would compare 0 with 0 and pass without proving anything.
    ASSERT_GT(strands(), 0);
    EXPECT_EQ(strandColliders(), strands()) << "the razor cuts against strand colliders";
    // Here groups is the fixture's vector, while groups:: names the constants, since lookup before
    // :: ignores variables. A single entry shows that the restore ran once for this swipe.
    EXPECT_EQ(groups, std::vector<int>{1});
    EXPECT_FALSE(Pub_FindName::toolBarIsChange);
}

// One drag, given by its starting group and direction. Inside the borders the page keeps the full
// factor of 1, outside them a fifth of it.
struct Follow {
    const char* name;
    int group;
    float way;        // +1 towards the next group, -1 towards the previous one
    float pageFactor; // expected page movement per unit of finger movement
};

// The finger first leads by half a unit (past the border where there is one), then the page movement
// of three more units is measured.
TEST_F(ToolBarControlTest, PagesFollowTheFingerInsideTheBordersAndAFifthOutside) {
    const Follow cases[] = {
        {"inside, towards the next group", 1, 1, 1.0f},
        {"inside, towards the previous group", 1, -1, 1.0f},
        {"beyond the first group", 0, -1, 0.2f},
        {"beyond the last group", 6, 1, 0.2f},
    };
    for (const Follow& c : cases) {
        SCOPED_TRACE(c.name);
        ms::test::resetSession();
        open();
        goToGroup(c.group);
        // towardsNext() carries the sign of a finger movement that leads to the next group, so way
        // = -1 turns the drag round.
        const float finger = c.way * towardsNext();
        d.press(toolbarPoint());
        d.dragBy(PlayDriver::screenDelta({0.5f * finger, 0, 0}), 2);
        // Sampled after the lead, so the stretch before the border does not enter the measurement.
        const float before = page().position().x;
        d.dragBy(PlayDriver::screenDelta({3.0f * finger, 0, 0}), 6);
        // For three units of finger the page moves 3 x follow() inside the borders, but only 3 x
        // 0.2 = 0.6 x follow() beyond the first or last group.
        EXPECT_NEAR(page().position().x - before, 3.0f * finger * follow() * c.pageFactor, 0.02f);
        d.release(d.pointer());
        d.seconds(kSettle);
    }
}

// One swipe with its release offset and the group it must end on. The offset alone differs between
// the rows, so it alone decides between groups 2 and 3.
struct Reach {
    const char* name;
    float releaseExtra; // world units between the last move and the release
    int group;
};

// From group 1 the finger drags 0.8 of a page: the snap looks 12 units ahead (group 2) unless the
// last movement at release was a fling of at least 0.1, which looks 20 units ahead (group 3).
TEST_F(ToolBarControlTest, AFlingReachesTwentyUnitsAheadInsteadOfTwelve) {
    const Reach cases[] = {{"release where the finger stopped", 0.0f, 2},
                           {"release 0.05 further", 0.05f, 2},
                           {"release 0.5 further", 0.5f, 3}};
    for (const Reach& c : cases) {
        SCOPED_TRACE(c.name);
        ms::test::resetSession();
        open();
        goToGroup(groups::Haircut);
        // Dividing by follow() turns the wanted page movement, 0.8 of a step, into the finger
        // movement that causes it.
        swipe(0.8f * pageStep(1) / follow(), 10, c.releaseExtra);
        d.seconds(kSettle);
        EXPECT_EQ(NewPub::toolbar_num, c.group);
        // The resting positions are numbered against the groups: group 2 rests at pos(4) and group
        // 3 at pos(3).
        EXPECT_NEAR(page().position().x, pos(6 - c.group).position().x, 1e-3f);
    }
}

TEST_F(ToolBarControlTest, APullOutOfTheToolbarHappensOncePerPressAndNeverAfterASwipe) {
    open();
    goToGroup(groups::Stickers);
    const eng::Vec2 icon = d.screenOf("E_STICKERSGLITTERS_Flat3pIcon");
    d.press(icon);
    d.dragBy(PlayDriver::screenDelta({0, 3, 0}), 6);
    // Counted while the finger is still down after the whole upward drag, so a pull that repeated
    // during one press would show up as more than one clone.
    EXPECT_EQ(clones(), 1);
    EXPECT_EQ(NewPub::toolnum, tools::Glitter3);
    d.release(d.pointer());
    d.seconds(kSettle);

    // Emptied by hand so that the None expected below speaks for the second press and not for the
    // glitter chosen by the first.
    NewPub::toolnum = tools::None;
    d.press(d.screenOf("E_STICKERSGLITTERS_Flat5pIcon"));
    // The half unit sideways moves the pages first. The upward drag that follows is the same one
    // that pulled a sticker out above, so only the swipe explains a different result.
    d.dragBy(PlayDriver::screenDelta({0.5f, 0, 0}), 2);
    d.dragBy(PlayDriver::screenDelta({0, 3, 0}), 6);
    // The first sticker, let go away from the pony, falls away meanwhile: look for a second one.
    EXPECT_EQ(eng::Object::find("E_STICKERSGLITTERS_Flat5p(Clone)"), nullptr)
        << "a press that moved the pages cannot become a pull";
    EXPECT_EQ(NewPub::toolnum, tools::None);
    d.release(d.pointer());
    d.seconds(kSettle);
}

// One short press on a glitter icon. It chooses the tool only if it is both brief and nearly
// still.
struct QuickTap {
    const char* name;
    float hold;
    float slideX; // world units the finger slides before it lifts
    bool chooses;
};

TEST_F(ToolBarControlTest, AQuickTapOnAGlitterChoosesItWithoutASticker) {
    // The accepted and refused rows enclose the limits: a hold of 0.3 s passes and 0.6 s fails, a
    // slide of 0.4 units passes and 0.6 fails. Each refused row breaks just one of the two.
    const QuickTap cases[] = {{"0.3 s in place", 0.3f, 0, true},
                              {"0.3 s sliding 0.4", 0.3f, 0.4f, true},
                              {"0.6 s in place", 0.6f, 0, false},
                              {"0.3 s sliding 0.6", 0.3f, 0.6f, false}};
    for (const QuickTap& c : cases) {
        SCOPED_TRACE(c.name);
        ms::test::resetSession();
        open();
        goToGroup(groups::Stickers);
        // Paging to the stickers may have logged messages already; clearing here ties the colour
        // message below to the tap.
        log.clear();
        d.press(d.screenOf("E_STICKERSGLITTERS_Flat4pIcon"));
        d.seconds(c.hold);
        if (c.slideX != 0)
            d.dragBy(PlayDriver::screenDelta({c.slideX, 0, 0}), 2);
        d.release(d.pointer());
        d.seconds(0.3f);
        EXPECT_EQ(NewPub::toolnum, c.chooses ? tools::Glitter4 : tools::None);
        EXPECT_EQ(log.contains("SendMessageToColor 8"), c.chooses);
        // Holds for the accepted taps too: choosing a glitter this way must not pull a copy out.
        EXPECT_EQ(clones(), 0);
        d.seconds(kSettle);
    }
}

TEST_F(ToolBarControlTest, SnappingBackOntoTheSameGroupDoesNotRestoreItsToolAgain) {
    open();
    goToGroup(groups::Haircut);
    // Drops the entry made by arriving here, so an empty list later means that no further restore
    // took place.
    groups.clear();
    // A restore of this group would replace the hose, as the Comb at the end of the test shows, so
    // a hose that survives proves that none ran.
    NewPub::toolnum = tools::ShowerHose; // the shower hose is held
    swipe(-0.25f * towardsNext());       // a nudge: the snap looks 12 units ahead and stays
    d.seconds(kSettle);
    EXPECT_EQ(NewPub::toolbar_num, groups::Haircut);
    EXPECT_EQ(NewPub::toolnum, tools::ShowerHose);
    EXPECT_TRUE(groups.empty());

    goToGroup(groups::Hairstyle);
    goToGroup(groups::Haircut);
    EXPECT_EQ(NewPub::toolnum, tools::Comb) << "arriving from another group restores";
    EXPECT_EQ(groups, (std::vector<int>{2, 1}));
}

TEST_F(ToolBarControlTest, CrossingBetweenAccessoriesAndThePhotoBoothOpensAndClosesIt) {
    openFadedIn();
    goToGroup(groups::Accessories);
    EXPECT_EQ(NewPub::toolnum, tools::Saddle);
    d.seconds(0.3f);
    EXPECT_GT(obj(names::CameraButton).localScale().x, 1.01f) << "the camera button pulses on the accessories page";
    // The lists checked below start here and grow: "camera" after entering the booth, then
    // "camera", "back" after leaving it.
    backEvents.clear();

    swipeOnePage(true);
    EXPECT_EQ(NewPub::toolbar_num, groups::PhotoBooth);
    EXPECT_EQ(NewPub::toolnum, tools::PhotoBooth);
    EXPECT_EQ(backEvents, std::vector<std::string>{"camera"}) << "EnterPhoto";
    EXPECT_FALSE(obj(names::CameraButton).activeSelf());

    swipeOnePage(false);
    EXPECT_EQ(NewPub::toolbar_num, groups::Accessories);
    EXPECT_EQ(NewPub::toolnum, tools::Saddle);
    EXPECT_EQ(backEvents, (std::vector<std::string>{"camera", "back"})) << "ExitPhoto";
    EXPECT_TRUE(obj(names::CameraButton).activeSelf()) << "ShowCamHomeBt";
    EXPECT_TRUE(obj(names::HoneButton).activeSelf());

    goToGroup(groups::Stickers);
    EXPECT_FLOAT_EQ(obj(names::CameraButton).localScale().x, 1.0f) << "the pulse stops on other pages";
}

TEST_F(ToolBarControlTest, TheFilterCameraStandsInAsMainCameraWhileAPageSettles) {
    open();
    // There is no wait after this swipe, so the next three checks see the page while it is still
    // on its way.
    swipe(0.5f * pageStep(0) / follow());
    EXPECT_EQ(tagOf(names::MainCamera), eng::Object::kUntagged);
    EXPECT_EQ(tagOf(names::Camera_Filter), eng::Camera::kMainTag);
    EXPECT_TRUE(Pub_FindName::toolBarIsChange);
    d.seconds(kSettle);
    EXPECT_EQ(tagOf(names::MainCamera), eng::Camera::kMainTag);
    EXPECT_EQ(tagOf(names::Camera_Filter), eng::Object::kUntagged);
    EXPECT_FALSE(Pub_FindName::toolBarIsChange);

    swipe(0.25f * towardsNext());
    EXPECT_EQ(tagOf(names::MainCamera), eng::Camera::kMainTag) << "snapping back to the same group keeps the cameras";
    EXPECT_FALSE(Pub_FindName::toolBarIsChange);
    d.seconds(kSettle);
}

// The dot's local x is page root x x kDotSlope + kDotOffset; the scene hangs it so that this puts it on
// the page dot of the group on screen.
TEST_F(ToolBarControlTest, TheWhiteDotFollowsThePageRootOntoThePageDotOfTheGroup) {
    open();
    eng::Object& dot = obj("WhiteDot");
    // Checks the formula only. Wrong layout constants would still satisfy it, which is why
    // expectOnPageDot compares the world positions of the two dots as well.
    auto expectDot = [&] {
        EXPECT_NEAR(dot.localPosition().x,
                    page().localPosition().x * toolbarlayout::kDotSlope + toolbarlayout::kDotOffset, 1e-3f);
    };
    auto expectOnPageDot = [&](int g) {
        EXPECT_NEAR(dot.position().x, obj("PageDot" + std::to_string(g)).position().x, 1e-3f) << "group " << g;
    };
    expectDot();
    expectOnPageDot(0);
    EXPECT_FLOAT_EQ(dot.localScale().x, 1.3f);
    d.press(toolbarPoint());
    d.dragBy(PlayDriver::screenDelta({7.0f * towardsNext(), 0, 0}), 5);
    // Gives the dot an update after the last page movement before the two are compared, with the
    // finger still down.
    d.frames(1);
    expectDot();
    d.release(d.pointer());
    d.seconds(kSettle);
    d.frames(1);
    expectDot();
    EXPECT_EQ(NewPub::toolbar_num, groups::Haircut);
    expectOnPageDot(1);
    goToGroup(groups::PhotoBooth);
    d.frames(1);
    expectOnPageDot(6);
}

// One restore and its outcome. The remembered number is used only for the first four groups, and a
// swatchSlot of 0 means that the swatch strip stays hidden.
struct Restore {
    int group;
    int remembered;
    int toolnum;
    bool strandColliders;
    int swatchSlot;
};

TEST_F(ToolBarControlTest, ReenteringAGroupRestoresItsRememberedTool) {
    // A remembered tool that belongs to another group counts as none: Clean with Comb gives
    // Shampoo, and Haircut with Shampoo gives Comb. Only the scissors and the razor put colliders
    // on the strands.
    const Restore cases[] = {
        {groups::Clean, tools::Sponge, tools::Sponge, false, 0},
        {groups::Clean, tools::Brush, tools::Brush, false, 0},
        {groups::Clean, tools::HairDryer, tools::HairDryer, false, 0},
        {groups::Clean, tools::None, tools::Shampoo, false, 0},
        {groups::Clean, tools::Comb, tools::Shampoo, false, 0},
        {groups::Haircut, tools::Scissors, tools::Scissors, true, 0},
        {groups::Haircut, tools::Razor, tools::Razor, true, 0},
        {groups::Haircut, tools::HairGrower, tools::HairGrower, false, 0},
        {groups::Haircut, tools::None, tools::Comb, false, 0},
        {groups::Haircut, tools::Shampoo, tools::Comb, false, 0},
        {groups::Hairstyle, tools::StraightIron, tools::StraightIron, false, 0},
        {groups::Hairstyle, tools::Plait, tools::Plait, false, 0},
        {groups::Hairstyle, tools::Knot, tools::Knot, false, 0},
        {groups::Hairstyle, tools::None, tools::WaveIron, false, 0},
        {groups::ColourLab, tools::HairSpray, tools::HairSpray, false, 2},
        {groups::ColourLab, tools::BodySpray, tools::BodySpray, false, 1},
        {groups::ColourLab, tools::None, tools::BodySpray, false, 1},
        {groups::Stickers, tools::None, tools::None, false, 0},
        {groups::Accessories, tools::None, tools::Saddle, false, 0},
        {groups::PhotoBooth, tools::None, tools::PhotoBooth, false, 0},
    };
    // Indexed by group number, so group 1 (Haircut) uses ToolNum_2. The order of the entries must
    // match the order of the groups.
    int* fields[] = {&Pub_FindName::ToolNum_1, &Pub_FindName::ToolNum_2, &Pub_FindName::ToolNum_3,
                     &Pub_FindName::ToolNum_4};
    open();
    ASSERT_GT(strands(), 0);
    SelectTools* select = obj(names::Toolbar).getComponent<SelectTools>();
    for (const Restore& c : cases) {
        SCOPED_TRACE("group " + std::to_string(c.group) + " remembering " + std::to_string(c.remembered));
        // The scene is opened once for all rows, so strands and swatch strip are reset by hand;
        // otherwise a row could pass or fail on what the row before it left behind.
        select->RemoveMesh();
        obj(names::SwatchStrip).setActive(false);
        d.frames(1);
        log.clear();
        // The groups after ColourLab have no field, and indexing with them would run past the end
        // of the array.
        if (c.group <= groups::ColourLab)
            *fields[c.group] = c.remembered;
        // Called directly, without a swipe, so the rows test the choice of tool apart from any
        // page movement.
        grouptool::restore(c.group, select);
        d.seconds(0.3f);
        EXPECT_EQ(NewPub::toolnum, c.toolnum);
        EXPECT_EQ(strandColliders(), c.strandColliders ? strands() : 0);
        EXPECT_EQ(obj(names::SwatchStrip).activeSelf(), c.swatchSlot != 0);
        if (c.swatchSlot != 0) {
            EXPECT_TRUE(log.contains("SendMessageToColor " + std::to_string(c.swatchSlot)));
        }
    }
}
