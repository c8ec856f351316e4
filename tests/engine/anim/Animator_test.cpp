/*
 * Checks the state machine that picks which clip drives an object and its children. The fixture
 * builds a pony with child objects and an empty controller. A test fills the controller with
 * parameters, states and transitions, adds the animator, then steps the world and reads three
 * things: the current state, the head's height and the calls noted by the Recorder. Idle raises
 * the head with clip time while Bored pins it at -1, so the height alone tells which clip is in
 * effect. Tests that loop over cases build a separate world and controller for each case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/AnimatedFloatTarget.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

using namespace eng;

namespace msg {
ENG_MESSAGE(animBegin);
ENG_MESSAGE(SelectTools);
} // namespace msg

namespace {

// Receives the handlers that clip events call on the animated object.
class Recorder : public Component {
    ENG_COMPONENT(Recorder)
  public:
    // The message names must match the strings that clips pass to addEvent. animBegin carries the
    // event's string argument; SelectTools carries none.
    static void bindMessages(MessageTable<Recorder>& t) {
        t.on(msg::animBegin, &Recorder::animBegin).on(msg::SelectTools, &Recorder::SelectTools);
    }
    std::vector<std::string> calls;
    void animBegin(std::string key) { calls.push_back(key); }
    void SelectTools() { calls.push_back("SelectTools"); }
    // For tests where the number of calls matters; where their order matters too, calls is
    // compared directly.
    int count(const std::string& s) const { return static_cast<int>(std::count(calls.begin(), calls.end(), s)); }
};

// Stands in for a renderer: clips switch it through its component enabled flag, found by type name.
class MeshRenderer : public Component {
    ENG_COMPONENT(MeshRenderer)
};

class Glow : public Component, public AnimatedFloatTarget {
    ENG_COMPONENT(Glow)
  public:
    float intensity = 0;
    // The result tells the caller whether the property exists here; an unknown name leaves
    // intensity as it was.
    bool setAnimatedFloat(std::string_view property, float value) override {
        if (property != "intensity")
            return false;
        intensity = value;
        return true;
    }
};

constexpr float kAnimatorDt = 0.1f;

class AnimatorTest : public ::testing::Test {
  protected:
    // Comes before the objects because members are initialised in declaration order, and a parent
    // must likewise come before its children. The children's names form the paths that clips use,
    // such as "Body/Head".
    World world;
    Object& pony = Object::create("Pony");
    Object& body = Object::create("Body", &pony);
    Object& head = Object::create("Head", &body);
    Object& hat = Object::create("Hat", &body);
    Recorder& rec = pony.addComponent<Recorder>();
    MeshRenderer& bodyRenderer = body.addComponent<MeshRenderer>();
    Glow& glow = hat.addComponent<Glow>();
    // Starts without states. Tests fill it before calling makeAnimator(), because the transitions
    // are checked when the animator is created.
    Ref<AnimatorController> ctrl = Ref<AnimatorController>::make("Pony");

    // Idle: looping 1 s clip raising the head from 0 to 1, voiced at its start.
    Ref<AnimationClip> idle() {
        auto c = Ref<AnimationClip>::make("Idle", 1.0f, true);
        c->addCurve("Body/Head", AnimatedProperty::PositionY, AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f));
        c->addEvent(0.0f, "animBegin", std::string("idle"));
        return c;
    }
    // Bored: a 0.5 s clip played once that lowers the head to -1 and selects the tools at its end.
    Ref<AnimationClip> bored() {
        auto c = Ref<AnimationClip>::make("Bored", 0.5f, false);
        c->addCurve("Body/Head", AnimatedProperty::PositionY, AnimationCurve::constant(-1.0f));
        c->addEvent(0.0f, "animBegin", std::string("C08"));
        c->addEvent(0.5f, "SelectTools");
        return c;
    }
    Animator& makeAnimator() { return pony.addComponent<Animator>(ctrl); }
};

} // namespace

TEST_F(AnimatorTest, StartsInTheDefaultStateAndDrivesChildPaths) {
    ctrl->addState("Idle", idle());
    Animator& anim = makeAnimator();
    // The first state added is the default, and it is already current before any frame has run.
    EXPECT_TRUE(anim.isInState("Idle"));
    world.step(0.25f);
    EXPECT_EQ(anim.currentStateName(), "Idle");
    EXPECT_NEAR(head.localPosition().y, 0.25f, 1e-5f);
    EXPECT_NEAR(anim.normalizedTime(), 0.25f, 1e-5f);
    world.runFrames(10, kAnimatorDt); // 1.25 s: the loop wrapped once
    EXPECT_NEAR(head.localPosition().y, 0.25f, 1e-4f);
    // Normalised time counts whole loops and does not wrap: 1.25 means one full pass and a quarter
    // of the second. The start event has been heard at 0 and again at 1.0.
    EXPECT_NEAR(anim.normalizedTime(), 1.25f, 1e-4f);
    EXPECT_EQ(rec.count("idle"), 2);
}

TEST_F(AnimatorTest, BoolParametersSwitchStatesBothWays) {
    ctrl->addBool("bored").addBool("ToIdle");
    ctrl->addState("Idle", idle());
    ctrl->addState("Bored", bored());
    ctrl->addTransition("Idle", "Bored").whenTrue("bored");
    // Conditions on one transition must hold together: ToIdle has to be set and bored cleared.
    ctrl->addTransition("Bored", "Idle").whenTrue("ToIdle").whenFalse("bored");
    Animator& anim = makeAnimator();

    world.runFrames(3, kAnimatorDt);
    EXPECT_TRUE(anim.isInState("Idle"));
    anim.setBool("bored", true);
    EXPECT_TRUE(anim.getBool("bored"));
    // One step both takes the transition and shows the new state: the head is already at Bored's
    // -1 and C08 has been called before the step returns.
    world.step(kAnimatorDt);
    EXPECT_TRUE(anim.isInState("Bored"));
    EXPECT_FLOAT_EQ(head.localPosition().y, -1.0f);
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"idle", "C08"}));

    anim.setBool("ToIdle", true); // not enough while "bored" is still set
    world.step(kAnimatorDt);
    EXPECT_TRUE(anim.isInState("Bored"));
    anim.setBool("bored", false);
    world.step(kAnimatorDt);
    EXPECT_TRUE(anim.isInState("Idle"));
    // Idle had run for well under its 1 s loop when it was left, so the second call comes from
    // entering the state again and not from a wrap.
    EXPECT_EQ(rec.count("idle"), 2);
}

TEST_F(AnimatorTest, IntegerConditionsCompareWithTheirThreshold) {
    struct Case {
        ConditionMode mode;
        int threshold;
        int value;
        bool fires;
    };
    const Case cases[] = {
        {ConditionMode::Equals, 3, 3, true},    {ConditionMode::Equals, 3, 4, false},
        {ConditionMode::NotEquals, 0, 2, true}, {ConditionMode::NotEquals, 0, 0, false},
        {ConditionMode::Greater, 2, 3, true},   {ConditionMode::Greater, 2, 2, false},
        {ConditionMode::Less, 2, 1, true},      {ConditionMode::Less, 2, 2, false},
    };
    for (const auto& c : cases) {
        World w;
        Object& o = Object::create("o");
        auto controller = Ref<AnimatorController>::make();
        controller->addInt("generic");
        // These states have no clip; transitions work without one.
        controller->addState("Idle");
        controller->addState("Generic");
        // The condition is appended directly so that the mode can come from the table. Thresholds
        // are stored as floats, hence the cast.
        controller->addTransition("Idle", "Generic")
            .conditions.push_back({"generic", c.mode, static_cast<float>(c.threshold)});
        Animator& anim = o.addComponent<Animator>(controller);
        anim.setInteger("generic", c.value);
        EXPECT_EQ(anim.getInteger("generic"), c.value);
        // Greater and Less are strict: with a threshold of 2, the value 2 fires neither.
        w.step(kAnimatorDt);
        EXPECT_EQ(anim.isInState("Generic"), c.fires)
            << "mode " << static_cast<int>(c.mode) << " threshold " << c.threshold << " value " << c.value;
    }
}

TEST_F(AnimatorTest, PlayByNameSwitchesAtOnce) {
    ctrl->addState("Idle", idle());
    ctrl->addState("Bored", bored());
    Animator& anim = makeAnimator();
    world.step(kAnimatorDt);

    // The switch does not wait for a frame or need a transition: state and time are already
    // changed when play() returns.
    anim.play("Bored");
    EXPECT_TRUE(anim.isInState("Bored"));
    EXPECT_FALSE(anim.isInState("Idle"));
    EXPECT_FLOAT_EQ(anim.normalizedTime(), 0.0f);
    world.step(kAnimatorDt);
    EXPECT_EQ(rec.count("C08"), 1);

    anim.play("Bored"); // already there: keeps going
    world.step(kAnimatorDt);
    // Two frames of 0.1 s in a 0.5 s clip give 0.4. A restart by the second play() would have
    // given 0.2 and another C08 call.
    EXPECT_NEAR(anim.normalizedTime(), 0.4f, 1e-5f);
    EXPECT_EQ(rec.count("C08"), 1);

    anim.play("Bored", 0.0f); // an explicit time restarts it
    world.step(kAnimatorDt);
    EXPECT_NEAR(anim.normalizedTime(), 0.2f, 1e-5f);
    EXPECT_EQ(rec.count("C08"), 2);

    LogCapture log;
    anim.play("Missing");
    // Repeated so that the count below shows one warning for two failed calls. The current state
    // is kept when the name is unknown.
    anim.play("Missing");
    EXPECT_TRUE(anim.isInState("Bored"));
    EXPECT_EQ(log.count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.contains("no state \"Missing\""));
}

TEST_F(AnimatorTest, ExitTimeWaitsForTheEndOfAClipPlayedOnce) {
    ctrl->addState("Idle", idle());
    ctrl->addState("Bored", bored());
    // Exit time is in normalised units, so 1.0 is the end of the clip whatever its length: here
    // 0.5 s.
    ctrl->addTransition("Bored", "Idle").withExitTime(1.0f);
    Animator& anim = makeAnimator();
    // Called before the first frame, so Idle is left before its start event is heard; the recorded
    // calls therefore begin with C08.
    anim.play("Bored");
    world.runFrames(4, kAnimatorDt); // 0.4 s of 0.5 s
    EXPECT_TRUE(anim.isInState("Bored"));
    world.step(kAnimatorDt);
    EXPECT_TRUE(anim.isInState("Idle"));
    // The order matters: the event at the very end of Bored is delivered before the transition
    // leaves it, and only then does Idle voice its start.
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"C08", "SelectTools", "idle"}));
}

TEST_F(AnimatorTest, ExitTimeBelowOneRecursOnEveryLoop) {
    ctrl->addBool("go");
    ctrl->addState("Idle", idle());
    ctrl->addState("Bored", bored());
    // On a looping clip the exit point comes round again: the transition is open from 0.5 to 1.0,
    // then from 1.5 to 2.0, and closed in between.
    ctrl->addTransition("Idle", "Bored").whenTrue("go").withExitTime(0.5f);
    Animator& anim = makeAnimator();
    world.runFrames(7, kAnimatorDt); // normalised 0.7, past the exit point of this loop
    anim.setBool("go", true);
    world.step(kAnimatorDt);
    EXPECT_TRUE(anim.isInState("Bored")) << "past the exit time the condition counts at once";

    // "go" is still true here and would send Idle back to Bored, but transitions are examined
    // during a step, and it is cleared before the next one.
    anim.play("Idle");
    anim.setBool("go", false);
    world.runFrames(12, kAnimatorDt); // normalised 1.2
    anim.setBool("go", true);
    // Reaches 1.4. The condition holds, but the exit point of the second loop is at 1.5, so
    // nothing happens yet; the two frames after this reach 1.6.
    world.runFrames(2, kAnimatorDt);
    EXPECT_TRUE(anim.isInState("Idle")) << "before the exit point of the second loop";
    world.runFrames(2, kAnimatorDt);
    EXPECT_TRUE(anim.isInState("Bored"));
}

TEST_F(AnimatorTest, TriggersAreUsedUpByTheirTransition) {
    ctrl->addTrigger("poke");
    ctrl->addState("Idle", idle());
    ctrl->addState("Bored", bored());
    ctrl->addTransition("Idle", "Bored").whenTrigger("poke");
    ctrl->addTransition("Bored", "Idle").withExitTime(1.0f);
    Animator& anim = makeAnimator();
    anim.setTrigger("poke");
    world.step(kAnimatorDt);
    EXPECT_TRUE(anim.isInState("Bored"));
    // Five frames finish the 0.5 s of Bored and return to Idle. The sixth runs in Idle, where a
    // trigger that was still set would fire the transition again.
    world.runFrames(6, kAnimatorDt);
    EXPECT_TRUE(anim.isInState("Idle")) << "the used trigger does not send it back";
}

TEST_F(AnimatorTest, AnyStateTransitionRestartsItselfOnlyWhenAllowed) {
    for (bool toSelf : {false, true}) {
        World w;
        Object& o = Object::create("o");
        auto controller = Ref<AnimatorController>::make();
        controller->addBool("hit");
        controller->addState("Idle");
        controller->addState("Hit", Ref<AnimationClip>::make("Hit", 1.0f, true));
        // A transition from any state also applies while its own destination is current; toSelf
        // decides whether it may then fire again.
        controller->addTransition(std::string(kAnyState), "Hit").whenTrue("hit").toSelf(toSelf);
        Animator& anim = o.addComponent<Animator>(controller);
        // Left set for the whole run, so the condition holds in each of the five frames.
        anim.setBool("hit", true);
        w.runFrames(5, kAnimatorDt);
        EXPECT_TRUE(anim.isInState("Hit"));
        if (toSelf) {
            EXPECT_LT(anim.normalizedTime(), 0.05f) << "restarted every frame";
        } else {
            // The first frame enters the state at 0 and the other four add 0.1 each, which makes
            // 0.4.
            EXPECT_NEAR(anim.normalizedTime(), 0.4f, 1e-5f);
        }
    }
}

TEST_F(AnimatorTest, CrossFadeBlendsAndSwitchesWhenItEnds) {
    ctrl->addBool("bored");
    ctrl->addState("Idle", idle());
    ctrl->addState("Bored", bored());
    // A duration turns the switch into a blend over 0.2 s, which is two frames here.
    ctrl->addTransition("Idle", "Bored").whenTrue("bored").withDuration(0.2f);
    Animator& anim = makeAnimator();
    world.runFrames(5, kAnimatorDt); // head at 0.5
    anim.setBool("bored", true);
    world.step(kAnimatorDt); // the fade begins after this frame's step
    EXPECT_TRUE(anim.isInTransition());
    // During a fade the source still counts as the current state, and the destination is available
    // as the next state.
    EXPECT_TRUE(anim.isInState("Idle"));
    EXPECT_EQ(anim.nextStateName(), "Bored");
    EXPECT_EQ(rec.count("C08"), 1) << "the destination starts with its first frame";
    // The fade is 0.1 s into its 0.2 s, so both poses weigh 0.5. Idle keeps advancing while it
    // fades out, which gives 0.35 - 0.5 = -0.15.
    world.step(kAnimatorDt); // halfway: Idle at 0.7, Bored at -1
    EXPECT_NEAR(head.localPosition().y, 0.5f * 0.7f + 0.5f * -1.0f, 1e-4f);
    world.step(kAnimatorDt);
    EXPECT_FALSE(anim.isInTransition());
    EXPECT_TRUE(anim.isInState("Bored"));
    EXPECT_FLOAT_EQ(head.localPosition().y, -1.0f);
}

TEST_F(AnimatorTest, ClipEventsFireOncePerCrossingAlsoForBigSteps) {
    auto clip = Ref<AnimationClip>::make("Loop", 1.0f, true);
    clip->addEvent(0.0f, "animBegin", std::string("start")).addEvent(0.5f, "animBegin", std::string("mid"));
    ctrl->addState("Loop", clip);
    makeAnimator();
    world.runFrames(20, kAnimatorDt); // 2.0 s: starts at 0, 1, 2; middles at 0.5, 1.5
    EXPECT_EQ(rec.count("start"), 3);
    EXPECT_EQ(rec.count("mid"), 2);
    // A single frame longer than two loops must deliver the events of each loop it crosses, not
    // just those near its end.
    world.step(2.2f); // 2.0 -> 4.2: middles 2.5, 3.5; starts 3, 4
    EXPECT_EQ(rec.count("start"), 5);
    EXPECT_EQ(rec.count("mid"), 4);
}

TEST_F(AnimatorTest, ClipsSwitchActiveFlagsRenderersAndFloatsOnChildren) {
    auto clip = Ref<AnimationClip>::make("Show", 1.0f, false);
    // Flag curves switch at their keys: the hat is hidden until 0.5 s, and the body's renderer is
    // on until 0.3 s.
    clip->addActiveCurve("Body/Hat", AnimationCurve::fromPairs({{0.0f, 0.0f}, {0.5f, 1.0f}}));
    clip->addEnabledCurve("Body", "MeshRenderer", AnimationCurve::fromPairs({{0.0f, 1.0f}, {0.3f, 0.0f}}));
    clip->addFloatCurve("Body/Hat", "Glow", "intensity", AnimationCurve::linear(0.0f, 0.0f, 1.0f, 2.0f));
    // Empty curves stand for axes that are not animated. The scale curves show the effect: x
    // becomes 2 while y and z keep their 1. The empty path means the animated object itself.
    clip->addRotationCurves("Body", {}, {}, AnimationCurve::linear(0.0f, 0.0f, 1.0f, 90.0f));
    clip->addScaleCurves("", AnimationCurve::constant(2.0f), {}, {});
    ctrl->addState("Show", clip);
    makeAnimator();

    world.step(kAnimatorDt);
    EXPECT_FALSE(hat.activeSelf());
    EXPECT_TRUE(bodyRenderer.enabled());
    // A tenth of the way from 0 to 90 degrees.
    EXPECT_NEAR(body.localEulerAngles().z, 9.0f, 1e-3f);
    EXPECT_EQ(pony.localScale(), (Vec3{2.0f, 1.0f, 1.0f}));
    // Now at 0.4 s: past the renderer's key at 0.3 but before the hat's at 0.5, so both are off.
    world.runFrames(3, kAnimatorDt);
    EXPECT_FALSE(bodyRenderer.enabled());
    EXPECT_FALSE(hat.activeSelf());
    world.runFrames(2, kAnimatorDt);
    EXPECT_TRUE(hat.activeSelf());
    // At 0.6 s the line from 0 to 2 has reached 1.2.
    EXPECT_NEAR(glow.intensity, 1.2f, 1e-4f) << "floats are driven also while the object was hidden";
}

TEST_F(AnimatorTest, MissingChildrenAreSkippedWithOneWarning) {
    auto clip = Ref<AnimationClip>::make("Lost", 1.0f, true);
    clip->addCurve("Body/Tail", AnimatedProperty::PositionX, AnimationCurve::constant(3.0f));
    // The object exists but has no such component. This is a separate case from the missing object
    // above, and the warning names the object instead of the path.
    clip->addEnabledCurve("Body/Head", "MeshRenderer", AnimationCurve::constant(0.0f));
    clip->addCurve("Body/Head", AnimatedProperty::PositionX, AnimationCurve::constant(5.0f));
    ctrl->addState("Lost", clip);
    makeAnimator();
    LogCapture log;
    // Several frames run so that a warning repeated per frame would raise the count above two. The
    // valid curve for the head is applied despite the two failures.
    world.runFrames(5, kAnimatorDt);
    EXPECT_EQ(log.count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.contains("no object \"Body/Tail\""));
    EXPECT_TRUE(log.contains("no MeshRenderer on \"Head\""));
    EXPECT_FLOAT_EQ(head.localPosition().x, 5.0f);
}

TEST_F(AnimatorTest, DisablingResetsStateAndParametersUnlessKept) {
    for (bool keep : {false, true}) {
        World w;
        Object& o = Object::create("o");
        auto controller = Ref<AnimatorController>::make();
        controller->addBool("bored");
        controller->addState("Idle");
        controller->addState("Bored");
        controller->addTransition("Idle", "Bored").whenTrue("bored");
        Animator& anim = o.addComponent<Animator>(controller);
        anim.setKeepStateOnDisable(keep);
        anim.setBool("bored", true);
        w.step(kAnimatorDt);
        ASSERT_TRUE(anim.isInState("Bored"));
        // No frame runs between hiding and showing, so the result comes from the toggle itself.
        // Without keeping, both the state and the parameter return to their defaults; if the
        // parameter stayed set, the next frame would lead straight back to Bored.
        o.setActive(false);
        o.setActive(true);
        EXPECT_EQ(anim.isInState("Bored"), keep);
        EXPECT_EQ(anim.getBool("bored"), keep);
    }
}

TEST_F(AnimatorTest, UnknownParametersWarnOncePerName) {
    ctrl->addBool("ToIdle").addInt("generic");
    ctrl->addState("Idle");
    Animator& anim = makeAnimator();
    LogCapture log;
    for (int i = 0; i < 3; ++i) {
        // Parameter names are case-sensitive, so this one is unknown although "ToIdle" exists.
        anim.setBool("toidle", true);
        anim.setInteger("ToIdle", 2); // wrong type
    }
    // Writing an int to a bool parameter is refused and leaves its value unchanged.
    EXPECT_FALSE(anim.getBool("ToIdle"));
    EXPECT_EQ(log.count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.contains("no parameter \"toidle\""));
    EXPECT_TRUE(log.contains("\"ToIdle\" is not an int"));
}

TEST_F(AnimatorTest, BrokenTransitionsAreReportedAndIgnored) {
    ctrl->addBool("b");
    ctrl->addState("Idle");
    ctrl->addTransition("Idle", "Nowhere").whenTrue("b");
    ctrl->addTransition("Idle", "Idle").whenTrue("nope");
    // With neither a condition nor an exit time nothing can set this transition off. That earns a
    // warning, while the two unknown names above are errors.
    ctrl->addTransition("Idle", "Idle");
    // Capture begins after the graph is built, so the messages counted below come from creating
    // the animator.
    LogCapture log;
    Animator& anim = makeAnimator();
    EXPECT_EQ(log.count(LogLevel::Error), 2);
    EXPECT_TRUE(log.contains("no state \"Nowhere\""));
    EXPECT_TRUE(log.contains("no parameter \"nope\""));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "never fires"));
    // The condition of the first transition is now met, but its destination does not exist, so the
    // animator stays where it is.
    anim.setBool("b", true);
    world.runFrames(3, kAnimatorDt);
    EXPECT_TRUE(anim.isInState("Idle"));
}

namespace msg {
ENG_MESSAGE(GetBored);
} // namespace msg

namespace {

// Sets a parameter from a delayed call and records the head height its late update sees.
class Driver : public Component {
    ENG_COMPONENT(Driver)
  public:
    static void bindMessages(MessageTable<Driver>& t) { t.on(msg::GetBored, &Driver::GetBored); }
    // Both pointers must be set before the first frame, because lateUpdate() and GetBored() use
    // them without a check.
    Animator* anim = nullptr;
    Object* head = nullptr;
    std::vector<float> seen;
    void GetBored() { anim->setBool("bored", true); }
    void lateUpdate() override { seen.push_back(head->localPosition().y); }
};

} // namespace

TEST_F(AnimatorTest, ParametersSetByDelayedCallsShowInTheSameFramesLateUpdate) {
    ctrl->addBool("bored");
    ctrl->addState("Idle", idle());
    ctrl->addState("Bored", bored());
    ctrl->addTransition("Idle", "Bored").whenTrue("bored");
    Driver& driver = pony.addComponent<Driver>();
    driver.anim = &makeAnimator();
    driver.head = &head;
    // 0.15 s lies after the first frame's end at 0.1 and before the second's at 0.2. The second
    // lateUpdate already sees -1, so within a frame delayed calls run first, then animation, then
    // late updates.
    driver.invoke(msg::GetBored, 0.15f); // due in the second frame
    world.runFrames(2, kAnimatorDt);
    ASSERT_EQ(driver.seen.size(), 2u);
    EXPECT_NEAR(driver.seen[0], 0.1f, 1e-5f);
    EXPECT_FLOAT_EQ(driver.seen[1], -1.0f);
}

TEST_F(AnimatorTest, DestroyedAnimatorsLeaveTheSystem) {
    ctrl->addState("Idle", idle());
    makeAnimator();
    world.step(kAnimatorDt);
    // The test did not create the system itself; it is there because an animator was added.
    auto* system = world.system<AnimationSystem>();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->playerCount(), 1);
    Object::destroy(&pony);
    // The count is read after a further frame, once the destruction has been carried out.
    world.step(kAnimatorDt);
    EXPECT_EQ(system->playerCount(), 0);
}
