/*
 * Checks how tools are picked from the toolbar of the play scene. In the first four groups a tap
 * selects: the number goes into NewPub::toolnum and the group's Pub_FindName field, and marker,
 * icon, collider and hair strands change to match. Sticker and accessory icons are pulled instead,
 * which makes a "(Clone)" object and hides the icon for the time being. Most table tests keep one
 * scene open from row to row, so the order of their rows is part of the test.
 */
#include <cmath>

#include "PlaySceneTest.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Renderer.h"
#include "game/core/SceneNames.h"
#include "game/core/ToolNumbers.h"

namespace {

using ms::test::PlayDriver;

class SelectToolsTest : public PlaySceneTest {
  protected:
    // The renderer alone decides whether a marker counts as shown. Its height is a separate check
    // through markerY: the markers of the current group that are not chosen must lie at -1.
    static bool markerShown(int i) {
        eng::Object& m = obj("SelectionMarker" + std::to_string(i));
        return m.getComponent<eng::Renderer>()->enabled();
    }
    static float markerY(int i) { return obj("SelectionMarker" + std::to_string(i)).localPosition().y; }
    // Compared with either strands() or 0, so a mane where some strands have colliders and others
    // do not fails both ways.
    int strandColliders() {
        int n = 0;
        for (eng::Object* s : eng::Object::findGameObjectsWithTag(tags::hairtag))
            n += s->getComponent<eng::MeshCollider>() ? 1 : 0;
        return n;
    }
    // The whole name must match, so clones of E_STICKERSGLITTERS_Flat2p are not mixed up with
    // clones of an object whose name goes on with "Icon".
    static int clones(const std::string& name) {
        int n = 0;
        eng::World::current().forEachObject([&](eng::Object& o) { n += o.name() == name + "(Clone)" ? 1 : 0; });
        return n;
    }
};

// One tap and what it must leave behind. As the icon rises its collider's centre sinks within it,
// for the sponge 1.9 up and -0.9 down. A swatchSlot of 0 stands for a tool without a colour, for
// which the strip is not checked.
struct Pick {
    const char* icon;
    int group;
    int toolnum;
    int marker;
    float markerY;
    bool strandColliders;
    float raisedY;
    float colliderY;
    float scale;
    int swatchSlot;
};

// Group 0 maps to ToolNum_1 and group 3 to ToolNum_4. There is no range check, so a group from 4
// on would read past the array.
int* remembered(int group) {
    int* fields[] = {&Pub_FindName::ToolNum_1, &Pub_FindName::ToolNum_2, &Pub_FindName::ToolNum_3,
                     &Pub_FindName::ToolNum_4};
    return fields[group];
}

} // namespace

TEST_F(SelectToolsTest, SceneStartsWithShampooAndEachGroupsFirstToolRaised) {
    open();
    EXPECT_FALSE(log.contains("attachPlayCore: scene has no")) << "every object the toolbar needs is in the scene";
    d.seconds(0.6f);
    EXPECT_EQ(NewPub::toolnum, tools::Shampoo);
    EXPECT_EQ(Pub_FindName::ToolNum_1, tools::Shampoo);
    EXPECT_EQ(Pub_FindName::ToolNum_2, tools::Comb);
    EXPECT_EQ(Pub_FindName::ToolNum_3, tools::WaveIron);
    EXPECT_EQ(Pub_FindName::ToolNum_4, tools::BodySpray);
    // The four shown markers belong to the four tools remembered above: 1 for shampoo, 4 for the
    // comb, 8 for the wave iron and 12 for the body spray.
    for (int i = 0; i < 14; ++i) {
        const bool shown = i == 1 || i == 4 || i == 8 || i == 12;
        EXPECT_EQ(markerShown(i), shown) << "marker " << i;
        if (shown) {
            EXPECT_FLOAT_EQ(markerY(i), 0.5f) << "marker " << i;
        }
    }
    struct Start {
        const char* icon;
        float y, colliderY, scale;
    };
    for (const Start& s :
         {Start{"A_CLEAN_ShampooIcon", 2.1f, -1, 1.3f}, Start{"B_HAIRCUT_CombIcon", 2.1f, -1, 1.3f},
          Start{"C_HAIRSTYLE_WaveIronIcon", 1.5f, -0.6f, 1.3f}, Start{"D3_COLOURLAB_SprayBodyIcon", 2.1f, -1, 1.2f}}) {
        eng::Object& icon = obj(s.icon);
        EXPECT_NEAR(icon.localPosition().y, s.y, 1e-4f) << s.icon;
        EXPECT_NEAR(icon.localScale().x, s.scale, 1e-3f) << s.icon;
        EXPECT_FLOAT_EQ(icon.getComponent<eng::BoxCollider>()->center().y, s.colliderY) << s.icon;
        // Needs a signed angle: a lean of 2 degrees the other way has to read as -2, since 358
        // would fail the check.
        EXPECT_LE(std::abs(icon.localEulerAngles().z), 3.0f + 1e-3f) << s.icon << " wiggles within 3 degrees";
    }
}

