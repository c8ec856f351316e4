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
} // namespace msg

namespace {

class Ticker : public Component {
    ENG_COMPONENT(Ticker)
  public:
    static void bindMessages(MessageTable<Ticker>& t) { t.on(msg::Tick, &Ticker::Tick); }
    std::vector<float> at;
    /// Also records here when set, for calls that would land after the component is gone.
    std::vector<float>* outside = nullptr;
    void Tick() {
        at.push_back(World::current().time().time);
        if (outside)
            outside->push_back(World::current().time().time);
    }

    std::vector<std::string> steps;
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
    Object& o = Object::create("o");
    Ticker& t = o.addComponent<Ticker>();
};

constexpr float kDt = 0.1f;

} // namespace

TEST_F(TimingTest, DelayedCallRunsOnceWhenDue) {
    t.invoke(msg::Tick, 0.25f);
    EXPECT_TRUE(t.isInvoking(msg::Tick));
    world.runFrames(2, kDt);
    EXPECT_TRUE(t.at.empty());
    world.step(kDt);
    ASSERT_EQ(t.at.size(), 1u);
    EXPECT_NEAR(t.at[0], 0.3f, 1e-5f);
    world.runFrames(5, kDt);
    EXPECT_EQ(t.at.size(), 1u);
    EXPECT_FALSE(t.isInvoking());
}

TEST_F(TimingTest, RepeatingCallAndCancel) {
    t.invokeRepeating(msg::Tick, 0.2f, 0.3f);
    world.runFrames(9, kDt); // t = 0.9: due at 0.2, 0.5, 0.8
    EXPECT_EQ(t.at.size(), 3u);
    t.cancelInvoke(msg::Tick);
    world.runFrames(10, kDt);
    EXPECT_EQ(t.at.size(), 3u);
    EXPECT_FALSE(t.isInvoking(msg::Tick));
}

TEST_F(TimingTest, DestroyingTheComponentCancelsItsCalls) {
    std::vector<float> destroyedCalls, keptCalls;
    Ticker& kept = Object::create("kept").addComponent<Ticker>();
    kept.outside = &keptCalls;
    t.outside = &destroyedCalls;
    t.invoke(msg::Tick, 0.1f);
    kept.invoke(msg::Tick, 0.1f);
    const Handle<Object> gone(&o);
    Object::destroy(&o);
    world.runFrames(3, kDt);
    EXPECT_EQ(gone.get(), nullptr);
    EXPECT_TRUE(destroyedCalls.empty());
    EXPECT_EQ(keptCalls.size(), 1u) << "the same call on a live component still runs";
}

TEST_F(TimingTest, InvokeOfAnUnknownHandlerLogs) {
    LogCapture log;
    t.invoke(msg::Missing, 0.0f);
    world.step(kDt);
    EXPECT_TRUE(log.contains(LogLevel::Error, "Missing"));
}

TEST_F(TimingTest, RoutineWaitsForSecondsEndOfFrameAndNextFrame) {
    t.startRoutine(t.waits());
    EXPECT_EQ(t.steps, (std::vector<std::string>{"begin"})) << "a routine runs at once to its first wait";
    world.runFrames(4, kDt);
    EXPECT_EQ(t.steps.size(), 1u);
    world.step(kDt); // frame 5, t = 0.5
    ASSERT_EQ(t.steps.size(), 3u);
    EXPECT_EQ(t.steps[1], "after 0.5 at 5");
    EXPECT_EQ(t.steps[2], "end of frame 5");
    world.step(kDt);
    ASSERT_EQ(t.steps.size(), 4u);
    EXPECT_EQ(t.steps[3], "next frame 6");
}

TEST_F(TimingTest, RoutineStopsWithItsObject) {
    t.startRoutine(t.waits());
    o.setActive(false);
    world.runFrames(10, kDt);
    EXPECT_EQ(t.steps.size(), 1u);
}
