/*
 * Feeds PlayAnimation pointer input and tool numbers, then reads the result from its public
 * fields, the animator's parameters and states, and the messages its hair strands receive. The
 * tool in NewPub::toolnum decides what a touch means: boredom limits, the dryer's blow, the
 * hand-over to the shower, or a random reaction armed over the head. Input is pushed first and
 * takes effect in the next frame, so tests run a frame between pushing and checking. The tool
 * number is static state shared between tests, so the fixture resets it on both sides.
 */
#include "game/animation_audio/PlayAnimation.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Random.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/animation_audio/PonyAnimationMessages.h"
#include "game/core/Layers.h"
#include "game/core/NewPub.h"
#include "game/core/Pub_FindName.h"
#include "game/core/SceneNames.h"
#include "game/core/ToolNumbers.h"
#include "game/hair/HairMessages.h"
#include "tests/game/animation_audio/PonyTestCamera.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Counts "BlowHairs" on a strand.
class BlowCounter : public eng::Component {
    ENG_COMPONENT(BlowCounter)
  public:
    // Ties the BlowHairs message to the counter, so a strand counts only what is sent to it as a
    // message.
    static void bindMessages(eng::MessageTable<BlowCounter>& t) { t.on(msg::BlowHairs, &BlowCounter::blown); }
    int count = 0;
    void blown() { ++count; }
};

// The parameters the component drives, an idle state and the dryer states it tests.
eng::Ref<eng::AnimatorController> dryerController() {
    auto c = eng::Ref<eng::AnimatorController>::make("test pony");
    for (const char* b : {"ToIdle", "boredtoidle", "bored", "blow", "blowhigh", "blowchangehigh", "blowchangelow",
                          "blowlong", "blowshort"})
        c->addBool(b);
    c->addInt("generic");
    for (const char* s :
         {"C02_Default", "C16_TransitionDefaultToDryer", "C17_Specific1_DryerHigh", "C18_Specific2_DryerLow",
          "C19_Specific3_LookingAtHair_Happy", "C20_Specific4_LookingAtHair_Sceptical"})
        c->addState(s);
    // A blow passes through the transition state first, and blowhigh picks the high or low loop
    // from there. While blowing, the two change flags swap the loops.
    c->addTransition("C02_Default", "C16_TransitionDefaultToDryer").whenTrue("blow");
    c->addTransition("C16_TransitionDefaultToDryer", "C17_Specific1_DryerHigh").whenTrue("blowhigh");
    c->addTransition("C16_TransitionDefaultToDryer", "C18_Specific2_DryerLow").whenFalse("blowhigh");
    c->addTransition("C17_Specific1_DryerHigh", "C18_Specific2_DryerLow").whenTrue("blowchangelow");
    c->addTransition("C18_Specific2_DryerLow", "C17_Specific1_DryerHigh").whenTrue("blowchangehigh");
    for (const char* s : {"C17_Specific1_DryerHigh", "C18_Specific2_DryerLow"}) {
        // Both conditions must hold: blow has to be false and one of the length flags true.
        // Dropping blow alone leaves the pony in its dryer loop.
        c->addTransition(s, "C19_Specific3_LookingAtHair_Happy").whenFalse("blow").whenTrue("blowshort");
        c->addTransition(s, "C20_Specific4_LookingAtHair_Sceptical").whenFalse("blow").whenTrue("blowlong");
    }
    return c;
}

class PlayAnimationTest : public ::testing::Test {
  protected:
    // Statics are reset and the random seed fixed first, so each test starts alike and draws the
    // same numbers every run. The tagged strands are created before the pony, so they exist when
    // its component runs its first frame at the end.
    void SetUp() override {
        NewPub::resetDefaults();
        Pub_FindName::resetDefaults();
        eng::Random::seed(7);
        ponytest::addMainCamera(world);

        for (int i = 0; i < 3; ++i) {
            eng::Object& strand = world.createObject("GIRLY:mane_0" + std::to_string(i + 1));
            strand.setTag(tags::hairtag);
            strands.push_back(&strand.addComponent<BlowCounter>());
        }
        eng::Object& pony = world.createObject("04_GIRLY_02_noAreaLoc");
        animator = &pony.addComponent<eng::Animator>(dryerController());
        play = &pony.addComponent<PlayAnimation>();
        play->ani = animator;
        play->waterlayer = layers::mask(layers::Water);
        frame();
    }
    void TearDown() override {
        NewPub::resetDefaults();
        Pub_FindName::resetDefaults();
    }

