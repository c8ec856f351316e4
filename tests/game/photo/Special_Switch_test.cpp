/*
 * Builds a ride with two figures, a lever on a stand and a pony at the scene root, then drives the
 * switch component by messages. A state change sets the static running flag and the lever's
 * animator parameters and starts the speed ramps of figures and pony; showing the switch lifts its
 * stand, and a repeated reset winds the clocks back. addSwitch() has to come before the messages,
 * since its step is the frame in which the component looks up the pony and gives it a bobbing
 * component of its own.
 */
#include "game/photo/Special_Switch.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Ray.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/NewPub.h"
#include "game/core/Pub_FindName.h"
#include "game/core/ToolNumbers.h"
#include "game/photo/PhotoMessages.h"
#include "game/photo/Special_Sin.h"

namespace {

constexpr float kTick = 0.02f;
constexpr const char* kRiderName = "SPORTY_11";

// The pony at the scene root and a ride like the carousel's: the ride carries the switch component,
// its figures hang two levels below it, and the tappable switch two levels below it on a stand.
class SpecialSwitchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        NewPub::resetDefaults();
        Pub_FindName::resetDefaults();
        Special_Switch::switchonoff = false;
        // The component finds the pony by this name on its first frame, so it must match the
        // object's name, and a test that wants no pony must change it before addSwitch().
        Pub_FindName::ponyname = kRiderName;
        pony = &world.createObject(kRiderName);
        pony->setPosition({0, 0, -40});
        ride = &world.createObject("Ride");
        eng::Object& figures = world.createObject("Figures", ride);
        for (float x : {-8.0f, 8.0f}) {
            eng::Object& h = world.createObject("Horse", &figures);
            h.setPosition({x, 7, -20});
            horses.push_back(&h.addComponent<Special_Sin>());
        }
        stand = &world.createObject("SwitchStand", ride);
        lever = &world.createObject("Caroussel_Switch_01", stand);
        lever->addComponent<eng::BoxCollider>(eng::Vec3{}, eng::Vec3{1, 1, 1});
        auto controller = eng::Ref<eng::AnimatorController>::make("switch");
        controller->addBool("to_on").addBool("to_off");
        controller->addState("off");
        lever->addComponent<eng::Animator>(controller);
    }
    void TearDown() override {
        NewPub::resetDefaults();
        Pub_FindName::resetDefaults();
        Special_Switch::switchonoff = false;
    }
    Special_Switch& addSwitch() {
        auto& s = ride->addComponent<Special_Switch>();
        s.switchgm = lever;
        s.theswitch = stand;
        world.step(kTick);
        return s;
    }
    // What the booth's pointer ray finds at the lever.
    bool leverTappable() {
        // The ray starts at z -100 at the lever's own x and y and runs along +z, so it meets the
        // lever's collider while that is enabled. The hit is read only after the ray reports one.
        eng::RaycastHit hit;
        const eng::Vec3 at = lever->position();
        return eng::Physics::raycast(eng::Ray({at.x, at.y, -100}, {0, 0, 1}), hit) && &hit.collider->object() == lever;
    }
    eng::Animator& leverAnim() { return *lever->getComponent<eng::Animator>(); }

    eng::World world;
    eng::Object* pony = nullptr;
    eng::Object* ride = nullptr;
    eng::Object* stand = nullptr;
    eng::Object* lever = nullptr;
    std::vector<Special_Sin*> horses;
};

TEST_F(SpecialSwitchTest, GivesThePonyItsOwnBobbingOnceWithoutMovingIt) {
    addSwitch();
    auto* sin = pony->getComponent<Special_Sin>();
    ASSERT_NE(sin, nullptr);
    // Phase 2 gives sin(3 x 1.570796 x 2), practically 0, so the pony's rest height equals its
    // start height and the new component does not shift it.
    EXPECT_EQ(sin->sinvalue, 2);
    EXPECT_NEAR(pony->position().y, 0.0f, 1e-4f);

    // A second copy of the props finds the pony already riding.
    eng::Object& again = world.createObject("Ride2");
    again.addComponent<Special_Switch>();
    world.step(kTick);
    int count = 0;
    for (eng::Component* c : pony->components())
        count += c->typeName() == "Special_Sin" ? 1 : 0;
    EXPECT_EQ(count, 1);
}

TEST_F(SpecialSwitchTest, WithoutThePonyTheRideStillWorksAndOneLineIsLogged) {
    eng::LogCapture log;
    Pub_FindName::ponyname = "nobody";
    Special_Switch& s = addSwitch();
    EXPECT_FALSE(s.pony);
    EXPECT_TRUE(log.contains(eng::LogLevel::Warning, "nobody"));
    NewPub::toolnum = tools::PhotoBooth;
    ride->sendMessage(msg::ChageState);
    world.runFor(0.6f, kTick);
    EXPECT_FLOAT_EQ(horses[0]->speed, 1.0f);
}

