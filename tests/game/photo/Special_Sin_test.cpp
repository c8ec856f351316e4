/*
 * Steps a small world holding one bobbing figure and checks where its height, clock and speed end
 * up. bob() attaches the component and runs one frame, in which it takes its start height; after
 * that the tests send messages, run time on and read the component's fields and the object's
 * position. The clock needs both the booth as current tool and the running flag, static state that
 * ride_running() turns on and the fixture puts back before and after every test.
 */
#include "game/photo/Special_Sin.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/NewPub.h"
#include "game/core/ToolNumbers.h"
#include "game/photo/PhotoMessages.h"
#include "game/photo/Special_Switch.h"

namespace {

constexpr float kStep = 0.02f;

// A ride with one figure two levels below it: ride -> figures -> horse.
class SpecialSinTest : public ::testing::Test {
  protected:
    void SetUp() override {
        NewPub::resetDefaults();
        Special_Switch::switchonoff = false;
        ride = &world.createObject("Ride");
        figures = &world.createObject("Figures", ride);
        horse = &world.createObject("Horse", figures);
        horse->setPosition({3, 6, -20});
    }
    void TearDown() override {
        NewPub::resetDefaults();
        Special_Switch::switchonoff = false;
    }
    // The horse must stand at its start height before this call: the step below is the component's
    // first frame, which takes that height into positiony.
    Special_Sin& bob(int sinvalue) {
        auto& s = horse->addComponent<Special_Sin>();
        s.sinvalue = sinvalue;
        world.step(kStep);
        return s;
    }
    void ride_running() {
        NewPub::toolnum = tools::PhotoBooth;
        Special_Switch::switchonoff = true;
    }

