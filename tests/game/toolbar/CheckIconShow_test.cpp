/*
 * Empties the blanket stack in an open play scene and tests that a check repeated within 3 s shows
 * its first icon again on the accessories page, and leaves it empty on the two other pages tried.
 */
#include "PlaySceneTest.h"
#include "game/core/ToolNumbers.h"
#include "game/toolbar/CheckIconShow.h"

namespace {

class CheckIconShowTest : public PlaySceneTest {
  protected:
    static eng::Object& stack() { return obj("F_ACCESSOIRES_Blankets"); }
    static void hideAll() {
        for (eng::Object* icon : stack().children())
            icon->setActive(false);
    }
    // activeSelf is the icon's own flag, so a hidden parent does not change the count.
    static int shown() {
        int n = 0;
        for (eng::Object* icon : stack().children())
            n += icon->activeSelf() ? 1 : 0;
        return n;
    }
};

} // namespace

TEST_F(CheckIconShowTest, AnEmptiedStackShowsItsFirstIconWithinThreeSecondsOnTheAccessoriesPage) {
    struct Case {
        int page;
        bool refilled;
    };
    const Case cases[] = {{groups::Accessories, true}, {groups::Stickers, false}, {groups::Clean, false}};
    open();
    ASSERT_NE(stack().getComponent<CheckIconShow>(), nullptr);
    EXPECT_EQ(stack().getComponent<CheckIconShow>()->group23count, stack().childCount());
    for (const Case& c : cases) {
        d.seconds(3.1f); // a check has just run
        NewPub::toolbar_num = c.page;
        hideAll();
        d.seconds(3.1f);
        EXPECT_EQ(shown(), c.refilled ? 1 : 0) << c.page;
        if (c.refilled) {
            EXPECT_TRUE(stack().child(0)->activeSelf());
        }
    }
}

TEST_F(CheckIconShowTest, AStackWithAShownIconIsLeftAlone) {
    open();
    NewPub::toolbar_num = groups::Accessories;
    hideAll();
    // This is not the first icon, so a refill in spite of it would show two. The 6.5 s cover at
    // least two checks.
    stack().child(3)->setActive(true);
    d.seconds(6.5f);
    EXPECT_EQ(shown(), 1);
    EXPECT_TRUE(stack().child(3)->activeSelf());
}
