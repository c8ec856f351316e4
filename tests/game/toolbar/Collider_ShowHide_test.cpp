/*
 * Checks which of the pony's six collider groups are on for a given tool and toolbar page. One
 * table of expected rows is used twice: against the static rule wanted() without a scene, and in
 * an open scene, where the component applies the rule once a 2 s delay is over and has one frame
 * to follow each change. The last test covers a collider that was switched off by something else
 * and must not come back with its group.
 */
#include "PlaySceneTest.h"
#include "engine/physics/Collider.h"
#include "game/core/ToolNumbers.h"
#include "game/toolbar/Collider_ShowHide.h"

namespace {

using ms::test::PlayDriver;
using Switches = Collider_ShowHide::Switches;

class ColliderShowHideTest : public PlaySceneTest {
  protected:
    static Collider_ShowHide& switcher() { return *obj(names::ActionScripts).getComponent<Collider_ShowHide>(); }
    // Whether every collider of the group's objects is on (false when any is off).
    static bool on(const std::vector<eng::Handle<eng::Object>>& group) {
        for (const auto& h : group)
            for (eng::Collider* c : h->getComponents<eng::Collider>())
                if (!c->enabled())
                    return false;
        return true;
    }
    // Not the opposite of on(): a group with some colliders on and some off fails both, and an
    // empty group passes both, so these results mean something only because the groups are checked
    // to be non-empty.
    static bool off(const std::vector<eng::Handle<eng::Object>>& group) {
        for (const auto& h : group)
            for (eng::Collider* c : h->getComponents<eng::Collider>())
                if (c->enabled())
                    return false;
        return true;
    }
    static std::array<const std::vector<eng::Handle<eng::Object>>*, 6> groupsOf(Collider_ShowHide& s) {
        // The order must stay that of the flags in Switches, because index g picks both the group
        // and its expected value.
        return {&s.body_collider, &s.hoof_collider, &s.Accessoires_collider,
                &s.dirt_collider, &s.legf_collider, &s.legb_collider};
    }
};

struct SwitchCase {
    int toolnum;
    int toolbar_num;
    Switches expected; // body, hoof, accessories, dirt, front leg, back leg
};

// The first matching row wins: the body spray before the cleaning page, the sponge on any page.
const SwitchCase kSwitchCases[] = {
    {tools::BodySpray, groups::ColourLab, {true, true, false, false, false, false}},
    {tools::BodySpray, groups::Clean, {true, true, false, false, false, false}},
    {tools::BodySpray, groups::Accessories, {true, true, false, false, false, false}},
    {tools::Sponge, groups::Clean, {false, false, false, true, false, false}},
    {tools::Sponge, groups::Accessories, {false, false, false, true, false, false}},
    {tools::Shampoo, groups::Clean, {false, false, false, true, false, false}},
    {tools::ShowerHose, groups::Clean, {false, false, false, true, false, false}},
    {tools::Saddle, groups::Accessories, {false, false, true, false, true, true}},
    {tools::LegTape, groups::Accessories, {false, false, true, false, true, true}},
    {tools::HairSpray, groups::ColourLab, {false, false, false, false, false, false}},
    {tools::Comb, groups::Haircut, {false, false, false, false, false, false}},
    {tools::None, groups::Stickers, {false, false, false, false, false, false}},
    {tools::PhotoBooth, groups::PhotoBooth, {false, false, false, false, false, false}},
};

} // namespace

TEST(ColliderShowHideRules, TheFirstMatchingRowChoosesTheColliders) {
    for (const SwitchCase& c : kSwitchCases)
        EXPECT_EQ(Collider_ShowHide::wanted(c.toolnum, c.toolbar_num), c.expected)
            << c.toolnum << " on page " << c.toolbar_num;
}

TEST_F(ColliderShowHideTest, EveryPonyHasEachKindOfCollider) {
    for (const char* scene : {"s_sporty", "s_girly", "s_nerd", "s_halfinger", "s_kid"}) {
        open(scene);
        int kind = 0;
        for (const auto* g : groupsOf(switcher()))
            EXPECT_FALSE(g->empty()) << scene << " group " << kind++;
        EXPECT_EQ(switcher().hoof_collider.size(), 4u) << scene << ": front and back hoof, two layers each";
    }
}

TEST_F(ColliderShowHideTest, AfterTwoSecondsTheCollidersFollowTheTool) {
    open();
    // The scene starts with shampoo on the cleaning page, but for 2 s the scene's own state stays.
    d.seconds(1.8f);
    Collider_ShowHide& s = switcher();
    EXPECT_TRUE(s.delay);
    for (const auto* g : groupsOf(s))
        EXPECT_TRUE(on(*g));
    // 1.8 s plus 0.3 s crosses the 2 s limit; until then the tool has no effect and each group is
    // still fully on.
    d.seconds(0.3f);
    EXPECT_FALSE(s.delay);
    // The rows follow one another without a reset, so each also tests the change from the row
    // before: the first sponge row has to turn body and hoof off as well as dirt on.
    for (const SwitchCase& c : kSwitchCases) {
        NewPub::toolnum = c.toolnum;
        NewPub::toolbar_num = c.toolbar_num;
        d.frames(1);
        const auto groupList = groupsOf(s);
        for (std::size_t g = 0; g < groupList.size(); ++g) {
            if (c.expected[g]) {
                EXPECT_TRUE(on(*groupList[g])) << c.toolnum << " on page " << c.toolbar_num << ", group " << g;
            } else {
                EXPECT_TRUE(off(*groupList[g])) << c.toolnum << " on page " << c.toolbar_num << ", group " << g;
            }
        }
    }
}

TEST_F(ColliderShowHideTest, AColliderSwitchedOffElsewhereStaysOffWhenItsGroupComesBack) {
    open();
    // The delay must be over first, or the tool changes below would have no effect.
    d.seconds(2.1f);
    Collider_ShowHide& s = switcher();
    ASSERT_GE(s.dirt_collider.size(), 2u);
    // A washed-off dirt patch switches its own collider off.
    eng::Collider* washed = s.dirt_collider[0]->getComponent<eng::Collider>();
    washed->setEnabled(false);
    // Hair spray on this page turns all six groups off, and shampoo on the cleaning page brings
    // dirt back. The return has to restore what was on before and not enable the whole group, or a
    // washed patch could be touched again. The second patch shows that the group did come back.
    NewPub::toolnum = tools::HairSpray;
    NewPub::toolbar_num = groups::ColourLab;
    d.frames(1);
    EXPECT_TRUE(off(s.dirt_collider));
    NewPub::toolnum = tools::Shampoo;
    NewPub::toolbar_num = groups::Clean;
    d.frames(1);
    EXPECT_FALSE(washed->enabled());
    EXPECT_TRUE(s.dirt_collider[1]->getComponent<eng::Collider>()->enabled());
}
