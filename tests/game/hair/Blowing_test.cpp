/*
 * Checks how hair strands react to the dryer, and how follow points snap to reference points and
 * let go again. The blow tests place the pointer, send msg::BlowHairs and compare the strand's
 * control values with the direction the blowing component left behind. Random jitter is handled by
 * asserting ranges, by subtracting two components that share it, or by reading the random value
 * back. TailFollowPoint turns the static tool and page numbers into messages, and FindNearP
 * answers the same two messages by searching and following. Scenes are stepped by hand, so a frame
 * runs between the setup and the first message.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/core/ToolNumbers.h"
#include "game/hair/BlowHair.h"
#include "game/hair/BlowHairTail.h"
#include "game/hair/FindNearP.h"
#include "game/hair/HairMessages.h"
#include "game/hair/TailFollowPoint.h"
#include "tests/game/hair/HairTestScene.h"

using namespace hair_test;

namespace {

// Loose limits (L = 2) so that the push is seen before the limits clip it.
const Controls kBlowingLoose{{0.3f, -0.5f}, {0.2f, 1.0f}, {0.5f, -3.0f}, 2.0f};

// Counts the follow-point messages that reach it.
class FollowSpy : public eng::Component {
    ENG_COMPONENT(FollowSpy)
  public:
    // This table links the two messages to the handlers below, so the counters show what was
    // delivered, not what was sent.
    static void bindMessages(eng::MessageTable<FollowSpy>& t) {
        t.on(msg::FindNear, &FollowSpy::findNear);
        t.on(msg::Free, &FollowSpy::free);
    }
    int finds = 0;
    int frees = 0;
    void findNear() { ++finds; }
    void free() { ++frees; }
};

class Blowing : public HairScene {
  protected:
    // The root sits at (0, 5, 0), which the dryer positions in the tests are measured from. The
    // frame runs after the component is added, so the strand is ready when the first
    // msg::BlowHairs arrives.
    eng::Object& blown(Controls c, bool tail = false) {
        eng::Object& s = strand(tail ? "tail" : "mane", {0, 5, 0}, c, tail);
        if (tail)
            s.addComponent<BlowHairTail>();
        else
            s.addComponent<BlowHair>();
        frame();
        return s;
    }

    // Puts the pointer (the dryer) at a world point.
    void dryerAt(Vec3 p) {
        // The move needs a frame of its own before the blow; a message sent straight after moveTo
        // could still see the old pointer position.
        moveTo(p);
        frame();
    }
};

} // namespace

TEST_F(Blowing, DryerBesideTheManePushesItAwayWithinItsLimits) {
    eng::Object& s = blown(kBlowingLoose);
    dryerAt({3, 5, 0}); // 3 to the right, level with the root
    for (int seed = 1; seed <= 12; ++seed) {
        // Twelve fixed seeds sample the random push and jitter while keeping a failure repeatable;
        // the seed is printed with it.
        eng::Random::seed(static_cast<std::uint64_t>(seed));
        CBezier& b = model(s);
        // Both vectors go back to their start values, otherwise the pushes of earlier seeds would
        // add up and the differences below would no longer describe a single blow.
        b.setP1(kBlowingLoose.p1);
        b.setP3(kBlowingLoose.p3);
        s.sendMessage(msg::BlowHairs);
        const auto& blow = *s.getComponent<BlowHair>();
        // The x push is limited to -1.5 .. -1; y is level, so the y change is the jitter alone.
        EXPECT_GE(blow.direction.x, -1.5f) << seed;
        EXPECT_LE(blow.direction.x, -1.0f) << seed;
        EXPECT_FLOAT_EQ(blow.direction.y, 0.0f) << seed;
        // The push enters the control values with its x sign turned: a direction.x of -1.2 raises
        // p1.x by 0.6, before jitter.
        const Vec2 d1 = b.p1() - kBlowingLoose.p1;
        const Vec2 d3 = b.p3() - kBlowingLoose.p3;
        EXPECT_GE(d1.y, 0.0f);
        EXPECT_LE(d1.y, 0.5f);
        // p1.x grows by 0.5 .. 0.75 on top of the jitter (which moved x as much as y).
        EXPECT_GE(d1.x - d1.y, 0.5f - 1e-5f) << seed;
        EXPECT_LE(d1.x - d1.y, 0.75f + 1e-5f) << seed;
        EXPECT_NEAR(d3.x - d3.y, 3.0f * (d1.x - d1.y), 1e-4f) << seed << ": the end is pushed three times as far";
        EXPECT_GE(d3.y, 0.0f) << seed << ": the end's jitter uses the first handle's factor 0.5 too";
        EXPECT_LE(d3.y, 0.5f) << seed;
    }
}

TEST_F(Blowing, DryerBelowLiftsTheMane) {
    eng::Object& s = blown(kBlowingLoose);
    dryerAt({0, -3, 0});
    eng::Random::seed(7);
    s.sendMessage(msg::BlowHairs);
    const auto& blow = *s.getComponent<BlowHair>();
    // The dryer is 8 below the root and level in x, so the whole push is upward and direction.x
    // stays exactly zero.
    EXPECT_GE(blow.direction.y, 1.0f);
    EXPECT_LE(blow.direction.y, 1.05f);
    EXPECT_FLOAT_EQ(blow.direction.x, 0.0f);
    // p1.y rises by the jitter plus direction.y x 0.5 x 0.9; x by the jitter only.
    const Vec2 d1 = model(s).p1() - kBlowingLoose.p1;
    // Subtracting x cancels the jitter both components share. With direction.y between 1 and 1.05
    // the remainder lies between 0.45 and 0.4725.
    EXPECT_NEAR(d1.y - d1.x, blow.direction.y * 0.45f, 1e-4f);
}

TEST_F(Blowing, ManeLimitsApplyAfterTheBlow) {
    // L = 0.1 allows |p1| up to 3 L = 0.3 and |p3| up to 9 L = 0.9. The end starts at length 0.81,
    // so a few blows are enough to reach its limit.
    eng::Object& s = blown({{0.1f, -0.1f}, {0, 0.1f}, {0.1f, -0.8f}, 0.1f});
    dryerAt({0, -3, 0});
    // No frame runs between the blows or before the checks, so the message handling itself has to
    // leave the values within the limits.
    for (int i = 0; i < 10; ++i)
        s.sendMessage(msg::BlowHairs);
    EXPECT_LE(model(s).p1().length(), 0.3f + 1e-5f);
    EXPECT_LE(model(s).p3().length(), 0.9f + 1e-5f);
}

TEST_F(Blowing, TailSwingsAroundTheDirectionAwayFromTheDryer) {
    struct Case {
        const char* what;
        Vec3 dryer;
        // Expected stored distance, which has a floor of 2.5: a dryer 1 away still counts as 2.5.
        // That also avoids a division by zero when it sits on the root.
        float distance;
        Vec2 away; // (strand - dryer) scaled to 2.5 / distance
    };
    const Case cases[] = {
        {"on the root", {0, 5, 0}, 2.5f, {0, 0}},
        {"near", {1, 5, 0}, 2.5f, {-1, 0}},
        {"far right", {10, 5, 0}, 10.0f, {-2.5f, 0}},
        {"far below", {0, -3, 0}, 8.0f, {0, 2.5f}},
    };
    eng::Object& s = blown(kBlowingLoose, true);
    for (const Case& c : cases) {
        dryerAt(c.dryer);
        // Each case starts from the same handle and end, since the checks below add one blow to
        // these values.
        model(s).setP2(kBlowingLoose.p2);
        model(s).setP3(kBlowingLoose.p3);
        s.sendMessage(msg::BlowHairs);
        const auto& blow = *s.getComponent<BlowHairTail>();
        EXPECT_NEAR(blow.distance, c.distance, 1e-3f) << c.what;
        // The random part is read back instead of seeded, and the expected swing is then computed
        // from it.
        EXPECT_GE(blow.randoms, -0.5f);
        EXPECT_LE(blow.randoms, 0.5f);
        const float D = blow.distance;
        // The swing widens and slows with distance: at D = 10 the amplitude is 1 + randoms and the
        // rate 30 + 10 randoms, at D = 2.5 they are 0.625 and 120 plus the same random terms.
        const float A = 0.05f * D + 0.5f + blow.randoms;
        const float w = 300.0f / D + 10.0f * blow.randoms;
        // No frame has run since the message, so this is the same time the blow used.
        const float t = world.time().time;
        const float s1 = std::sin(t * w), s2 = std::sin(t * w + 180.0f);
        // The vertical part also sinks by 0.2 D. For the dryer far below, D = 8 gives 2.5 - 1.6 =
        // 0.9 before the swing is added.
        expectNear(blow.direction, {c.away.x + A * s1, c.away.y - 0.2f * D + A * s1}, 2e-3f, c.what);
        expectNear(blow.direction2, {c.away.x + A * s2, c.away.y - 0.2f * D + A * s2}, 2e-3f, c.what);
        // Applied to the strand, the direction's x changes sign and its y does not. The end takes
        // direction, the second handle direction2.
        expectNear(model(s).p3(), kBlowingLoose.p3 + Vec2{-blow.direction.x, blow.direction.y}, 2e-3f, c.what);
        expectNear(model(s).p2(), kBlowingLoose.p2 + Vec2{-blow.direction2.x, blow.direction2.y}, 2e-3f, c.what);
    }
}

TEST_F(Blowing, TailLimitsApplyAfterTheBlow) {
    eng::Object& s = blown({{0.1f, -0.1f}, {0, 0.1f}, {0.1f, -0.8f}, 0.1f}, true);
    dryerAt({0, -3, 0});
    for (int i = 0; i < 10; ++i)
        s.sendMessage(msg::BlowHairs);
    EXPECT_LE(model(s).p3().length(), 0.9f + 1e-5f);
    // The second handle is limited per component, to 3 L = 0.3 each, unlike the end, which is
    // limited by its length.
    EXPECT_LE(std::fabs(model(s).p2xsl), 0.3f + 1e-5f);
    EXPECT_LE(std::fabs(model(s).p2ysl), 0.3f + 1e-5f);
}

TEST_F(Blowing, FollowPointsAreFreedForGroomingAndSnapOtherwise) {
    eng::Object& locator = world.createObject("locator");
    // The spy hangs below the locator because the messages have to reach the locator's children,
    // not just the locator.
    auto& below = world.createObject("point", &locator).addComponent<FollowSpy>();
    auto& follow = world.createObject("follow").addComponent<TailFollowPoint>();
    follow.hairLocator = &locator;
    // The expected counts are running totals. A total that stays the same from one row to the next
    // means that no message was sent for that tool change.
    struct Step {
        int tool, page;
        int finds, frees;
    };
    const Step steps[] = {
        {tools::Shampoo, groups::Clean, 1, 0},      // shampoo: snap
        {tools::Sponge, groups::Clean, 1, 0},       // still snapped, sent once
        {tools::Brush, groups::Clean, 1, 1},        // brush: free
        {tools::HairDryer, groups::Clean, 1, 1},    // dryer: still free
        {tools::WaveIron, groups::Hairstyle, 2, 1}, // wave iron: snap again
        {tools::Scissors, groups::Haircut, 2, 2},   // any tool on the haircut page: free
        {tools::ShowerHose, groups::Clean, 2, 2},   // the hose keeps it free
        {tools::BodySpray, groups::ColourLab, 3, 2},
    };
    for (const Step& st : steps) {
        NewPub::toolnum = st.tool;
        NewPub::toolbar_num = st.page;
        // The tool and page are static values that are polled, so a change shows up only once a
        // frame has run.
        frame();
        EXPECT_EQ(below.finds, st.finds) << "tool " << st.tool;
        EXPECT_EQ(below.frees, st.frees) << "tool " << st.tool;
    }
}

TEST_F(Blowing, FindNearSnapsToTheNearestReferencePoints) {
    // Turned half round like the scenes' strands: local x runs along world -x.
    eng::Object& s = strand("s", {0, 5, 0}, {{0, -1}, {1, 1}, {2, 3}, 2.0f}, false, true);
    eng::Object& refs = world.createObject("refs");
    auto ref = [&](Vec3 at) -> eng::Object& {
        eng::Object& r = world.createObject("ref", &refs);
        r.setPosition(at);
        return r;
    };
    // The second handle p3 + p2 = (3, 4) lies at world (-3, 9); the end (2, 3) at (-2, 8).
    ref({-3, 9, 5}); // exactly on it: skipped
    // Half a unit left of the handle, as far as the next one is to its right. The search must
    // therefore replace its best match only on a strictly smaller distance.
    eng::Object& tieFirst = ref({-3.5f, 9, 0});
    ref({-2.5f, 9, 0}); // as near as the one before: the earlier wins
    // 0.2 below the end of the strand and closer to it than the other references, so the end's
    // search has a different winner from the handle's.
    eng::Object& endRef = ref({-2, 7.8f, 0});
    ref({40, 40, 0});
    eng::Object& cube = world.createObject("p3cube");
    eng::Object& fp = world.createObject("follow", &s);
    auto& f = fp.addComponent<FindNearP>();
    f.p123gm = &refs;
    f.p3cube = &cube;
    frame();
    EXPECT_EQ(f.p123childcount, 5);
    // The search runs inside the message: the flag, both targets and both distances are checked
    // before another frame.
    fp.sendMessage(msg::FindNear);
    EXPECT_TRUE(f.follow);
    EXPECT_EQ(f.followgm.get(), &tieFirst);
    EXPECT_NEAR(f.temp, 0.5f, 1e-5f);
    EXPECT_EQ(f.followgm3.get(), &endRef);
    EXPECT_NEAR(f.temp3, 0.2f, 1e-5f);
    // Positions are taken over in the frame, not in the message; the follow point goes to the
    // handle's target and p3cube to the end's.
    frame();
    expectNear(fp.position(), tieFirst.position());
    expectNear(cube.position(), endRef.position());
    tieFirst.setPosition({9, 9, 9});
    frame();
    expectNear(fp.position(), {9, 9, 9}, kTol, "it keeps following");
    // Free only clears the flag. The point stays where it last was instead of returning to the
    // strand.
    fp.sendMessage(msg::Free);
    EXPECT_FALSE(f.follow);
    tieFirst.setPosition({1, 1, 1});
    frame();
    expectNear(fp.position(), {9, 9, 9}, kTol, "let go, it no longer follows");
}

TEST_F(Blowing, FindNearWithNothingInReachDoesNotFollow) {
    eng::Object& s = strand("s", {0, 5, 0}, {{0, -1}, {1, 1}, {2, 3}, 2.0f}, false, true);
    eng::Object& refs = world.createObject("refs");
    // About 303 units from the handle at (-3, 9), which is beyond the search's reach; the other
    // reference lies exactly on the handle and is skipped.
    world.createObject("far", &refs).setPosition({300, 0, 0});
    world.createObject("onit", &refs).setPosition({-3, 9, 0});
    eng::Object& fp = world.createObject("follow", &s);
    auto& f = fp.addComponent<FindNearP>();
    f.p123gm = &refs;
    frame();
    fp.sendMessage(msg::FindNear);
    EXPECT_FALSE(f.follow);
    EXPECT_EQ(f.followgm.get(), nullptr);
    // With no target found, the follow point is placed on the handle itself, and the next frame
    // leaves it there.
    expectNear(fp.position(), {-3, 9, 0});
    frame();
    expectNear(fp.position(), {-3, 9, 0}, kTol, "nothing snaps");
}