    eng::World world;
    eng::Object* ride = nullptr;
    eng::Object* figures = nullptr;
    eng::Object* horse = nullptr;
};

TEST_F(SpecialSinTest, EachPhaseRestsAtItsOwnHeightAndKeepsXAndZ) {
    struct Case {
        int sinvalue;
        float offset; // rest height above the start height
    };
    // sin(3 x 1.570796 x k): the figures' phase 1 hangs a unit low, the pony's phase 2 stays put.
    const Case cases[] = {{0, 0.0f}, {1, -1.0f}, {2, 0.0f}, {3, 1.0f}};
    for (const Case& c : cases) {
        // Phase 1 leaves the horse at y 5, and the next component would take that as its start
        // height, so y goes back to 6 first.
        horse->setPosition({3, 6, -20});
        if (auto* old = horse->getComponent<Special_Sin>())
            eng::Object::destroy(old);
        world.step(kStep);
        Special_Sin& s = bob(c.sinvalue);
        EXPECT_FLOAT_EQ(s.positiony, 6.0f) << "phase " << c.sinvalue;
        EXPECT_NEAR(horse->position().y, 6.0f + c.offset, 1e-4f) << "phase " << c.sinvalue;
        EXPECT_FLOAT_EQ(horse->position().x, 3.0f);
        EXPECT_FLOAT_EQ(horse->position().z, -20.0f);
        EXPECT_NEAR(s.values, c.offset, 1e-4f);
    }
}

TEST_F(SpecialSinTest, BobsOnlyInTheBoothWhileTheRideRuns) {
    Special_Sin& s = bob(1);
    s.speed = 1.0f;
    const float rest = horse->position().y;

    struct Case {
        int toolnum;
        bool running;
        bool moves;
    };
    // The moving row has to stay last: the rows before it compare the height with rest, and the
    // clock check after the loop expects 0.2 s from a single row.
    const Case cases[] = {
        {tools::Brush, true, false},
        {tools::PhotoBooth, false, false},
        {tools::None, true, false},
        {tools::PhotoBooth, true, true},
    };
    for (const Case& c : cases) {
        NewPub::toolnum = c.toolnum;
        Special_Switch::switchonoff = c.running;
        const float clock = s.timer;
        world.runFor(0.2f, kStep);
        EXPECT_EQ(s.timer > clock, c.moves) << "tool " << c.toolnum << " running " << c.running;
        if (!c.moves) {
            EXPECT_FLOAT_EQ(horse->position().y, rest);
        }
    }
    // Wherever the clock stands, the figure is where the height rule puts it.
    EXPECT_NEAR(s.timer, 0.2f, 1e-3f);
    EXPECT_NEAR(horse->position().y, s.heightAt(s.timer), 1e-4f);
    // With the clock at 0.2 and phase 1 this is sin(5.312), about -0.825, so the figure stands
    // near 5.175.
    EXPECT_NEAR(horse->position().y, 6.0f + std::sin((s.timer + 1.570796f) * 3.0f), 1e-4f);
}

TEST_F(SpecialSinTest, SpeedRisesAndFallsOverAboutHalfASecondAndScalesTheClock) {
    Special_Sin& s = bob(1);
    ride_running();
    horse->sendMessage(msg::Speed_High);
    // The two waits add up to 0.62 s, just past the end of the ease; the first ends near its
    // middle, where the bounds leave room for the shape of the curve.
    world.runFor(0.28f, kStep);
    EXPECT_GT(s.speed, 0.3f);
    EXPECT_LT(s.speed, 0.7f) << "eased, so about half way at half time";
    world.runFor(0.34f, kStep);
    EXPECT_FLOAT_EQ(s.speed, 1.0f);

    const float clock = s.timer;
    world.runFor(0.5f, kStep);
    EXPECT_NEAR(s.timer - clock, 0.5f, 1e-3f) << "full speed runs the clock with game time";

    horse->sendMessage(msg::Speed_Slow);
    world.runFor(0.62f, kStep);
    EXPECT_FLOAT_EQ(s.speed, 0.0f);
    const float stopped = s.timer;
    world.runFor(0.3f, kStep);
    EXPECT_FLOAT_EQ(s.timer, stopped);
}

TEST_F(SpecialSinTest, ResetTimeRestartsTheClockAtRestEvenDuringASpeedUp) {
    Special_Sin& s = bob(1);
    ride_running();
    horse->sendMessage(msg::Speed_High);
    world.runFor(1.3f, kStep);
    ASSERT_GT(s.timer, 0.5f);
    // The reset cuts this slow-down off after 0.1 s. The 0.6 s wait at the end outlasts what was
    // left of it, so a tween that survived would show in the speed.
    horse->sendMessage(msg::Speed_Slow);
    world.runFor(0.1f, kStep);

    horse->sendMessage(msg::ResetTime);
    EXPECT_FLOAT_EQ(s.timer, 0.0f);
    EXPECT_FLOAT_EQ(s.speed, 0.0f);
    EXPECT_NEAR(horse->position().y, 5.0f, 1e-4f);
    world.runFor(0.6f, kStep);
    EXPECT_FLOAT_EQ(s.speed, 0.0f) << "the slow-down tween that was under way does not come back";
    EXPECT_FLOAT_EQ(s.timer, 0.0f);
}

TEST_F(SpecialSinTest, ResetPutsTheFigureAtRestKeepsItsClockAndHidesTheRide) {
    Special_Sin& s = bob(1);
    ride_running();
    horse->sendMessage(msg::Speed_High);
    world.runFor(1.0f, kStep);
    const float clock = s.timer;
    ASSERT_GT(std::abs(horse->position().y - 5.0f), 0.05f) << "the figure is off its rest height";

    // Unlike ResetTime, this leaves the clock alone: the height returns to the phase's rest value
    // while the timer keeps its count.
    horse->sendMessage(msg::Reset);
    EXPECT_FLOAT_EQ(s.speed, 0.0f);
    EXPECT_FLOAT_EQ(s.timer, clock);
    EXPECT_NEAR(s.values, -1.0f, 1e-4f);
    EXPECT_NEAR(horse->position().y, 5.0f, 1e-4f);
    EXPECT_FALSE(ride->activeSelf());
    EXPECT_TRUE(figures->activeSelf()) << "only the object two levels up is hidden";
}

TEST_F(SpecialSinTest, AHiddenRideShownAndRestartedInOneFrameKeepsItsRestHeights) {
    // The booth copies the ride in and hides it; choosing the carousel later shows it and restarts every
    // clock in the same frame, before the figures' first frame.
    auto& s = horse->addComponent<Special_Sin>();
    // Hidden before its first frame, the component has not started when ResetTime arrives; a rest
    // height worked out from an unset start height would miss 5. The phase is left at its default,
    // which rests one unit low.
    ride->setActive(false);
    world.runFor(0.1f, kStep);
    ride->setActive(true);
    horse->sendMessage(msg::ResetTime);
    world.step(kStep);
    EXPECT_FLOAT_EQ(s.positiony, 6.0f);
    EXPECT_NEAR(horse->position().y, 5.0f, 1e-4f);
}

TEST_F(SpecialSinTest, ResetOnAFigureWithoutARideAboveItLogsAndGoesOn) {
    eng::LogCapture log;
    // Its parent is the ride, so two levels up there is nothing to hide, and the ride one level up
    // has to stay active.
    eng::Object& loose = world.createObject("LooseHorse", ride);
    loose.setPosition({0, 2, 0});
    auto& s = loose.addComponent<Special_Sin>();
    world.step(kStep);
    loose.sendMessage(msg::Reset);
    EXPECT_NEAR(loose.position().y, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(s.speed, 0.0f);
    EXPECT_TRUE(ride->activeSelf());
    EXPECT_TRUE(log.contains(eng::LogLevel::Warning, "LooseHorse"));
}

} // namespace
