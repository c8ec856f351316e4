/*
 * Plays through dragging accessory icons off the toolbar, onto the pony or away from it, and
 * taking worn ones off again, in the real play scene. A gesture goes through the driver d as
 * press, drag and release; its outcome is read from NewPub's globals, from the active flags of the
 * icon and of the "SPORTY:" object that shares its name, and from the live objects that carry
 * RemoveSaddle_Drag. A helper that pulls or takes off leaves the finger down, so the test has to
 * lift it. Falls and delayed steps need time to run before their results can be checked.
 */
#include "PlaySceneTest.h"
#include "content/play/ToolbarIcons.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "game/core/ToolNumbers.h"
#include "game/toolbar/DragIconTool.h"
#include "game/toolbar/RemoveSaddle_Drag.h"
#include "game/toolbar/ToolCatalogue.h"
#include "game/toolbar/ToolbarMessages.h"

namespace {

using ms::test::PlayDriver;

constexpr float kGone = 1.0f; // every fall and delayed step is over by then

// SPORTY's scene on the accessories page, with helpers that pull icons up and take worn ones off.
class AccessoryTest : public PlaySceneTest {
  protected:
    // The base SetUp registers the scenes, so it has to run before one is opened, and the swipes
    // in goToGroup need the faded-in scene. If the page is not reached, the fatal failure keeps
    // gtest from running the test body.
    void SetUp() override {
        PlaySceneTest::SetUp();
        openFadedIn();
        goToGroup(groups::Accessories);
    }

    // An icon and its worn counterpart differ by the prefix alone: aussieSaddle in the toolbar is
    // SPORTY:aussieSaddle on the pony.
    static eng::Object& worn(std::string_view name) { return obj("SPORTY:" + std::string(name)); }
    // The drop point comes from DragIconTool itself, so the tests follow it when it is moved.
    static eng::Vec2 onPony() { return ms::test::PlayDriver::screenOf(DragIconTool::kDropArea); }
    // Off the pony and its drop area, well above the toolbar.
    static eng::Vec2 besidePony() { return ms::test::PlayDriver::screenOf(eng::Vec3{15, 5, 0}); }
    // Unlike copy(), this does not leave out objects already marked as destroyed, so a count of 0
    // means that the walk over the world meets no copy at all.
    static int copies() {
        int n = 0;
        eng::World::current().forEachObject([&](eng::Object& o) { n += o.getComponent<RemoveSaddle_Drag>() ? 1 : 0; });
        return n;
    }
    // Null when no copy is out, and the last match when there are several, so tests that
    // dereference it at once depend on exactly one being held.
    static eng::Object* copy() {
        eng::Object* found = nullptr;
        eng::World::current().forEachObject([&](eng::Object& o) {
            if (o.getComponent<RemoveSaddle_Drag>() && !o.isDestroyed())
                found = &o;
        });
        return found;
    }
    // The active flag alone is not enough, because a pulled icon is hidden through its renderer.
    // The icon must have both a renderer and a box collider, as neither is checked for null.
    static bool shownAndTouchable(eng::Object& icon) {
        return icon.activeInHierarchy() && icon.getComponent<eng::Renderer>()->enabled() &&
               icon.getComponent<eng::BoxCollider>()->enabled();
    }
    // Pulls an icon up out of the toolbar and holds it there.
    void pull(std::string_view icon) {
        // The finger stays down after 1.2 world units upwards, so a caller can drag on or let go
        // right there.
        d.press(d.screenOf(icon));
        d.dragBy(PlayDriver::screenDelta({0, 1.2f, 0}), 4);
    }
    // The driver moves by differences, so the target is turned into an offset from where the
    // pointer is now.
    void dragTo(eng::Vec2 p) { d.dragBy(p - d.pointer(), 8); }
    // The 0.3 s at the end let the drop finish and the next icon of the stack appear, which a
    // following pull from the same stack needs.
    void pullOnto(std::string_view icon, eng::Vec2 p) {
        pull(icon);
        dragTo(p);
        d.release(d.pointer());
        d.seconds(0.3f);
    }
    // Takes a worn accessory off by pressing on it and holds it.
    void takeOff(std::string_view name) {
        // A failed assertion returns from this helper alone: no press is made, but the calling
        // test carries on.
        eng::Object& w = worn(name);
        ASSERT_TRUE(w.activeInHierarchy());
        d.press(d.screenOf(w.position()));
    }
};

} // namespace