// The catalogue, picked in toolbar order: each tap sets the tool, remembers it for its group, raises
// and grows its icon over its collider, shows its marker and decides the strand colliders.
TEST_F(SelectToolsTest, EveryIconOfGroupsZeroToThreeSelectsItsTool) {
    // The tool a group starts with stands last in its rows (shampoo, comb, wave iron, body spray),
    // so every tap really changes the tool. The groups rise, so one swipe at most lies between two
    // rows.
    const Pick picks[] = {
        {"A_CLEAN_SpongeIcon", 0, 11, 0, 0.5f, false, 1.9f, -0.9f, 1.3f, 0},
        {"A_CLEAN_BrushIcon", 0, 13, 2, 0.5f, false, 1.9f, -0.9f, 1.3f, 0},
        {"A_CLEAN_HairDryerIcon", 0, 14, 3, 0.5f, false, 1.9f, -0.9f, 1.3f, 0},
        {"A_CLEAN_ShampooIcon", 0, 12, 1, 0.5f, false, 2.1f, -1.0f, 1.3f, 0},
        {"B_HAIRCUT_ScissorsIcon", 1, 22, 5, 0.5f, true, 1.9f, -0.9f, 1.3f, 0},
        {"B_HAIRCUT_RazorIcon", 1, 23, 6, 0.5f, true, 2.1f, -1.0f, 1.3f, 0},
        {"B_HAIRCUT_GGIcon", 1, 24, 7, 0.5f, false, 2.5f, -1.3f, 1.3f, 0},
        {"B_HAIRCUT_CombIcon", 1, 21, 4, 0.5f, false, 2.1f, -1.0f, 1.3f, 0},
        {"C_HAIRSTYLE_StaraightIronIcon", 2, 32, 9, 0.8f, false, 1.9f, -0.8f, 1.3f, 0},
        {"C_HAIRSTYLE_PlaitIcon", 2, 33, 10, 0.5f, false, 1.9f, -0.8f, 1.3f, 0},
        {"C_HAIRSTYLE_KnotIcon", 2, 34, 11, 0.5f, false, 1.9f, -0.8f, 1.3f, 0},
        {"C_HAIRSTYLE_WaveIronIcon", 2, 31, 8, 0.5f, false, 1.5f, -0.6f, 1.3f, 0},
        {"D1_COLOURLAB_SprayBodyIconhair", 3, 41, 13, 0.5f, false, 2.1f, -1.0f, 1.2f, 2},
        {"D3_COLOURLAB_SprayBodyIcon", 3, 43, 12, 0.5f, false, 2.1f, -1.0f, 1.2f, 1},
    };
    open();
    ASSERT_GT(strands(), 0);
    // Markers are numbered through the groups: 0 to 3, 4 to 7, 8 to 11, then 12 and 13. Just the
    // current group's range is checked, because the other groups keep their own marker up.
    const int firstMarker[] = {0, 4, 8, 12};
    const int markerCount[] = {4, 4, 4, 2};
    for (const Pick& p : picks) {
        SCOPED_TRACE(p.icon);
        goToGroup(p.group);
        // Cleared after the paging, so that a colour message found below comes from this tap and
        // not from an earlier row or from arriving on the page.
        log.clear();
        d.tap(p.icon);
        // Gives the icon time to finish rising and growing, and the icon picked before it time to
        // sink.
        d.seconds(0.6f);
        EXPECT_EQ(NewPub::toolnum, p.toolnum);
        EXPECT_EQ(*remembered(p.group), p.toolnum);
        // Scissors and razor are the two rows that need colliders on the strands; switching to
        // another tool must remove them all again.
        EXPECT_EQ(strandColliders(), p.strandColliders ? strands() : 0);
        for (int i = firstMarker[p.group]; i < firstMarker[p.group] + markerCount[p.group]; ++i) {
            EXPECT_EQ(markerShown(i), i == p.marker) << "marker " << i;
            EXPECT_NEAR(markerY(i), i == p.marker ? p.markerY : -1.0f, 1e-4f) << "marker " << i;
        }
        eng::Object& icon = obj(p.icon);
        EXPECT_NEAR(icon.localPosition().y, p.raisedY, 1e-4f);
        EXPECT_NEAR(icon.localScale().x, p.scale, 0.02f);
        EXPECT_FLOAT_EQ(icon.getComponent<eng::BoxCollider>()->center().y, p.colliderY);
        if (p.swatchSlot != 0) {
            EXPECT_TRUE(obj(names::SwatchStrip).activeSelf());
            EXPECT_TRUE(log.contains("SendMessageToColor " + std::to_string(p.swatchSlot)));
        }
    }
    // The other icons of the last group shrank and sank.
    EXPECT_NEAR(obj("D1_COLOURLAB_SprayBodyIconhair").localScale().x, 0.8f, 0.02f);
    // Hair spray was picked one row before body spray, so by now it must have come down from 2.1
    // to 1.15.
    EXPECT_NEAR(obj("D1_COLOURLAB_SprayBodyIconhair").localPosition().y, 1.15f, 1e-4f);
}

