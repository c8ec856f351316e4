// The ponies' animators as the content builds them: states and parameters the play scene and the
// photo booth use, voice events that each pony's voice knows, and the state machine's main roads.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "content/animation/PonyAnimator.h"
#include "content/animation/PonyRig.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/animation_audio/Animation_Eve.h"
#include "game/animation_audio/GirlyAudio.h"
#include "game/animation_audio/HaflingerAudio.h"
#include "game/animation_audio/KidAudio.h"
#include "game/animation_audio/NerdAudio.h"
#include "game/animation_audio/PlayAnimation.h"
#include "game/animation_audio/SportyAudio.h"
#include "game/core/NewPub.h"
#include "game/core/Pub_FindName.h"
#include "game/core/ToolNumbers.h"

namespace {

using ms::content::PonyStage;
namespace st = ms::content::ponystate;

// One simulated frame. The waits below count in these steps, so a limit of 0.5 seconds is about 30
// frames and 10 seconds about 600.
constexpr float kFrame = 1.0f / 60.0f;

// The keys of a pony's voice table, read from its voice component.
template <class Voice> std::set<std::string> keysOf(eng::World& world) {
    // One frame runs before the table is read, which gives the component its chance to fill
    // m_mapAnAu when it starts. The object stays in the world afterwards; the returned set holds
    // its own copies of the keys.
    Voice& v = world.createObject("voice").addComponent<Voice>();
    world.step(kFrame);
    std::set<std::string> keys;
    for (const auto& [k, clip] : v.m_mapAnAu)
        keys.insert(k);
    return keys;
}

// Maps the pony number to its voice class. The pairing has to match the switch in drivenPony, and
// any number outside 1 to 4 ends at KidAudio, so a mistyped number would be tested as pony 5
// instead of being refused.
std::set<std::string> voiceKeys(eng::World& world, int ponyscene) {
    switch (ponyscene) {
    case 1:
        return keysOf<SportyAudio>(world);
    case 2:
        return keysOf<GirlyAudio>(world);
    case 3:
        return keysOf<NerdAudio>(world);
    case 4:
        return keysOf<HaflingerAudio>(world);
    default:
        return keysOf<KidAudio>(world);
    }
}

class PonyAnimatorTest : public ::testing::Test {
  protected:
    // Both game classes are reset before the log capture starts, so what a test counts begins from
    // known values and from an empty log.
    void SetUp() override {
        NewPub::resetDefaults();
        Pub_FindName::resetDefaults();
        log_ = std::make_unique<eng::LogCapture>();
    }
    // Runs while the fixture's world still exists. Values a test sets, such as NewPub::toolnum,
    // would otherwise outlive it and reach later tests in the same process.
    void TearDown() override {
        NewPub::resetDefaults();
        Pub_FindName::resetDefaults();
    }
    // A controller for a pony whose model is not in the scene (its clips then move nothing).
    eng::Ref<eng::AnimatorController> controller(int ponyscene, PonyStage stage = PonyStage::Play) {
        // Each call creates another root object with no children, so the rig is read from an empty
        // pony. ponyId is dereferenced directly, so the number must be one it knows; the tests
        // pass 1 to 5.
        eng::Object& root = world.createObject(ms::content::ponyId(ponyscene)->root);
        return ms::content::makePonyController(ms::content::readPonyRig(root, *ms::content::ponyId(ponyscene)), stage);
    }
    // A pony root driven like the play scene drives it, in a state machine of its own.
    eng::Animator& drivenPony(int ponyscene) {
        // The controller is read from one object and drives another, the "pony" root made next.
        // That works here because the clips have no parts to move; a test that looks at movement
        // has to read the rig from the object it animates.
        auto c = controller(ponyscene);
        eng::Object& root = world.createObject("pony");
        auto& a = root.addComponent<eng::Animator>(c);
        root.addComponent<PlayAnimation>().ani = &a;
        // The clips' events need their receivers, as on the scene's pony root.
        switch (ponyscene) {
        case 1:
            root.addComponent<SportyAudio>();
            break;
        case 2:
            root.addComponent<GirlyAudio>();
            break;
        case 3:
            root.addComponent<NerdAudio>();
            break;
        case 4:
            root.addComponent<HaflingerAudio>();
            break;
        default:
            // Pony 5 gets a second component besides its voice. Its clips also call one handler
            // more than the others', KidApple, as the clip event test checks.
            root.addComponent<KidAudio>();
            root.addComponent<Animation_Eve>();
            break;
        }
        // The first frame passes before the caller gets the animator, so the components have
        // started by the time a test sets its first parameter.
        world.step(kFrame);
        return a;
    }
    void seconds(float s) { world.runFor(s, kFrame); }
    // Errors logged in the test (a clip event without its receiver is one).
    int errors() const { return log_->count(eng::LogLevel::Error); }
    // Runs until the animator is in a state (at most `limit` seconds); true when it got there.
    bool reaches(eng::Animator& a, const char* state, float limit = 10.0f) {
        // The state is checked before each step. An animator already in the wanted state returns
        // true with no time passed, so waiting for idle proves something only after the pony has
        // been seen elsewhere. The check after the loop covers the state reached by the very last
        // step.
        for (float t = 0; t < limit; t += kFrame) {
            if (a.isInState(state))
                return true;
            world.step(kFrame);
        }
        return a.isInState(state);
    }

