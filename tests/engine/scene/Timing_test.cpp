/*
 * Checks what the World does as its clock advances: delayed and repeating calls, routines that
 * wait, and fixed physics steps. Tests schedule work on components, advance the world by fixed
 * amounts with step or runFrames, and compare the recorded times or names with the expected ones.
 * Nothing depends on real time, so the frame in which a call falls due can be worked out from the
 * step length. Calls due in one frame run in the order they were scheduled, and a handler may
 * cancel later ones or destroy their object.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/timing/Routine.h"

using namespace eng;

namespace msg {
ENG_MESSAGE(Tick);
ENG_MESSAGE(Missing);
ENG_MESSAGE(Stop);
ENG_MESSAGE(Other);
} // namespace msg

namespace {

class Ticker : public Component {
    ENG_COMPONENT(Ticker)
  public:
    static void bindMessages(MessageTable<Ticker>& t) { t.on(msg::Tick, &Ticker::Tick); }
    // World time at which each Tick ran, so a test can check both how many calls came and when.
    std::vector<float> at;
    /// Also records here when set, for calls that would land after the component is gone.
    std::vector<float>* outside = nullptr;
    void Tick() {
        at.push_back(World::current().time().time);
        if (outside)
            outside->push_back(World::current().time().time);
    }

    std::vector<std::string> steps;
    // Passes through the three kinds of wait in turn. The notes after the waits carry the frame
    // number, which tells a resume in the same frame from one in the next.
    Routine waits() {
        steps.push_back("begin");
        co_await WaitForSeconds{0.5f};
        steps.push_back("after 0.5 at " + std::to_string(World::current().time().frameCount));
        co_await WaitForEndOfFrame{};
        steps.push_back("end of frame " + std::to_string(World::current().time().frameCount));
        co_await NextFrame{};
        steps.push_back("next frame " + std::to_string(World::current().time().frameCount));
    }
};

class TimingTest : public ::testing::Test {
  protected:
    World world;
    // Members are initialised in the order they are declared, so the world exists before the
    // object and the object before its component.
    Object& o = Object::create("o");
    Ticker& t = o.addComponent<Ticker>();
};

constexpr float kTimingDt = 0.1f;

// Writes its calls to a shared log; its Stop handler runs whatever the case gives it (cancel, destroy,
// schedule). The log outlives the objects, so a case may destroy one.
class Stopper : public Component {
    ENG_COMPONENT(Stopper)
  public:
    static void bindMessages(MessageTable<Stopper>& t) {
        t.on(msg::Stop, &Stopper::Stop);
        t.on(msg::Tick, &Stopper::Tick);
        t.on(msg::Other, &Stopper::Other);
    }
    std::function<void()> onStop;
    // Has to be set before the first handler runs, because note writes through it without a check.
    std::vector<std::string>* log = nullptr;
    void Stop() {
        note("Stop");
        if (onStop)
            onStop();
    }
    void Tick() { note("Tick"); }
    void Other() { note("Other"); }

  private:
    // Puts the object's name in front, so calls of two Stoppers can be told apart in one log, as
    // in "self.Stop" and "other.Tick".
    void note(const char* what) { log->push_back(object().name() + "." + what); }
};

} // namespace

TEST_F(TimingTest, DelayedCallRunsOnceWhenDue) {
    // Frames end at 0.1, 0.2 and 0.3, so a delay of 0.25 is passed in the third frame, and the
    // call sees the time 0.3 and not 0.25.
    t.invoke(msg::Tick, 0.25f);
    EXPECT_TRUE(t.isInvoking(msg::Tick));
    world.runFrames(2, kTimingDt);
    EXPECT_TRUE(t.at.empty());
    world.step(kTimingDt);
    ASSERT_EQ(t.at.size(), 1u);
    EXPECT_NEAR(t.at[0], 0.3f, 1e-5f);
    world.runFrames(5, kTimingDt);
    EXPECT_EQ(t.at.size(), 1u);
    // Without an argument the question covers any message, so nothing at all may be left pending.
    EXPECT_FALSE(t.isInvoking());
}

TEST_F(TimingTest, RepeatingCallAndCancel) {
    t.invokeRepeating(msg::Tick, 0.2f, 0.3f);
    world.runFrames(9, kTimingDt); // t = 0.9: due at 0.2, 0.5, 0.8
    EXPECT_EQ(t.at.size(), 3u);
    t.cancelInvoke(msg::Tick);
    // Another whole second, long enough for three more calls if the cancelled one were still
    // scheduled.
    world.runFrames(10, kTimingDt);
    EXPECT_EQ(t.at.size(), 3u);
    EXPECT_FALSE(t.isInvoking(msg::Tick));
}

TEST_F(TimingTest, DestroyingTheComponentCancelsItsCalls) {
    std::vector<float> destroyedCalls, keptCalls;
    Ticker& kept = Object::create("kept").addComponent<Ticker>();
    // The results go to vectors owned by the test, since the vector inside a destroyed Ticker can
    // no longer be read.
    kept.outside = &keptCalls;
    t.outside = &destroyedCalls;
    t.invoke(msg::Tick, 0.1f);
    kept.invoke(msg::Tick, 0.1f);
    const Handle<Object> gone(&o);
    Object::destroy(&o);
    world.runFrames(3, kTimingDt);
    EXPECT_EQ(gone.get(), nullptr);
    EXPECT_TRUE(destroyedCalls.empty());
    EXPECT_EQ(keptCalls.size(), 1u) << "the same call on a live component still runs";
}

TEST_F(TimingTest, InvokeOfAnUnknownHandlerLogs) {
    LogCapture log;
    // Scheduling a message without a handler is accepted; the error is looked for after the step
    // in which the call falls due.
    t.invoke(msg::Missing, 0.0f);
    world.step(kTimingDt);
    EXPECT_TRUE(log.contains(LogLevel::Error, "Missing"));
}

TEST_F(TimingTest, RoutineWaitsForSecondsEndOfFrameAndNextFrame) {
    t.startRoutine(t.waits());
    EXPECT_EQ(t.steps, (std::vector<std::string>{"begin"})) << "a routine runs at once to its first wait";
    // Four frames reach 0.4, short of the half second, so only "begin" is there.
    world.runFrames(4, kTimingDt);
    EXPECT_EQ(t.steps.size(), 1u);
    world.step(kTimingDt); // frame 5, t = 0.5
    ASSERT_EQ(t.steps.size(), 3u);
    EXPECT_EQ(t.steps[1], "after 0.5 at 5");
    // The wait for the end of the frame starts and finishes within frame 5, so a single step adds
    // two notes.
    EXPECT_EQ(t.steps[2], "end of frame 5");
    world.step(kTimingDt);
    ASSERT_EQ(t.steps.size(), 4u);
    EXPECT_EQ(t.steps[3], "next frame 6");
}

TEST_F(TimingTest, RoutineStopsWithItsObject) {
    t.startRoutine(t.waits());
    // The routine is halfway through its first wait. Ten frames cover a full second, twice what
    // the wait needs, and still nothing may follow "begin".
    o.setActive(false);
    world.runFrames(10, kTimingDt);
    EXPECT_EQ(t.steps.size(), 1u);
}

class DelayedCalls : public ::testing::Test {
  protected:
    World world;
    std::vector<std::string> log;
    // make stores the address of log and creates objects in the world, so both members must be
    // declared above this one.
    Stopper& self = make("self");
    Stopper& other = make("other");

    Stopper& make(const char* name) {
        Stopper& s = Object::create(name).addComponent<Stopper>();
        s.log = &log;
        return s;
    }
    using Log = std::vector<std::string>;
};

TEST(DelayedCallsCancel, ACallCancelledByAnEarlierHandlerOfTheSameFrameDoesNotRun) {
    // Every call is due in the same frame and runs in the order it was scheduled, Stop first.
    struct Case {
        const char* name;
        std::function<void(Stopper& self, Stopper& other)> stop;
        std::vector<std::string> calls;
    };
    // The five calls are scheduled as self.Stop, self.Tick, other.Tick, other.Other, self.Other.
    // Each expected list is that sequence without the calls that the Stop handler removed, so the
    // first case loses just other.Tick.
    const std::vector<Case> cases = {
        {"one message of another component",
         [](Stopper&, Stopper& other) { other.cancelInvoke(msg::Tick); },
         {"self.Stop", "self.Tick", "other.Other", "self.Other"}},
        {"every call of another component",
         [](Stopper&, Stopper& other) { other.cancelInvoke(); },
         {"self.Stop", "self.Tick", "self.Other"}},
        {"a later call of its own component",
         [](Stopper& self, Stopper&) { self.cancelInvoke(msg::Tick); },
         {"self.Stop", "other.Tick", "other.Other", "self.Other"}},
        {"every call of its own component",
         [](Stopper& self, Stopper&) { self.cancelInvoke(); },
         {"self.Stop", "other.Tick", "other.Other"}},
        {"the other object destroyed",
         [](Stopper&, Stopper& other) { Object::destroy(&other.object()); },
         {"self.Stop", "self.Tick", "self.Other"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world and log for each case, so that calls left over from one cannot show up in
        // the next.
        World world;
        std::vector<std::string> log;
        Stopper& self = Object::create("self").addComponent<Stopper>();
        Stopper& other = Object::create("other").addComponent<Stopper>();
        self.log = other.log = &log;
        // Holds references to c, self and other, which is enough because it runs only inside
        // runFrames below.
        self.onStop = [&] { c.stop(self, other); };
        self.invoke(msg::Stop, 0.1f);
        self.invoke(msg::Tick, 0.1f);
        other.invoke(msg::Tick, 0.1f);
        other.invoke(msg::Other, 0.1f);
        self.invoke(msg::Other, 0.1f);
        // The calls are due in the first frame; the two further frames would reveal one that was
        // merely put off.
        world.runFrames(3, kTimingDt);
        EXPECT_EQ(log, c.calls);
    }
}

TEST_F(DelayedCalls, PendingCallsOfTheRunningFrameCountAsInvokingUntilCancelled) {
    std::vector<bool> seen;
    self.onStop = [&] {
        // Stop is already running in the frame in which Tick is due, yet Tick has not run and so
        // still counts as pending.
        seen.push_back(other.isInvoking(msg::Tick));
        other.cancelInvoke(msg::Tick);
        seen.push_back(other.isInvoking(msg::Tick));
    };
    self.invoke(msg::Stop, 0.1f);
    other.invoke(msg::Tick, 0.1f);
    world.step(kTimingDt);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_EQ(log, Log{"self.Stop"});
}

TEST_F(DelayedCalls, CallsScheduledByAHandlerRunInALaterFrame) {
    // A delay of zero is due at once, but must wait for the next frame. Otherwise a handler that
    // keeps rescheduling itself could hold up the frame for good.
    self.onStop = [&] { self.invoke(msg::Tick, 0.0f); };
    self.invoke(msg::Stop, 0.1f);
    world.step(kTimingDt);
    EXPECT_EQ(log, Log{"self.Stop"});
    EXPECT_TRUE(self.isInvoking(msg::Tick));
    world.step(kTimingDt);
    EXPECT_EQ(log, (Log{"self.Stop", "self.Tick"}));
}

TEST_F(DelayedCalls, ARepeatingCallCancelledByItsOwnHandlerStops) {
    // Cancels from within the call itself, so the repeat must not be scheduled again once the
    // handler returns. Five frames would otherwise log five calls.
    self.onStop = [&] { self.cancelInvoke(msg::Stop); };
    self.invokeRepeating(msg::Stop, 0.1f, 0.1f);
    world.runFrames(5, kTimingDt);
    EXPECT_EQ(log, Log{"self.Stop"});
    EXPECT_FALSE(self.isInvoking());
}

namespace {

// Counts the physics steps of each frame.
class StepCounter : public Component {
    ENG_COMPONENT(StepCounter)
  public:
    int steps = 0;
    float stepDt = 0;
    void fixedUpdate() override {
        ++steps;
        // During a fixed update the world's deltaTime is expected to be the length of the physics
        // step and not that of the frame.
        stepDt = World::current().time().deltaTime;
    }
};

} // namespace

TEST(PhysicsSteps, AFrameRunsAtMostTheCappedNumberOfStepsAndDropsTheRest) {
    struct Case {
        float frameDt;
        int steps;      // in that frame
        int stepsAfter; // in a following frame of 0.02 s: no backlog carried over
    };
    // With steps of 0.02 s, a frame of 0.1 s needs 5 and one of 0.16 s exactly the 8 allowed. A
    // frame of 0.5 s would need 25, so 8 run and 17 are dropped.
    const Case cases[] = {
        {0.02f, 1, 1}, {0.1f, 5, 1}, {0.16f, 8, 1}, {0.5f, 8, 1}, {1e6f, 8, 1}, // once 50 million steps in one frame
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frameDt);
        World world;
        ASSERT_EQ(world.time().maxFixedStepsPerFrame, 8);
        StepCounter& counter = Object::create("o").addComponent<StepCounter>();
        world.step(0.02f); // starts the component
        counter.steps = 0;
        world.step(c.frameDt);
        EXPECT_EQ(counter.steps, c.steps);
        EXPECT_EQ(counter.stepDt, world.time().fixedDeltaTime);
        counter.steps = 0;
        // An ordinary frame must run its single step again; dropped time that had been kept would
        // push this count up to the cap.
        world.step(0.02f);
        EXPECT_EQ(counter.steps, c.stepsAfter);
    }
}

TEST(PhysicsSteps, TheCapCanBeRaised) {
    World world;
    world.timeMutable().maxFixedStepsPerFrame = 50;
    StepCounter& counter = Object::create("o").addComponent<StepCounter>();
    world.step(0.02f);
    counter.steps = 0;
    // One second holds 50 steps of 0.02 s, which just fits the raised cap and is far above the
    // usual 8.
    world.step(1.0f);
    EXPECT_EQ(counter.steps, 50);
}