TEST_F(AccessoryTest, DroppingAnIconOnThePonyWearsItAndShowsTheNextIconOfTheStack) {
    struct Case {
        std::string_view icon, next;
        int toolnum;
    };
    const Case cases[] = {{"aussieSaddle", "englishSaddle", tools::Saddle},
                          {"aussieBlanket_blanket", "englishBlanket_darkred", tools::Blanket},
                          {"aussieHeadstall", "englishHeadstall", tools::Headstall}};
    // The rows share one scene without a reset, so what an earlier row put on must still be worn
    // when the last loop looks.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        ASSERT_FALSE(worn(c.icon).activeSelf());
        pull(c.icon);
        EXPECT_EQ(NewPub::toolnum, c.toolnum);
        EXPECT_EQ(copies(), 1);
        EXPECT_FALSE(obj(c.icon).getComponent<eng::Renderer>()->enabled()) << "the icon is out of the toolbar";
        EXPECT_FALSE(paging().canControlToolBar);
        // Taken while the copy is already held up by the pull, so the distance measured next comes
        // from the drag to the pony alone.
        const eng::Vec3 before = copy()->position();
        dragTo(onPony());
        EXPECT_GT(std::abs(copy()->position().x - before.x) + std::abs(copy()->position().y - before.y), 1.0f)
            << "the copy follows the finger";
        d.release(d.pointer());
        d.seconds(0.3f);
        EXPECT_TRUE(worn(c.icon).activeSelf());
        EXPECT_EQ(copies(), 0);
        EXPECT_FALSE(obj(c.icon).activeSelf());
        EXPECT_TRUE(shownAndTouchable(obj(c.next)));
    }
    for (const Case& c : cases)
        EXPECT_TRUE(worn(c.icon).activeSelf()) << "each family is worn side by side: " << c.icon;
}

TEST_F(AccessoryTest, ANewAccessoryReplacesTheOneOfItsFamilyOnly) {
    // Order matters within a family: the second icon of a stack can be pulled once the first has
    // been used up. The later pull is the one that must remain worn.
    pullOnto("aussieSaddle", onPony());
    pullOnto("aussieBlanket_blanket", onPony());
    pullOnto("englishBlanket_darkred", onPony());
    pullOnto("englishSaddle", onPony());
    // A pointer with a count lets catalogue arrays of different lengths stand in one table.
    struct Family {
        const std::string_view* names;
        std::size_t count;
        std::string_view wornOne;
    };
    const Family families[] = {{toolcat::kSaddles.data(), toolcat::kSaddles.size(), "englishSaddle"},
                               {toolcat::kBlankets.data(), toolcat::kBlankets.size(), "englishBlanket_darkred"},
                               {toolcat::kHeadstalls.data(), toolcat::kHeadstalls.size(), ""}};
    // Each name is compared with the one expected on, so an old saddle left on beside the new one
    // fails just as a saddle that did not go on.
    for (const Family& f : families)
        for (std::size_t i = 0; i < f.count; ++i)
            EXPECT_EQ(worn(f.names[i]).activeSelf(), f.names[i] == f.wornOne) << f.names[i];
}

TEST_F(AccessoryTest, AWornAccessoryPulledOffIsPutBackOrLost) {
    struct Case {
        const char* what;
        bool dropOnPony;
    };
    pullOnto("aussieBlanket_blanket", onPony());
    // In this order: put back on, it can be taken off again and lost.
    for (const Case c : {Case{"dropped back", true}, Case{"let go beside the pony", false}}) {
        SCOPED_TRACE(c.what);
        // Set to another tool first, so that finding the blanket's number afterwards proves that
        // the press on the pony changed it.
        NewPub::toolnum = tools::Saddle;
        takeOff("aussieBlanket_blanket");
        EXPECT_FALSE(worn("aussieBlanket_blanket").activeSelf());
        EXPECT_EQ(NewPub::toolnum, tools::Blanket);
        ASSERT_EQ(copies(), 1);
        EXPECT_EQ(copy()->name(), "aussieBlanket_blanket(Clone)");
        EXPECT_NEAR(copy()->position().y, worn("aussieBlanket_blanket").position().y, 0.1f)
            << "the copy starts where the blanket was";
        dragTo(c.dropOnPony ? onPony() : besidePony());
        d.release(d.pointer());
        d.seconds(kGone);
        EXPECT_EQ(worn("aussieBlanket_blanket").activeSelf(), c.dropOnPony);
        EXPECT_EQ(copies(), 0) << "the copy goes either way";
    }
}