    static eng::Vec2 screen(eng::Vec2 w) { return ponytest::toScreen(w); }
    void moveTo(eng::Vec2 w) { eng::InputSystem::get().push(eng::InputEvent::pointerMove(screen(w))); }
    // The move comes before the button event, so the press never lands at the pointer's old
    // position.
    void press(eng::Vec2 w) {
        moveTo(w);
        eng::InputSystem::get().push(eng::InputEvent::pointerDown(screen(w)));
    }
    void release(eng::Vec2 w) { eng::InputSystem::get().push(eng::InputEvent::pointerUp(screen(w))); }
    void frame(int n = 1) { world.runFrames(n, kFrame); }
    void seconds(float s) { world.runFor(s, kFrame); }
    // Press and release get a frame each; pushed together, they would reach the component within
    // the same frame.
    void tap(eng::Vec2 w) {
        press(w);
        frame();
        release(w);
        frame();
    }
    bool flag(const char* name) const { return animator->getBool(name); }

    eng::World world;
    eng::Animator* animator = nullptr;
    PlayAnimation* play = nullptr;
    std::vector<BlowCounter*> strands;
};

TEST_F(PlayAnimationTest, QuietPonyGetsBoredAfterTenSecondsWithoutToolAndFifteenWithOne) {
    struct Case {
        int tool;
        float boredAfter; // 0: never
    };
    const Case cases[] = {{tools::None, 10},     {tools::Shampoo, 15},   {tools::BodySpray, 15}, {tools::Saddle, 15},
                          {tools::HairDryer, 0}, {tools::PhotoBooth, 0}, {tools::ShowerHose, 0}};
    for (const Case& c : cases) {
        NewPub::toolnum = c.tool;
        // The previous case may have left bored set, so it is cleared by hand after the tap
        // restarts the count.
        tap({5, 5}); // a touch starts the quiet time over
        animator->setBool("bored", false);
        // Tools that never bore the pony are watched for 20 s, longer than the largest limit of 15
        // s. For the others the checks fall about 0.1 s either side of the limit, such as 9.9 s
        // and 10.1 s without a tool.
        const float until = c.boredAfter > 0 ? c.boredAfter : 20.0f;
        seconds(until - 0.1f);
        EXPECT_FALSE(flag("bored")) << "tool " << c.tool;
        seconds(0.2f);
        EXPECT_EQ(flag("bored"), c.boredAfter > 0) << "tool " << c.tool;
        if (c.boredAfter > 0) {
            EXPECT_FALSE(flag("boredtoidle")) << "tool " << c.tool;
        }
    }
}

TEST_F(PlayAnimationTest, HoldingThePointerKeepsThePonyAwake) {
    NewPub::toolnum = tools::None;
    press({5, 5});
    // Twelve seconds is past the 10 s limit, so only the held pointer keeps the pony awake. The
    // quiet time then counts from the release: nothing at 9.9 s, bored at 10.1 s.
    seconds(12.0f);
    EXPECT_FALSE(flag("bored"));
    EXPECT_TRUE(flag("boredtoidle"));
    release({5, 5});
    seconds(9.9f);
    EXPECT_FALSE(flag("bored"));
    seconds(0.2f);
    EXPECT_TRUE(flag("bored"));
}

TEST_F(PlayAnimationTest, DryerPressEndsShortOrLongAtFourSeconds) {
    struct Case {
        float hold;
        bool longBlow;
    };
    for (const Case c : {Case{1.0f, false}, Case{3.9f, false}, Case{4.2f, true}}) {
        NewPub::toolnum = tools::HairDryer;
        press({0, 8});
        frame();
        EXPECT_TRUE(play->isblow);
        EXPECT_TRUE(flag("blow"));
        // One frame of the hold has already run after the press, so it is taken off here. Neither
        // length flag may be set until the release, because only then is the length known.
        seconds(c.hold - kFrame);
        EXPECT_FALSE(flag("blowshort"));
        EXPECT_FALSE(flag("blowlong"));
        release({0, 8});
        frame();
        EXPECT_FALSE(play->isblow);
        EXPECT_FALSE(flag("blow"));
        EXPECT_EQ(flag("blowlong"), c.longBlow) << c.hold << " s";
        EXPECT_EQ(flag("blowshort"), !c.longBlow) << c.hold << " s";
        EXPECT_EQ(play->timer, 0.0f);
        // Gives the length flags time to drop, since the next round expects both to be false
        // throughout its hold.
        seconds(1.5f);
    }
}