    // The world is declared before the log, so at the end of a test the log capture is destroyed
    // first and the world after it.
    eng::World world;
    std::unique_ptr<eng::LogCapture> log_;
};

TEST_F(PonyAnimatorTest, EveryPonyHasTheStatesAndParametersTheSceneDrives) {
    const char* states[] = {
        st::kDefault,       st::kDryerTransition, st::kDryerHigh, st::kDryerLow,         st::kHairHappy,
        st::kHairSceptical, st::kHappy,           st::kSport,     st::kSteppe,           st::kUs,
        st::kZirkus,        st::kCarrousel,       st::kBored,     st::kTransitionToBored};
    const char* params[] = {"ToIdle",
                            "boredtoidle",
                            "bored",
                            "blow",
                            "blowhigh",
                            "blowchangehigh",
                            "blowchangelow",
                            "blowlong",
                            "blowshort",
                            "generic",
                            "special_carrousel_tap",
                            "special_steppe_tap",
                            "special_nerd_tap",
                            "special_nerd_blow_tap",
                            "special_to_idle",
                            "special_to_specialidle"};
    for (int pony = 1; pony <= 5; ++pony) {
        auto c = controller(pony);
        // ASSERT ends the whole test at the first missing controller, since the lines below
        // dereference it. The EXPECT checks go on, so one run lists everything a pony lacks.
        ASSERT_TRUE(c) << pony;
        for (const char* s : states)
            EXPECT_GE(c->findState(s), 0) << "pony " << pony << " lacks " << s;
        for (const char* g : st::kGeneric)
            EXPECT_GE(c->findState(g), 0) << "pony " << pony << " lacks " << g;
        for (const char* p : params)
            EXPECT_GE(c->findParameter(p), 0) << "pony " << pony << " lacks " << p;
        EXPECT_EQ(c->states()[static_cast<std::size_t>(c->defaultState())].name, st::kDefault);
    }
    EXPECT_GE(controller(5)->findState(st::kSkippingRope2), 0) << "the booth plays KID's second rope state";
}

// The step after each binding lets the animator run with its controller once. The checks come
// after the loop, so they cover all five ponies together.
TEST_F(PonyAnimatorTest, EveryTransitionResolvesWhenAnAnimatorBindsTheController) {
    for (int pony = 1; pony <= 5; ++pony) {
        auto c = controller(pony);
        eng::Object& o = world.createObject("bind");
        o.addComponent<eng::Animator>(c);
        world.step(kFrame);
    }
    EXPECT_EQ(errors(), 0);
    EXPECT_FALSE(log_->contains("never fires"));
}

// Reads the events straight from the clips without playing them, so states that no other test
// enters are covered too. Each animBegin argument is looked up in the key set of the same pony's
// voice.
TEST_F(PonyAnimatorTest, ClipEventsCallOnlyHandlersOfThePonyRootAndVoicesTheyKnow) {
    for (int pony = 1; pony <= 5; ++pony) {
        const std::set<std::string> keys = voiceKeys(world, pony);
        std::set<std::string> spoken, calls;
        const auto c = controller(pony);
        for (const auto& s : c->states()) {
            ASSERT_TRUE(s.clip) << s.name;
            for (const auto& e : s.clip->events()) {
                // Recorded before the filter below, so the set holds every function name the clips
                // call, not just animBegin.
                calls.insert(e.function);
                if (e.function != "animBegin")
                    continue;
                const std::string key = eng::valueAs<std::string>(e.argument);
                spoken.insert(key);
                EXPECT_TRUE(keys.contains(key))
                    << "pony " << pony << " state " << s.name << " speaks \"" << key << "\"";
            }
        }
        for (const std::string& f : calls)
            EXPECT_TRUE(f == "animBegin" || f == "SelectTools" || f == "KidApple") << "pony " << pony << " calls " << f;
        EXPECT_TRUE(calls.contains("SelectTools")) << "a bored spell must be able to end";
        EXPECT_EQ(calls.contains("KidApple"), pony == 5);
        // The set counts a repeated key once, so this asks for 15 different voice keys, not 15
        // events.
        EXPECT_GE(spoken.size(), 15u) << "pony " << pony << " should speak in most of its states";
    }
}

TEST_F(PonyAnimatorTest, MenuPoniesSayOnlyIdleAndHappy) {
    for (int pony = 1; pony <= 5; ++pony) {
        std::set<std::string> spoken;
        const auto c = controller(pony, PonyStage::Menu);
        for (const auto& s : c->states())
            for (const auto& e : s.clip->events())
                if (e.function == "animBegin")
                    spoken.insert(eng::valueAs<std::string>(e.argument));
        // The sets must be equal: a third key fails the test just as a missing "idle" or "happy"
        // does.
        EXPECT_EQ(spoken, (std::set<std::string>{"idle", "happy"})) << pony;
    }
}

TEST_F(PonyAnimatorTest, BoredPonyStretchesAndWakesItselfUp) {
    eng::Animator& a = drivenPony(2);
    NewPub::toolnum = tools::Shampoo;
    a.setBool("bored", true);
    // Lowered here and not raised again by the test, so finding it true after the stretch shows
    // that the pony's own clip event set it.
    a.setBool("boredtoidle", false);
    ASSERT_TRUE(reaches(a, st::kTransitionToBored, 0.5f));
    ASSERT_TRUE(reaches(a, st::kBored, 3.0f));
    ASSERT_TRUE(reaches(a, st::kStretch, 4.0f));
    ASSERT_TRUE(reaches(a, st::kDefault, 4.0f));
    EXPECT_TRUE(a.getBool("boredtoidle")) << "the stretch's last moment calls SelectTools";
    // Runs about 60 more frames and then looks once, so the check speaks for the state at the end
    // of that second.
    seconds(1.0f);
    EXPECT_FALSE(a.isInState(st::kTransitionToBored)) << "it stays awake until the next quiet spell";
    EXPECT_EQ(errors(), 0) << "every clip event found its handler";
}

TEST_F(PonyAnimatorTest, ATouchWakesABoredPonyAtOnce) {
    eng::Animator& a = drivenPony(4);
    a.setBool("bored", true);
    ASSERT_TRUE(reaches(a, st::kBored, 3.0f));
    // Both flags change between two frames, so the animator sees them together at its next step.
    // The half second allowed afterwards is far shorter than the waits for stretching and waking
    // in the test above, which separates a touch from the pony waking by itself.
    a.setBool("boredtoidle", true);
    a.setBool("bored", false);
    EXPECT_TRUE(reaches(a, st::kDefault, 0.5f));
}

TEST_F(PonyAnimatorTest, DryerRoadThroughHighLowAndALookAtTheHair) {
    struct Case {
        bool longBlow;
        const char* lookState;
    };
    // Each case drives a new pony, so flags left up by the first case cannot steer the second. The
    // first pony stays in the world and goes on being stepped.
    for (const Case c : {Case{false, st::kHairHappy}, Case{true, st::kHairSceptical}}) {
        eng::Animator& a = drivenPony(3);
        NewPub::toolnum = tools::HairDryer;
        // The strength is set before blow, and no frame passes between them, so the choice of high
        // or low is in place when the dryer starts.
        a.setBool("blowhigh", true);
        a.setBool("blow", true);
        ASSERT_TRUE(reaches(a, st::kDryerTransition, 0.5f));
        ASSERT_TRUE(reaches(a, st::kDryerHigh, 2.0f));
        a.setBool("blowchangelow", true);
        ASSERT_TRUE(reaches(a, st::kDryerLow, 0.5f));
        a.setBool("blow", false);
        // Exactly one of the two flags is true. With longBlow false, blowshort is raised and the
        // happy look is expected; with true, blowlong is raised and the sceptical one.
        a.setBool("blowlong", c.longBlow);
        a.setBool("blowshort", !c.longBlow);
        ASSERT_TRUE(reaches(a, c.lookState, 0.5f));
        EXPECT_TRUE(reaches(a, st::kDefault, 4.0f)) << "the look ends in idle";
    }
    EXPECT_EQ(errors(), 0) << "every clip event found its handler";
}

TEST_F(PonyAnimatorTest, TheShowerTakingOverSendsTheDryingPonyBackToIdle) {
    eng::Animator& a = drivenPony(1);
    // With blowhigh false the pony is expected to reach the low state without a blowchangelow,
    // unlike in the test above.
    a.setBool("blowhigh", false);
    a.setBool("blow", true);
    ASSERT_TRUE(reaches(a, st::kDryerLow, 2.0f));
    a.setBool("blow", false);
    // Neither blowlong nor blowshort is set, so this way out of the dryer does not ask for a look
    // at the hair.
    a.setBool("ToIdle", true);
    EXPECT_TRUE(reaches(a, st::kDefault, 0.5f));
}

TEST_F(PonyAnimatorTest, EachGenericValueStartsItsReactionOnceAndEndsInIdle) {
    eng::Animator& a = drivenPony(5);
    for (int g = 1; g <= 6; ++g) {
        ASSERT_TRUE(reaches(a, st::kDefault, 4.0f));
        a.setInteger("generic", g);
        // The values start at 1 and the array at 0: generic 1 expects kGeneric[0] and generic 6
        // expects kGeneric[5]. Zero is left for no reaction.
        ASSERT_TRUE(reaches(a, st::kGeneric[g - 1], 0.5f)) << g;
        seconds(0.1f);
        // Back to 0 while the reaction is under way. A value still standing when the pony returns
        // to idle would ask for the same reaction again.
        a.setInteger("generic", 0);
        EXPECT_TRUE(reaches(a, st::kDefault, 4.0f)) << g;
    }
    EXPECT_EQ(errors(), 0) << "every clip event found its handler";
}

TEST_F(PonyAnimatorTest, BoothPulsesStartTheSpecialReactions) {
    struct Case {
        int pony;
        const char* from;
        const char* pulse;
        const char* state;
    };
    const Case cases[] = {
        {2, st::kCarrousel, "special_carrousel_tap", st::kCarrouselTap},
        {5, st::kSteppe, "special_steppe_tap", st::kSteppeTap},
        {5, st::kUs, "special_to_specialidle", st::kSpecialIdle},
        {3, st::kDefault, "special_nerd_tap", st::kKnock},
        {3, st::kDefault, "special_nerd_blow_tap", st::kBlowBubbles},
        {1, st::kSport, "special_to_idle", st::kDefault},
    };
    for (const Case& c : cases) {
        eng::Animator& a = drivenPony(c.pony);
        // Puts the pony straight into the starting state, skipping the road that leads there. The
        // frame after it lets the state take hold before the pulse is raised.
        a.play(c.from);
        world.step(kFrame);
        a.setBool(c.pulse, true);
        EXPECT_TRUE(reaches(a, c.state, 0.3f)) << c.pulse;
        a.setBool(c.pulse, false);
    }
    EXPECT_EQ(errors(), 0) << "every clip event found its handler";
}

} // namespace