struct Slip {
    const char* name;
    float way; // sideways: +1 towards the next group, -1 towards the previous one
    float dy;  // world units the finger moves up on the icon before it lifts
    int toolnum;
    int group;
};

// A press on the sponge: lifted close by it picks the sponge; otherwise the shampoo stays the clean
// group's tool, and a sideways drag is a swipe (the pages spring back before the first group, or move
// on to the haircut group, whose comb is restored).
TEST_F(SelectToolsTest, APressThatEndsAwayFromWhereItStartedSelectsNothing) {
    // The first two rows enclose the distance at which a press stops being a pick: 0.4 units still
    // selects the sponge, 0.6 no longer does.
    const Slip slips[] = {
        {"lifted 0.4 above the press", 0, 0.4f, tools::Sponge, groups::Clean},
        {"lifted 0.6 above the press", 0, 0.6f, tools::Shampoo, groups::Clean},
        {"dragged a unit towards the previous group", -1, 0, tools::Shampoo, groups::Clean},
        {"dragged a unit towards the next group", 1, 0, tools::Comb, groups::Haircut},
    };
    for (const Slip& s : slips) {
        SCOPED_TRACE(s.name);
        // Each row needs the clean group with shampoo in hand, and the row before may have left
        // another tool or page, so the session and the scene start afresh.
        ms::test::resetSession();
        open();
        d.seconds(0.6f);
        d.press(d.screenOf("A_CLEAN_SpongeIcon"));
        // towardsNext() turns the row's direction into one along world x, so the table holds
        // whichever way the pages run.
        d.dragBy(PlayDriver::screenDelta({s.way * towardsNext(), s.dy, 0}), 4);
        d.release(d.pointer());
        d.seconds(kSettle);
        EXPECT_EQ(NewPub::toolnum, s.toolnum);
        EXPECT_EQ(NewPub::toolbar_num, s.group);
        // Swiping on to the haircut group makes the comb current, but the clean group must still
        // remember shampoo.
        EXPECT_EQ(Pub_FindName::ToolNum_1, s.toolnum == tools::Sponge ? tools::Sponge : tools::Shampoo);
        EXPECT_EQ(markerShown(0), s.toolnum == tools::Sponge) << "the sponge's marker";
    }
}