TEST_F(PlayAnimationTest, DryerHeightChoosesHighOrLowAndBlowsEveryStrandEachFrame) {
    NewPub::toolnum = tools::HairDryer;
    press({0, 8});
    frame();
    EXPECT_TRUE(flag("blowhigh")) << "below 10 the pony looks up at the dryer";
    // Long enough to pass through the transition state into the high loop, which the swap below
    // starts from.
    seconds(1.2f);
    EXPECT_TRUE(animator->isInState("C17_Specific1_DryerHigh"));
    // Height 12 is above the limit of 10, so the low pose is asked for. The flag is checked first,
    // and the animator gets one more frame to change state.
    moveTo({0, 12});
    frame(2);
    EXPECT_TRUE(flag("blowchangelow"));
    EXPECT_FALSE(flag("blowchangehigh"));
    frame();
    EXPECT_TRUE(animator->isInState("C18_Specific2_DryerLow"));
    const int before = strands[0]->count;
    frame(10);
    for (BlowCounter* s : strands)
        EXPECT_EQ(s->count - (s == strands[0] ? before : 0) >= 10, true);
    // The pointer is still down here; dropping to height 2 is enough to end the blow, and the
    // strands get no further messages.
    moveTo({0, 2});
    frame();
    EXPECT_FALSE(play->isblow) << "the finger went down to the toolbar";
    const int stopped = strands[0]->count;
    frame(5);
    EXPECT_EQ(strands[0]->count, stopped);
}

TEST_F(PlayAnimationTest, TouchingTheHoseWithTheDryerHandsOverToTheShower) {
    eng::Object& grab = world.createObject("waterpipe");
    grab.setPosition({12, 11, -2});
    grab.setLayer(layers::Water);
    grab.addComponent<eng::BoxCollider>(eng::Vec3{}, eng::Vec3{1.5f, 2, 0.2f});
    // Shares the layer and collider size of the hose but not its name, so it shows that being hit
    // on the water layer is not enough to change the tool.
    eng::Object& other = world.createObject("TowelOnWaterLayer");
    other.setPosition({6, 11, -2});
    other.setLayer(layers::Water);
    other.addComponent<eng::BoxCollider>(eng::Vec3{}, eng::Vec3{1.5f, 2, 0.2f});

    NewPub::toolnum = tools::HairDryer;
    press({6, 11});
    frame();
    EXPECT_EQ(NewPub::toolnum, tools::HairDryer) << "another object on the water layer does nothing";
    EXPECT_FALSE(play->isblow);
    release({6, 11});
    frame();

    press({12, 11});
    frame();
    EXPECT_EQ(NewPub::toolnum, tools::ShowerHose);
    EXPECT_FALSE(play->isblow);
}

TEST_F(PlayAnimationTest, WithASaddleInHandSixReactionsInTenAreGenericSix) {
    NewPub::toolnum = tools::Saddle;
    int counts[8] = {};
    const int trials = 4000;
    // Each trial arms the reaction, calls it directly and reads the number drawn. Clearing generic
    // first makes 0 mean that nothing started, and cancelInvoke drops calls still pending from the
    // trial.
    for (int i = 0; i < trials; ++i) {
        animator->setInteger("generic", 0);
        play->togeneric = true;
        play->GenericAction();
        ++counts[animator->getInteger("generic")];
        play->cancelInvoke();
    }
    // Over 4000 trials the standard deviation of this share is about 0.008, so a tolerance of 0.03
    // is nearly four of them.
    EXPECT_NEAR(counts[6] / static_cast<double>(trials), 0.6, 0.03);
    // The rest draw 1..6 and use only 1..5: one in six of them starts nothing.
    EXPECT_NEAR(counts[0] / static_cast<double>(trials), 0.4 / 6.0, 0.015);
    for (int g = 1; g <= 5; ++g)
        EXPECT_NEAR(counts[g] / static_cast<double>(trials), 0.4 / 6.0, 0.015) << g;
    EXPECT_EQ(counts[7], 0);

    NewPub::toolnum = tools::Shampoo;
    int six = 0, none = 0;
    for (int i = 0; i < trials; ++i) {
        animator->setInteger("generic", 0);
        play->togeneric = true;
        play->GenericAction();
        six += animator->getInteger("generic") == 6;
        none += animator->getInteger("generic") == 0;
        play->cancelInvoke();
    }
    EXPECT_EQ(six, 0) << "generic 6 needs the saddle";
    // Without the saddle the draw is 1 to 7 and only 1 to 5 start something, so two in seven,
    // about 0.29, leave generic at 0.
    EXPECT_NEAR(none / static_cast<double>(trials), 2.0 / 7.0, 0.03);
}