namespace {

// A sketch of GIRLY's model: the groups and the parts that move, placed as in her rig.
eng::Object& girlySketch(eng::World& world) {
    eng::Object& root = world.createObject("04_GIRLY_02_noAreaLoc");
    eng::Object& geo = world.createObject("GIRLY:Geo", &root);
    eng::Object& head = world.createObject("GIRLY:GIRLY_head", &geo);
    head.setLocalPosition({-9.05f, 13.96f, -0.3f});
    world.createObject("GIRLY:GIRLY_ear", &head).setLocalPosition({1.38f, 2.95f, 0.01f});
    eng::Object& eyeloc = world.createObject("eyeloc", &head);
    eyeloc.setLocalPosition({-0.04f, 0.7f, -0.04f});
    // These parts get no offset of their own, so they sit at the eye locator. Adding the offsets
    // of head and locator gives x = -9.05 - 0.04 = -9.09 and y = 13.96 + 0.7 = 14.66.
    for (const char* part : {"GIRLY:GIRLY_eyeWhite", "GIRLY:GIRLY_iris", "GIRLY:GIRLY_pupil"})
        world.createObject(part, &eyeloc);
    world.createObject("GIRLY:GIRLY_frontLeg", &geo).setLocalPosition({-1.37f, 5.89f, 0.08f});
    world.createObject("GIRLY:GIRLY_backhoof", &geo).setLocalPosition({5.43f, 3.39f, -0.04f});
    world.createObject("GIRLY:BodyLocators", &root).setLocalPosition({2.1f, 9.3f, -0.5f});
    return root;
}

TEST_F(PonyAnimatorTest, EyePartsMoveBesideTheEyeLocatorWhichKeepsOnlyTheFoam) {
    eng::Object& root = girlySketch(world);
    eng::Object* eyeloc = root.findDeep("eyeloc");
    // Copied before eyeParts changes the parent. The comparison below therefore shows that the eye
    // white kept its place in the world, about -9.09 and 14.66, under its new holder.
    const eng::Vec3 white = root.findDeep("GIRLY:GIRLY_eyeWhite")->position();
    eng::Object* parts = ms::content::eyeParts(*eyeloc);
    ASSERT_NE(parts, nullptr);
    EXPECT_EQ(parts->name(), "GIRLY:eyeParts");
    EXPECT_EQ(parts->parent(), eyeloc->parent());
    EXPECT_EQ(eyeloc->childCount(), 0);
    EXPECT_EQ(parts->childCount(), 3);
    const eng::Vec3 moved = root.findDeep("GIRLY:GIRLY_eyeWhite")->position();
    EXPECT_NEAR(moved.x, white.x, 1e-5f);
    EXPECT_NEAR(moved.y, white.y, 1e-5f);
    // By now the locator has no children left, so the second call has to find the existing holder
    // instead of building one from the parts.
    EXPECT_EQ(ms::content::eyeParts(*eyeloc), parts) << "asking again finds the same holder";
}

TEST_F(PonyAnimatorTest, AReactionMovesTheHeadAndEarAndTheIdleBringsThemBack) {
    eng::Object& root = girlySketch(world);
    // Here the rig is read from the same root that gets the animator, so the clips have real parts
    // to move.
    const ms::content::PonyRig rig = ms::content::readPonyRig(root, *ms::content::ponyId(2));
    EXPECT_EQ(rig[ms::content::Channel::Head].parts.size(), 1u);
    EXPECT_EQ(rig[ms::content::Channel::Look].parts.size(), 2u) << "iris and pupil; the sketch has no shine";
    auto& a = root.addComponent<eng::Animator>(ms::content::makePonyController(rig));
    root.addComponent<GirlyAudio>();
    eng::Object* head = root.findDeep("GIRLY:GIRLY_head");
    eng::Object* ear = root.findDeep("GIRLY:GIRLY_ear");
    // Taken before the first frame, while the head is still where the sketch placed it.
    const eng::Vec3 headRest = head->localPosition();
    world.step(kFrame);

    a.setInteger("generic", 1);
    ASSERT_TRUE(reaches(a, st::kGeneric[0], 0.5f));
    a.setInteger("generic", 0);
    float turned = 0, flicked = 0;
    for (int i = 0; i < 60; ++i) {
        world.step(kFrame);
        const float h = head->localEulerAngles().z, e = ear->localEulerAngles().z;
        // Folds the angle so that a small turn either way counts as small: 350 degrees gives
        // min(350, 10) = 10. Without this a turn of one degree backwards would read as 359 and
        // pass the check at once. The maximum over 60 frames keeps the peak, wherever in that
        // second it falls.
        turned = std::max(turned, std::min(h, 360.0f - h));
        flicked = std::max(flicked, std::min(e, 360.0f - e));
    }
    EXPECT_GT(turned, 5.0f) << "the head tosses";
    EXPECT_GT(flicked, 8.0f) << "the ear flicks";
    ASSERT_TRUE(reaches(a, st::kDefault, 3.0f));
    // Half a second more lets the head settle after idle is entered. The tolerance then accepts x
    // from -9.15 to -8.95 and y from 13.86 to 14.06, so an exact return is not required.
    seconds(0.5f);
    EXPECT_NEAR(head->localPosition().x, headRest.x, 0.1f);
    EXPECT_NEAR(head->localPosition().y, headRest.y, 0.1f);
}

} // namespace