TEST_F(SelectToolsTest, GlitterPullMakesOneColouredStickerAndTheIconComesBackOnRelease) {
    open();
    goToGroup(groups::Stickers);
    EXPECT_TRUE(eng::Input::multiTouchEnabled()) << "pinching stickers on the glitter page";
    // Set before the press, because the sticker takes its tint from this field when it is pulled
    // out.
    NewPub::select_color_e2 = {0.2f, 0.4f, 0.6f, 1};
    d.press(d.screenOf("E_STICKERSGLITTERS_Flat2pIcon"));
    d.dragBy(PlayDriver::screenDelta({0, 2, 0}), 6);
    EXPECT_EQ(NewPub::toolnum, tools::Glitter2);
    // The finger moves in six steps, so a pull that fired on each of them would leave several
    // clones.
    EXPECT_EQ(clones("E_STICKERSGLITTERS_Flat2p"), 1) << "one pull per press";
    EXPECT_FALSE(obj("E_STICKERSGLITTERS_Flat2pIcon").activeSelf());
    EXPECT_FALSE(paging().canControlToolBar);
    eng::Object* sticker = eng::Object::find("E_STICKERSGLITTERS_Flat2p(Clone)");
    ASSERT_NE(sticker, nullptr);
    EXPECT_EQ(sticker->getComponent<eng::Renderer>()->tint(), NewPub::select_color_e2);
    d.release(d.pointer());
    d.seconds(0.3f);
    EXPECT_TRUE(obj("E_STICKERSGLITTERS_Flat2pIcon").activeSelf());
    EXPECT_TRUE(paging().canControlToolBar);
    EXPECT_TRUE(log.contains("SendMessageToColor 6"));
    EXPECT_EQ(NewPub::toolbar_num, groups::Stickers) << "a pull does not move the pages";
    // Leaving the stickers page must also switch multi-touch off again.
    goToGroup(groups::ColourLab);
    EXPECT_FALSE(eng::Input::multiTouchEnabled());
}

TEST_F(SelectToolsTest, RosettePullsShowTheNextIconAndWrapAfterTheLast) {
    open();
    goToGroup(groups::Accessories);
    // Listed in the order in which the stack shows them, which goes from F5 straight to F7.
    const std::vector<std::string> names = {"F1_BigRibbonIcon", "F2_PaqueretteIcon",  "F3_TournesolIcon",
                                            "F4_ViolettesIcon", "F5_SmallRibbonIcon", "F7_AwardGreenIcon",
                                            "F8_AwardBlueIcon", "F9_AwardRedIcon"};
    // Each round depends on the one before having brought up its icon, so a wrong one ends the
    // test. After the last, index 7, the remainder leads back to names[0].
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        ASSERT_TRUE(obj(names[i]).activeSelf());
        d.press(d.screenOf(names[i]));
        d.dragBy(PlayDriver::screenDelta({0, 2, 0}), 4);
        EXPECT_EQ(NewPub::toolnum, tools::Rosette);
        EXPECT_FALSE(obj(names[i]).activeSelf());
        // Counted by this icon's own name, so clones left over from earlier rounds do not disturb
        // the count.
        EXPECT_EQ(clones(names[i]), 1);
        d.release(d.pointer());
        d.frames(2);
        EXPECT_TRUE(obj(names[(i + 1) % names.size()]).activeSelf());
    }
}