TEST_F(AccessoryTest, ADraggedCopyFreezesWithHairToolsAndOnTheColourPage) {
    struct Case {
        int toolnum;
        int page;
        bool frozen;
    };
    // Either condition is enough to freeze the copy: a listed hair tool on the accessories page,
    // or no tool on the colour page. The wave iron is in the table as a tool that does not freeze
    // it.
    const Case cases[] = {{tools::HairDryer, groups::Accessories, true},  {tools::Comb, groups::Accessories, true},
                          {tools::Scissors, groups::Accessories, true},   {tools::Razor, groups::Accessories, true},
                          {tools::HairGrower, groups::Accessories, true}, {tools::None, groups::ColourLab, true},
                          {tools::Brush, groups::Accessories, false},     {tools::WaveIron, groups::Accessories, false},
                          {tools::Saddle, groups::Accessories, false}};
    // (The pony's accessory colliders are on only on the accessories page, so every case ends there.)
    pullOnto("aussieSaddle", onPony());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tool " << c.toolnum << " page " << c.page);
        NewPub::toolbar_num = groups::Accessories;
        takeOff("aussieSaddle");
        // Kept as a pointer, because the same copy is followed through the freeze, the release and
        // the second press.
        eng::Object* dragged = copy();
        ASSERT_NE(dragged, nullptr);
        d.frames(1);
        NewPub::toolnum = c.toolnum;
        NewPub::toolbar_num = c.page;
        const eng::Vec3 at = dragged->position();
        d.dragBy(PlayDriver::screenDelta({2, 1, 0}), 3);
        // The exact comparison is intended: a frozen copy must not shift at all, while a free one
        // moves with a drag of 2 units.
        EXPECT_EQ(dragged->position().x == at.x, c.frozen);
        d.release(d.pointer());
        d.frames(2);
        // The finger was lifted while the copy was frozen, so the copy still counts itself as
        // held. With the saddle tool and the accessories page back, a new press and drag must move
        // it again.
        if (c.frozen) {
            EXPECT_TRUE(dragged->getComponent<RemoveSaddle_Drag>()->ishit) << "the release is missed";
            NewPub::toolnum = tools::Saddle;
            NewPub::toolbar_num = groups::Accessories;
            d.press(d.pointer());
            d.dragBy(PlayDriver::screenDelta({1, 0, 0}), 2);
            EXPECT_GT(dragged->position().x, at.x + 0.5f) << "it follows again once the tool changed";
        }
        dragTo(onPony());
        d.release(d.pointer());
        d.seconds(0.3f);
        // These stop the whole test, since the next row begins by taking this same saddle off the
        // pony.
        ASSERT_EQ(copies(), 0);
        ASSERT_TRUE(worn("aussieSaddle").activeSelf()) << "put back on for the next case";
    }
}

TEST_F(AccessoryTest, AShortPullDropsTheCopyAndALongOneAwayFromThePonyPutsTheIconBack) {
    // Hardly out of the toolbar: the copy falls, the stack moves on.
    pull("aussieHeadstall");
    // Let go right after the pull of 1.2 units, without any further drag.
    d.release(d.pointer());
    EXPECT_FALSE(obj("aussieHeadstall").activeSelf());
    d.seconds(kGone);
    EXPECT_EQ(copies(), 0);
    EXPECT_TRUE(shownAndTouchable(obj("englishHeadstall")));
    EXPECT_FALSE(worn("aussieHeadstall").activeSelf());

    // Far up and away from the pony: the copy goes at once and the icon is back.
    pull("englishHeadstall");
    // The first half moved the stack on, so englishHeadstall is now the icon to pull.
    dragTo(besidePony());
    d.release(d.pointer());
    // No time passes after the release here: the copy has to vanish and the icon return at once.
    // mongolHeadstall staying off checks that the stack did not advance.
    EXPECT_EQ(copies(), 0);
    EXPECT_TRUE(shownAndTouchable(obj("englishHeadstall")));
    EXPECT_FALSE(obj("mongolHeadstall").activeSelf());
    EXPECT_FALSE(worn("englishHeadstall").activeSelf());
}

