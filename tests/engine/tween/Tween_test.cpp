/*
 * Checks the life of a tween from its start through delay, easing, loops and completion to
 * cancelling or the loss of its owner. Each test starts tweens on objects of its own world,
 * advances that world in fixed steps and compares the transform, the callback counts and sometimes
 * the number of live tweens. Two tables drive the tests of end values and of loops, so a new case
 * there needs only a row. Callbacks capture local variables of the test by reference, which works
 * because the world is stepped only while those locals exist.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

namespace {

using eng::Ease;
using eng::LoopMode;
using eng::Object;
using eng::Tween;
using eng::Vec3;

namespace msg {
ENG_MESSAGE(TweenDone);
ENG_MESSAGE(Progress);
} // namespace msg

// Records the completion and update messages it receives.
class Receiver : public eng::Component {
    ENG_COMPONENT(Receiver)
  public:
    // The argument given to onComplete travels with the message: a 7 sent with TweenDone ends up
    // in done.
    static void bindMessages(eng::MessageTable<Receiver>& t) {
        t.on(msg::TweenDone, &Receiver::TweenDone);
        t.on(msg::Progress, &Receiver::Progress);
    }
    void TweenDone(int v) { done.push_back(v); }
    void Progress(float v) { progress.push_back(v); }
    std::vector<int> done;
    std::vector<float> progress;
};

constexpr float kTweenDt = 0.1f;

// Several tests provoke errors on purpose, so stderr logging is off during each test. GoogleTest
// calls TearDown even after a failed ASSERT, so the setting comes back either way.
class TweenTest : public ::testing::Test {
  protected:
    void SetUp() override { eng::setLogToStderr(false); }
    void TearDown() override { eng::setLogToStderr(true); }
    void steps(int n) { world.runFrames(n, kTweenDt); }
    int liveTweens() {
        auto* s = world.system<eng::TweenSystem>();
        // A world without a TweenSystem holds no tweens, so it counts as zero.
        return s ? s->liveCount() : 0;
    }

    eng::World world;
};

// ---- reaching the end ----

struct EndCase {
    const char* name;
    // Returns the tween so that the test can still attach its completion callback to it.
    std::function<Tween(Object*)> start; // a 1 s linear tween
    // Picks the property the case is about, in the same space as half and end.
    std::function<Vec3(const Object&)> read;
    Vec3 half; // value after 0.5 s
    Vec3 end;  // value after 1 s
};

// The object starts at position (1, 2, 3), scale 1, local Euler angles (0, 0, 30).
// clang-format off
const EndCase kEndCases[] = {
    {"move", [](Object* o) { return Tween::move(o, {5, 6, 3}, 1.0f); },
     [](const Object& o) { return o.position(); }, {3, 4, 3}, {5, 6, 3}},
    {"moveBy", [](Object* o) { return Tween::moveBy(o, {2, 0, -1}, 1.0f); },
     [](const Object& o) { return o.position(); }, {2, 2, 2.5f}, {3, 2, 2}},
    {"moveLocalX leaves y and z", [](Object* o) { return Tween::moveLocalX(o, 5.0f, 1.0f); },
     [](const Object& o) { return o.localPosition(); }, {3, 2, 3}, {5, 2, 3}},
    {"scale uniform", [](Object* o) { return Tween::scale(o, 3.0f, 1.0f); },
     [](const Object& o) { return o.localScale(); }, {2, 2, 2}, {3, 3, 3}},
    {"scale vector", [](Object* o) { return Tween::scale(o, {0, 2, 1}, 1.0f); },
     [](const Object& o) { return o.localScale(); }, {0.5f, 1.5f, 1}, {0, 2, 1}},
    {"rotateZ to 360 is a full turn", [](Object* o) { return Tween::rotateZ(o, 360.0f, 1.0f); },
     [](const Object& o) { return o.localEulerAngles(); }, {0, 0, 195}, {0, 0, 360}},
    {"rotateLocal to a negative angle", [](Object* o) { return Tween::rotateLocal(o, {0, 0, -3}, 1.0f); },
     [](const Object& o) { return o.localEulerAngles(); }, {0, 0, 13.5f}, {0, 0, -3}},
    {"rotateBy", [](Object* o) { return Tween::rotateBy(o, {0, 90, 0}, 1.0f); },
     [](const Object& o) { return o.localEulerAngles(); }, {0, 45, 30}, {0, 90, 30}},
};
// clang-format on

void expectNear(Vec3 a, Vec3 b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST_F(TweenTest, TransformTweensLandExactlyOnTheirEndAtTheDuration) {
    for (const auto& c : kEndCases) {
        SCOPED_TRACE(c.name);
        // All cases share one world, so each gets a fresh object. The start pose set below is the
        // one the table's numbers assume: moveBy (2, 0, -1) from (1, 2, 3) ends at (3, 2, 2) and
        // passes (2, 2, 2.5) halfway.
        Object& o = world.createObject(c.name);
        o.setLocalPosition({1, 2, 3});
        o.setLocalEulerAngles({0, 0, 30});
        int completions = 0;
        c.start(&o).onComplete([&] { ++completions; });
        steps(5);
        expectNear(c.read(o), c.half);
        steps(4);
        EXPECT_EQ(completions, 0) << "not done after 0.9 s";
        steps(1);
        // Compared without a tolerance, so the tween has to store the end as given and not a
        // rounded blend. It also means that a turn to 360 must read back as 360 and not as 0.
        EXPECT_EQ(c.read(o), c.end) << "exact end value";
        EXPECT_EQ(completions, 1);
        // Runs past the end to show that a finished tween neither writes again nor completes a
        // second time.
        steps(5);
        EXPECT_EQ(c.read(o), c.end);
        EXPECT_EQ(completions, 1) << "completion fires once";
        EXPECT_FALSE(Tween::isTweening(&o));
    }
}

TEST_F(TweenTest, EasingShapesTheWayButNotTheEnd) {
    Object& o = world.createObject("eased");
    Tween::moveLocalX(&o, 10.0f, 1.0f).ease(Ease::OutQuart);
    steps(5);
    // OutQuart gives 1 - (1 - 0.5)^4 = 0.9375 at half time, so x is 9.375 where a linear tween
    // would be at 5.
    EXPECT_NEAR(o.localPosition().x, 9.375f, 1e-4f);
    steps(5);
    EXPECT_EQ(o.localPosition().x, 10.0f);
}

TEST_F(TweenTest, SpeedTurnsTheDistanceIntoTheDuration) {
    Object& o = world.createObject("fast");
    o.setLocalPosition({1, 0, 0});
    bool done = false;
    // The speed replaces the duration passed in; with the 99 s still in force, done would stay
    // false after ten steps.
    Tween::moveX(&o, 4.0f, 99.0f).speed(3.0f).onComplete([&] { done = true; }); // 3 units at 3/s: 1 s
    steps(9);
    EXPECT_FALSE(done);
    steps(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(o.position().x, 4.0f);
}

// ---- delay and start values ----

TEST_F(TweenTest, DelayWaitsThenReadsTheStartValue) {
    Object& o = world.createObject("late");
    bool done = false;
    // Delay and duration take five steps each. The start is read when the delay runs out, so the
    // object may be moved freely until then.
    Tween::moveLocalX(&o, 10.0f, 0.5f).delay(0.5f).onComplete([&] { done = true; });
    EXPECT_TRUE(Tween::isTweening(&o)) << "a waiting tween counts";
    steps(3);
    EXPECT_EQ(o.localPosition().x, 0.0f);
    o.setLocalPosition({4, 0, 0}); // moved during the delay: the tween starts from here
    steps(2);
    // The delay has just used up all five steps, so the tween has not moved x yet.
    EXPECT_EQ(o.localPosition().x, 4.0f);
    steps(3);
    EXPECT_NEAR(o.localPosition().x, 7.6f, 1e-4f); // 0.3 of 0.5 s from 4 to 10
    EXPECT_FALSE(done);
    steps(2);
    EXPECT_EQ(o.localPosition().x, 10.0f);
    EXPECT_TRUE(done);
}

// An explicit start value behaves differently from one that is read: it is written when from() is
// called, before any frame runs, and the object stays there while the delay passes. A banner
// placed this way does not flash at its resting place first.
TEST_F(TweenTest, FromValueIsTakenAtOnceAndHeldThroughTheDelay) {
    Object& o = world.createObject("banner");
    o.setLocalPosition({0, 1, 0});
    Tween::moveLocalY(&o, 1.0f, 0.5f).from(301.0f).delay(0.5f);
    EXPECT_EQ(o.localPosition().y, 301.0f);
    steps(5);
    EXPECT_EQ(o.localPosition().y, 301.0f);
    steps(5);
    EXPECT_EQ(o.localPosition().y, 1.0f);
}

TEST_F(TweenTest, ATweenMadeDuringAFrameStartsCountingInTheNextFrame) {
    // A component starts a tween in its update; the frame it was made in does not count towards it.
    struct Starter : eng::Component {
        ENG_COMPONENT(Starter)
      public:
        void update() override {
            // The flag keeps this to one tween. Starting another in each update would replace the
            // running one, as both drive the same property, and x would not reach its end on time.
            if (!made)
                Tween::moveLocalX(&object(), 1.0f, 0.2f);
            made = true;
        }
        bool made = false;
    };
    Object& o = world.createObject("starter");
    o.addComponent<Starter>();
    steps(1);
    // The tween exists by now but has used no time. The next two frames supply its 0.2 s, which
    // gives 0.5 and then 1.
    EXPECT_EQ(o.localPosition().x, 0.0f);
    steps(1);
    EXPECT_NEAR(o.localPosition().x, 0.5f, 1e-5f);
    steps(1);
    EXPECT_EQ(o.localPosition().x, 1.0f);
}

// ---- loops ----

struct LoopCase {
    const char* name;
    LoopMode mode;
    // Counts single passes, so there and back in ping-pong is 2; -1 repeats without end.
    int plays;
    std::vector<std::pair<int, float>> samples; // (steps so far, expected x), x goes 0 -> 10 in 1 s
    int doneAtStep;                             // -1: never
};

// To check a row, split the steps into passes of ten. In ping-pong, step 13 is 0.3 into the way
// back, so x is 10 - 3 = 7, and step 117 is 0.7 into the twelfth pass, also a way back, so x is 3.
// An even number of passes ends at 0, an odd number at 10.
const LoopCase kLoopCases[] = {
    {"ping-pong there and back", LoopMode::PingPong, 2, {{5, 5}, {10, 10}, {13, 7}, {20, 0}, {30, 0}}, 20},
    {"ping-pong three legs ends at the end", LoopMode::PingPong, 3, {{15, 5}, {25, 5}, {30, 10}}, 30},
    {"loop restarts from the start", LoopMode::Loop, 3, {{5, 5}, {13, 3}, {27, 7}, {30, 10}, {40, 10}}, 30},
    {"endless ping-pong", LoopMode::PingPong, -1, {{5, 5}, {15, 5}, {102, 2}, {117, 3}}, -1},
    {"endless loop", LoopMode::Loop, -1, {{5, 5}, {102, 2}}, -1},
};

TEST_F(TweenTest, LoopsRepeatAndCompleteOnceAfterTheLastPlay) {
    for (const auto& c : kLoopCases) {
        SCOPED_TRACE(c.name);
        Object& o = world.createObject(c.name);
        int completions = 0;
        int doneAt = -1;
        int stepped = 0;
        Tween::moveLocalX(&o, 10.0f, 1.0f).loop(c.mode, c.plays).onComplete([&] {
            ++completions;
            doneAt = stepped;
        });
        for (auto [at, x] : c.samples) {
            while (stepped < at) {
                // Counted before the frame runs, because the completion callback fires inside
                // steps(1) and copies this number into doneAt.
                ++stepped;
                steps(1);
            }
            // The tolerance is wider than elsewhere because up to 117 additions of 0.1f build up
            // rounding error.
            EXPECT_NEAR(o.localPosition().x, x, 1e-3f) << "after " << at << " steps";
        }
        EXPECT_EQ(doneAt, c.doneAtStep);
        EXPECT_EQ(completions, c.doneAtStep < 0 ? 0 : 1);
        EXPECT_EQ(Tween::isTweening(&o), c.doneAtStep < 0);
        // Endless tweens would otherwise keep running in the shared world while later cases are
        // tested.
        Tween::cancelAll(&o);
    }
}

// ---- completion ----

TEST_F(TweenTest, CompletionCanChainTweensBackAndForth) {
    // The wiggle: each completion starts the next leg, until the tweens are cancelled.
    Object& icon = world.createObject("icon");
    int legs = 0;
    // Both are declared before either is assigned, since each one's callback calls the other. They
    // are captured by reference and so must outlive the stepping below.
    std::function<void()> left, right;
    left = [&] {
        Tween::rotateZ(&icon, -3.0f, 0.1f).onComplete([&] {
            ++legs;
            right();
        });
    };
    right = [&] {
        Tween::rotateZ(&icon, 3.0f, 0.2f).onComplete([&] {
            ++legs;
            left();
        });
    };
    // The first leg takes one step and ends at -3. The next needs two, passing 0 on its way to 3,
    // and the third needs one again because its duration is 0.1 s, so three legs are complete
    // after four steps.
    left();
    steps(1);
    EXPECT_EQ(legs, 1);
    EXPECT_EQ(icon.localEulerAngles().z, -3.0f) << "the new leg has not run in the frame it was made";
    steps(1);
    EXPECT_NEAR(icon.localEulerAngles().z, 0.0f, 1e-4f) << "it starts from -3, not from 357";
    steps(1);
    EXPECT_EQ(legs, 2);
    EXPECT_EQ(icon.localEulerAngles().z, 3.0f);
    steps(1);
    EXPECT_EQ(legs, 3);
    EXPECT_EQ(icon.localEulerAngles().z, -3.0f);
    // The third completion has already started another leg, so without this call the icon would go
    // on wiggling.
    Tween::cancelAll(&icon);
    steps(5);
    EXPECT_EQ(legs, 3);
    EXPECT_EQ(icon.localEulerAngles().z, -3.0f);
}

TEST_F(TweenTest, CompletionMessageReachesItsTargetOnceWithItsArgument) {
    Object& mover = world.createObject("mover");
    auto& own = mover.addComponent<Receiver>();
    Object& target = world.createObject("target");
    auto& other = target.addComponent<Receiver>();
    // This message goes to a named object, while the one below names none and goes to the tween's
    // own object. The different arguments, 7 and 9, show which one arrived where.
    Tween::moveX(&mover, 1.0f, 0.2f).onComplete(&target, msg::TweenDone, 7);
    Tween::scale(&mover, 2.0f, 0.3f).onComplete(msg::TweenDone, 9);
    steps(2);
    EXPECT_EQ(other.done, std::vector<int>{7});
    EXPECT_TRUE(own.done.empty());
    steps(1); // three steps of 0.1 s add up to a hair less than 0.3 s in floats; that still counts as done
    EXPECT_EQ(own.done, std::vector<int>{9});
    steps(5);
    EXPECT_EQ(other.done, std::vector<int>{7});
    EXPECT_EQ(own.done, std::vector<int>{9});
}

TEST_F(TweenTest, RequiredReceiverThatNobodyAnswersLogsAnError) {
    Object& mover = world.createObject("mover");
    Object& deaf = world.createObject("deaf");
    Object& gone = world.createObject("gone");
    eng::LogCapture log;
    // The three tweens use different axes, because a second tween of the same property would
    // replace the first and its message would not be sent.
    Tween::moveX(&mover, 1.0f, 0.1f).onComplete(&deaf, msg::TweenDone, {}, eng::SendOptions::RequireReceiver);
    Tween::moveY(&mover, 1.0f, 0.1f).onComplete(&deaf, msg::TweenDone); // not required: quiet
    Tween::moveZ(&mover, 1.0f, 0.1f).onComplete(&gone, msg::Progress, {}, eng::SendOptions::RequireReceiver);
    // The target is gone before the tween completes. The tween belongs to mover, so it still
    // finishes and its required message finds nobody.
    Object::destroy(&gone);
    steps(1);
    EXPECT_EQ(log.count(eng::LogLevel::Error), 2);
    EXPECT_TRUE(log.contains(eng::LogLevel::Error, "TweenDone has no receiver"));
    EXPECT_TRUE(log.contains(eng::LogLevel::Error, "Progress has no receiver"));
}

// ---- cancelling ----

TEST_F(TweenTest, CancelByObjectStopsWhereItIsWithoutCompleting) {
    Object& parent = world.createObject("parent");
    Object& child = world.createObject("child", &parent);
    int completions = 0;
    auto count = [&] { ++completions; };
    Tween::moveLocalX(&parent, 10.0f, 1.0f).onComplete(count);
    Tween::moveLocalX(&child, 10.0f, 1.0f).onComplete(count);
    steps(5);
    Tween::cancelAll(&parent);
    EXPECT_FALSE(Tween::isTweening(&parent));
    EXPECT_TRUE(Tween::isTweening(&child)) << "children only when asked";
    // The parent has no tween left at this point, yet the call still has to go down to the child.
    Tween::cancelAll(&parent, true);
    EXPECT_FALSE(Tween::isTweening(&child));
    steps(10);
    // Both stay at the value of the fifth step; cancelling neither jumps to the end nor returns to
    // the start.
    EXPECT_NEAR(parent.localPosition().x, 5.0f, 1e-4f);
    EXPECT_NEAR(child.localPosition().x, 5.0f, 1e-4f);
    EXPECT_EQ(completions, 0);
}

// Given an object, cancelNamed stops the name on that object; without one it stops the name on
// both objects here. "lift" stops at 5 after five steps and both "slide" tweens at 6 after six,
// while the unnamed tween runs on to 10.
TEST_F(TweenTest, CancelByNameStopsOnlyTheNamedTweens) {
    Object& a = world.createObject("a");
    Object& b = world.createObject("b");
    Tween::moveLocalX(&a, 10.0f, 1.0f).name("slide");
    Tween::moveLocalY(&a, 10.0f, 1.0f);
    Tween::moveLocalX(&b, 10.0f, 1.0f).name("slide");
    Tween::moveLocalY(&b, 10.0f, 1.0f).name("lift");
    steps(5);
    Tween::cancelNamed(&b, "lift");
    steps(1);
    Tween::cancelNamed("slide");
    steps(4);
    EXPECT_NEAR(a.localPosition().x, 6.0f, 1e-4f);
    EXPECT_EQ(a.localPosition().y, 10.0f);
    EXPECT_NEAR(b.localPosition().x, 6.0f, 1e-4f);
    EXPECT_NEAR(b.localPosition().y, 5.0f, 1e-4f);
}

TEST_F(TweenTest, CancellingFromInsideCallbacksIsSafe) {
    Object& first = world.createObject("first");
    Object& second = world.createObject("second");
    Object& third = world.createObject("third");
    bool secondDone = false;
    // The first completion cancels a tween that would have completed later in the same frame.
    Tween::moveX(&first, 1.0f, 0.5f).onComplete([&] { Tween::cancelAll(&second); });
    Tween::moveX(&second, 1.0f, 0.5f).onComplete([&] { secondDone = true; });
    // An update callback cancels its own tween and its owner's other tween.
    Tween::moveX(&third, 1.0f, 1.0f);
    int updates = 0;
    bool selfDone = false;
    Tween::value(&third, 0.0f, 1.0f, 1.0f, [&](float) {
        // The cancel comes from within the tween's own update, in the second frame. The count must
        // stay at 2 although eight more frames follow.
        if (++updates == 2)
            Tween::cancelAll(&third);
    }).onComplete([&] { selfDone = true; });
    // Cancelled by its own update callback on the very last value: it does not complete either.
    Object& fourth = world.createObject("fourth");
    bool lastDone = false;
    Tween::value(&fourth, 0.0f, 1.0f, 0.5f, [&](float v) {
        // An exact comparison works because the last value handed over is the end value itself.
        if (v == 1.0f)
            Tween::cancelAll(&fourth);
    }).onComplete([&] { lastDone = true; });
    steps(10);
    EXPECT_FALSE(lastDone);
    EXPECT_EQ(first.position().x, 1.0f);
    EXPECT_FALSE(secondDone);
    // Four steps of 0.2. The fifth did not move it, since the completion of first ran earlier in
    // that frame and cancelled this tween before its turn.
    EXPECT_NEAR(second.position().x, 0.8f, 1e-5f);
    EXPECT_EQ(updates, 2);
    EXPECT_FALSE(selfDone);
    // The move was created before the value tween and had already taken its second step when the
    // callback cancelled both.
    EXPECT_NEAR(third.position().x, 0.2f, 1e-5f);
    EXPECT_EQ(liveTweens(), 0);
}

TEST_F(TweenTest, ANewerTweenOfTheSamePropertyReplacesTheOlderOne) {
    Object& dark = world.createObject("DarkObj");
    int brightDone = 0;
    int darkDone = 0;
    Tween::moveLocalX(&dark, 10.0f, 1.0f).onComplete([&] { ++brightDone; });
    Tween::moveLocalY(&dark, 5.0f, 1.0f); // another axis runs on
    steps(3);
    // The replacement happens when the newer tween begins to move, not when it is made. The older
    // one goes on from 3 to 5 during the 0.2 s delay, then the newer one takes x from 5 to 0.
    Tween::moveLocalX(&dark, 0.0f, 0.5f).delay(0.2f).onComplete([&] { ++darkDone; });
    steps(2);
    EXPECT_NEAR(dark.localPosition().x, 5.0f, 1e-4f) << "the older tween runs while the newer waits";
    steps(20);
    // A replaced tween counts as cancelled, so its completion does not run.
    EXPECT_EQ(brightDone, 0);
    EXPECT_EQ(darkDone, 1);
    EXPECT_EQ(dark.localPosition(), Vec3(0, 5, 0));
}

// ---- lifetime ----

TEST_F(TweenTest, TweensOfADestroyedObjectDieWithoutCompleting) {
    Object& o = world.createObject("doomed");
    Object& keeper = world.createObject("keeper");
    bool done = false;
    Tween t = Tween::moveX(&o, 10.0f, 1.0f).onComplete([&] { done = true; });
    // A value tween destroys its own owner from its update callback.
    Tween::value(&keeper, 0.0f, 1.0f, 1.0f, [&](float v) {
        // First true in the third frame, at 0.3, so the owner is destroyed while its tween is
        // being updated.
        if (v > 0.25f)
            Object::destroy(&keeper);
    });
    steps(3);
    // Taken before the destroy call, because the reference o must not be used after it.
    const eng::Handle<Object> doomed(&o);
    Object::destroy(&o);
    // Destroyed between frames, the object is freed at once: only its handle may be asked about it.
    EXPECT_EQ(doomed.get(), nullptr);
    EXPECT_FALSE(t.isAlive());
    steps(10);
    EXPECT_FALSE(done);
    EXPECT_EQ(liveTweens(), 0);
    t.ease(Ease::OutBack).delay(1.0f).cancel(); // a kept tween outlives its object harmlessly
}

TEST_F(TweenTest, SceneChangeDropsTheTweensOfTheOldScene) {
    world.registerScene("Next", [] {});
    Object& onStage = world.createObject("onStage");
    Object& persistent = world.createObject("persistent");
    world.dontDestroyOnLoad(persistent);
    bool stageDone = false;
    bool keptDone = false;
    Tween::moveX(&onStage, 1.0f, 0.5f).onComplete([&] { stageDone = true; });
    Tween::moveX(&persistent, 1.0f, 0.5f).onComplete([&] { keptDone = true; });
    steps(2);
    world.loadScene("Next");
    // The scene change has taken effect on return from loadScene: the tween of onStage is gone and
    // that of the persistent object is left.
    EXPECT_EQ(liveTweens(), 1);
    // The surviving tween keeps the 0.2 s it has already run, so five more steps are more than
    // enough to finish it.
    steps(5);
    EXPECT_FALSE(stageDone);
    EXPECT_TRUE(keptDone);
}

TEST_F(TweenTest, AnInactiveObjectsTweenWaitsUntilItIsActiveAgain) {
    Object& o = world.createObject("sleeper");
    Tween::moveLocalX(&o, 10.0f, 1.0f);
    steps(4);
    o.setActive(false);
    // These frames do not count towards the tween. Four steps before and six after the pause make
    // up its full 1 s.
    steps(10);
    EXPECT_NEAR(o.localPosition().x, 4.0f, 1e-4f);
    o.setActive(true);
    steps(5);
    EXPECT_NEAR(o.localPosition().x, 9.0f, 1e-4f);
    steps(1);
    EXPECT_EQ(o.localPosition().x, 10.0f);
}

// A tween started on null can still be chained like any other, but it has id 0, is not alive and
// does not run its callback. Callers therefore need no null check before starting, cancelling or
// asking.
TEST_F(TweenTest, ANullObjectGivesAnInertTween) {
    bool done = false;
    Tween t = Tween::scale(nullptr, 1.2f, 0.1f).ease(Ease::OutElastic).onComplete([&] { done = true; });
    EXPECT_FALSE(t.isAlive());
    EXPECT_EQ(t.id(), 0u);
    steps(3);
    EXPECT_FALSE(done);
    Tween::cancelAll(nullptr);
    EXPECT_FALSE(Tween::isTweening(nullptr));
}

} // namespace