TEST_F(PlayAnimationTest, HeadZoneArmsAReactionOnlyInsideItsBounds) {
    struct Case {
        int tool;
        eng::Vec2 at;
        bool armed;
    };
    // The points sit close to either side of each edge. Without a tool the zone spans x from about
    // -16 to -6 and starts near y 7.5; in the booth its lower edge drops to about 3.
    const Case cases[] = {
        {tools::None, {-11, 8}, true},          {tools::None, {-15.9f, 7.6f}, true},
        {tools::None, {-6.1f, 18}, true},       {tools::None, {-16.1f, 10}, false},
        {tools::None, {-5.9f, 10}, false},      {tools::None, {-11, 7.4f}, false},
        {tools::Shampoo, {-11, 8}, true},       {tools::Shampoo, {-11, 7.4f}, false},
        {tools::PhotoBooth, {-11, 3.1f}, true}, {tools::PhotoBooth, {-11, 2.9f}, false},
        {tools::ShowerHose, {-7, 3.2f}, true},  {tools::ShowerHose, {-5, 5}, false},
    };
    for (const Case& c : cases) {
        NewPub::toolnum = c.tool;
        // An armed flag outlasts the press, so without this reset one case would carry over into
        // the next.
        play->togeneric = false;
        press(c.at);
        frame();
        EXPECT_EQ(play->togeneric, c.armed) << "tool " << c.tool << " at (" << c.at.x << ", " << c.at.y << ")";
        release(c.at);
        frame();
        play->cancelInvoke();
        animator->setInteger("generic", 0);
    }
}

TEST_F(PlayAnimationTest, TapOnTheHeadStartsAReactionASecondLaterAndDisarmsIt) {
    NewPub::toolnum = tools::None;
    bool reacted = false;
    // A draw starts nothing two times in seven, so the tap is repeated; twenty misses in a row are
    // practically impossible.
    for (int attempt = 0; attempt < 20 && !reacted; ++attempt) {
        tap({-10, 13});
        ASSERT_TRUE(play->togeneric);
        moveTo({2, 10}); // the mouse leaves the head, or it would arm the next reaction at once
        seconds(0.9f);
        EXPECT_EQ(animator->getInteger("generic"), 0) << "not before a second has passed";
        seconds(0.15f);
        const int g = animator->getInteger("generic");
        if (g == 0)
            continue; // drew 6 or 7: no reaction this time, still armed
        reacted = true;
        EXPECT_GE(g, 1);
        EXPECT_LE(g, 5);
        EXPECT_FALSE(flag("ToIdle"));
        // The reaction number is only a short pulse: about a tenth of a second later it is back to
        // 0 and the reaction is disarmed.
        seconds(0.12f);
        EXPECT_EQ(animator->getInteger("generic"), 0);
        EXPECT_FALSE(play->togeneric);
    }
    EXPECT_TRUE(reacted);
}

TEST_F(PlayAnimationTest, TapsOutsideTheHeadZoneNeverStartAReaction) {
    NewPub::toolnum = tools::None;
    // A single tap could miss by chance, but twenty without any reaction show that none was armed.
    for (int i = 0; i < 20; ++i) {
        tap({2, 10});
        seconds(1.2f);
        EXPECT_EQ(animator->getInteger("generic"), 0);
    }
    EXPECT_FALSE(play->togeneric);
}

TEST_F(PlayAnimationTest, BoothAndHoseEndABlowAndReactOnRelease) {
    NewPub::toolnum = tools::HairDryer;
    press({0, 8});
    seconds(0.5f);
    EXPECT_GT(play->timer, 0.0f);
    // The tool changes while the pointer is still down, so the blow must end without a release.
    // Half a second of blowing counts as short.
    NewPub::toolnum = tools::ShowerHose; // the hose was taken mid-blow
    frame();
    EXPECT_EQ(play->timer, 0.0f);
    EXPECT_TRUE(flag("ToIdle"));
    EXPECT_TRUE(flag("blowshort"));
    release({0, 8});
    frame();

    NewPub::toolnum = tools::PhotoBooth;
    bool reacted = false;
    for (int i = 0; i < 5 && !reacted; ++i) {
        // This height is inside the booth's head zone but below the one used without a tool. The
        // result is read right after the release frame, with no one-second wait.
        press({-10, 5});
        frame();
        release({-10, 5});
        frame();
        const int g = animator->getInteger("generic");
        reacted = g >= 1 && g <= 5;
    }
    EXPECT_TRUE(reacted) << "in the booth the reaction starts at the release";
}

} // namespace