// A tap has no drag, yet the press alone makes a copy. That copy falls instead of being worn, and
// the icon is used up as after a short pull.
TEST_F(AccessoryTest, AQuickTapDropsACopyAwayAndAdvancesTheStack) {
    d.tap(d.screenOf("aussieSaddle"));
    EXPECT_EQ(NewPub::toolnum, tools::Saddle);
    EXPECT_FALSE(obj("aussieSaddle").activeSelf());
    EXPECT_EQ(copies(), 1);
    d.seconds(kGone);
    EXPECT_EQ(copies(), 0);
    EXPECT_TRUE(shownAndTouchable(obj("englishSaddle")));
    for (std::string_view s : toolcat::kSaddles)
        EXPECT_FALSE(worn(s).activeSelf()) << s;
}

TEST_F(AccessoryTest, APageChangeWithACopyOutLosesTheIconUntilItsTurnComesAgain) {
    const eng::Vec3 rest = obj("raceBlanket_green").localPosition();
    // Makes raceBlanket_green the one visible icon of its stack, so the test need not pull its way
    // there and knows which icon follows.
    for (eng::Object* icon : obj(ms::content::icons::kBlanketStack).children())
        icon->setActive(icon->name() == "raceBlanket_green");
    pull("raceBlanket_green");
    // The page number is written directly while the finger is still down, because a swipe would
    // need the finger that holds the copy.
    NewPub::toolbar_num = groups::Stickers;
    d.seconds(kGone);
    EXPECT_TRUE(shownAndTouchable(obj("raceBlanket_purple")));
    eng::Object& lost = obj("raceBlanket_green");
    EXPECT_FALSE(lost.activeSelf());
    EXPECT_NEAR(lost.localPosition().y, rest.y, 1e-4f) << "back in its place for its next turn";
    // The object itself is inactive, but its renderer and collider must be on again, or the icon
    // would come round later invisible or out of reach.
    EXPECT_TRUE(lost.getComponent<eng::Renderer>()->enabled());
    EXPECT_TRUE(lost.getComponent<eng::BoxCollider>()->enabled());
    d.release(d.pointer());
    d.seconds(kGone);
}

TEST_F(AccessoryTest, WornAccessoriesStayOnWhileThePhotoBoothIsOpen) {
    pullOnto("aussieSaddle", onPony());
    UI_Btn::BackBtn("camera");
    takeOff("aussieSaddle");
    d.release(d.pointer());
    EXPECT_TRUE(worn("aussieSaddle").activeSelf());
    EXPECT_EQ(copies(), 0);
    // With the booth closed the same press does take the saddle off, which shows that the press
    // made before was refused and did not simply miss.
    UI_Btn::BackBtn("back");
    takeOff("aussieSaddle");
    EXPECT_FALSE(worn("aussieSaddle").activeSelf());
    EXPECT_EQ(copies(), 1);
    d.release(d.pointer());
    d.seconds(kGone);
}

TEST_F(AccessoryTest, ShowNextCyclesThroughAStackAndWrapsAfterTheLast) {
    eng::Object& stack = obj(ms::content::icons::kHeadstallStack);
    const int n = stack.childCount();
    ASSERT_EQ(n, static_cast<int>(toolcat::kHeadstalls.size()));
    // Child 0 is shown at the start, so step s expects child s % n. Running to n + 1 covers the
    // wrap and one step beyond it: step n expects child 0, step n + 1 child 1.
    for (int step = 1; step <= n + 1; ++step) {
        stack.sendMessage(msg::ShowNext);
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(stack.child(i)->activeSelf(), i == step % n) << "step " << step << " child " << i;
    }
}