TEST_F(SpecialSwitchTest, ShowingRaisesTheSwitchFromBelowInHalfASecondInItsOffState) {
    Special_Switch& s = addSwitch();
    world.runFor(0.6f, kTick);
    EXPECT_NEAR(stand->localPosition().y, 4.5f, 1e-4f);
    // Set to on by hand, so that the check after SwitchShow can tell a reset to off from a state
    // that was off already.
    s.state = true;

    ride->sendMessage(msg::SwitchShow);
    EXPECT_FALSE(s.state);
    EXPECT_FLOAT_EQ(stand->localPosition().x, -5.38f);
    EXPECT_FLOAT_EQ(stand->localPosition().y, 2.0f);
    // The stand climbs from 2.0 to 4.5; midway is 3.25, inside the bounds checked at 0.26 s, and
    // 0.56 s in total lies past the end of the rise.
    world.runFor(0.26f, kTick);
    EXPECT_GT(stand->localPosition().y, 2.5f);
    EXPECT_LT(stand->localPosition().y, 4.0f);
    world.runFor(0.3f, kTick);
    EXPECT_NEAR(stand->localPosition().y, 4.5f, 1e-4f);
}

TEST_F(SpecialSwitchTest, TapsTurnTheRideOnAndOffForFiguresAndPony) {
    Special_Switch& s = addSwitch();
    NewPub::toolnum = tools::PhotoBooth;
    auto* ponySin = pony->getComponent<Special_Sin>();

    ride->sendMessage(msg::ChageState);
    EXPECT_TRUE(s.state);
    EXPECT_TRUE(Special_Switch::switchonoff) << "on at once";
    EXPECT_TRUE(leverAnim().getBool("to_on"));
    EXPECT_FALSE(leverAnim().getBool("to_off"));
    world.runFor(0.6f, kTick);
    for (Special_Sin* h : horses)
        EXPECT_FLOAT_EQ(h->speed, 1.0f);
    EXPECT_FLOAT_EQ(ponySin->speed, 1.0f);
    world.runFor(1.0f, kTick);
    EXPECT_GT(ponySin->timer, 0.9f);
    EXPECT_GT(std::abs(pony->position().y), 0.01f) << "the pony bobs with the ride";

    ride->sendMessage(msg::ChageState);
    EXPECT_FALSE(s.state);
    EXPECT_FALSE(leverAnim().getBool("to_on"));
    EXPECT_TRUE(leverAnim().getBool("to_off"));
    // The flag goes down between 0.5 s and 0.64 s after the tap, not at once as it went up: the
    // figures' clocks need it, so an early drop would freeze them before their speed has eased to
    // 0.
    world.runFor(0.5f, kTick);
    EXPECT_TRUE(Special_Switch::switchonoff) << "the figures slow down before they stop";
    world.runFor(0.14f, kTick);
    EXPECT_FALSE(Special_Switch::switchonoff);
    for (Special_Sin* h : horses)
        EXPECT_FLOAT_EQ(h->speed, 0.0f);
    const float clock = horses[0]->timer;
    world.runFor(0.4f, kTick);
    EXPECT_FLOAT_EQ(horses[0]->timer, clock);
}

TEST_F(SpecialSwitchTest, TheLeverIgnoresTapsForSixTenthsOfASecond) {
    addSwitch();
    ASSERT_TRUE(leverTappable());
    ride->sendMessage(msg::ChageState);
    EXPECT_FALSE(leverTappable());
    // 0.5 s lies inside the lock and 0.64 s just past its end, which leaves room for the rounding
    // of 0.02 s steps.
    world.runFor(0.5f, kTick);
    EXPECT_FALSE(leverTappable()) << "a second tap within 0.6 s finds nothing";
    world.runFor(0.14f, kTick);
    EXPECT_TRUE(leverTappable());
}

TEST_F(SpecialSwitchTest, ShowingAgainRestartsEveryClockAtRest) {
    addSwitch();
    NewPub::toolnum = tools::PhotoBooth;
    ride->sendMessage(msg::ChageState);
    world.runFor(1.5f, kTick);
    auto* ponySin = pony->getComponent<Special_Sin>();
    ASSERT_GT(ponySin->timer, 0.5f);

    // The pony is not below the ride, so its clock at 0 shows that the reset is passed on to it as
    // well. The rest heights follow the phases: 7 - 1 = 6 for the figures, 0 + 0 = 0 for the pony.
    ride->broadcastMessage(msg::ResetAgain);
    for (Special_Sin* h : horses) {
        EXPECT_FLOAT_EQ(h->timer, 0.0f);
        EXPECT_FLOAT_EQ(h->speed, 0.0f);
        EXPECT_NEAR(h->object().position().y, 6.0f, 1e-4f);
    }
    EXPECT_FLOAT_EQ(ponySin->timer, 0.0f);
    EXPECT_NEAR(pony->position().y, 0.0f, 1e-4f);
}

} // namespace
