// The photo booth's special-background props in the real play scenes: the carousel's ride driven the way
// the booth drives it, the circus props, and each pony's companion props with their animations.
#include "content/photo/SpecialProps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/animation/PonyAnimator.h"
#include "content/animation/PonyRig.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Resources.h"
#include "game/core/Layers.h"
#include "game/core/NewPub.h"
#include "game/core/PlayPointer.h"
#include "game/core/Pub_FindName.h"
#include "game/core/ToolNumbers.h"
#include "game/photo/PhotoMessages.h"
#include "game/photo/SpecialPropNames.h"
#include "game/photo/Special_Sin.h"
#include "game/photo/Special_Switch.h"
#include "support/PlayScenes.h"

namespace {

namespace sp = specialprops;
using eng::Object;
using ms::test::PlayDriver;

// Fixture for the booth tests. They steer the game through static fields such as NewPub::toolnum,
// Pub_FindName::specialbg and Special_Switch::switchonoff, which outlive a test, so state is reset
// both before and after each one. world is declared ahead of play because play is built from it
// and must be destroyed first.
class BoothProps : public ::testing::Test {
  protected:
    void SetUp() override {
        ms::test::resetSession();
        Special_Switch::switchonoff = false;
        ms::test::registerPlayScenes(world);
    }
    void TearDown() override {
        ms::test::resetSession();
        Special_Switch::switchonoff = false;
    }
    // The pony's scene with the booth open.
    void openBooth(const char* scene) {
        play.open(scene);
        // The scene runs for a moment before the tool changes, so the booth is chosen in a scene
        // that has already started. The number is written straight into the static field, without
        // a toolbar tap.
        play.seconds(0.2f);
        NewPub::toolnum = tools::PhotoBooth;
    }
    // The carousel props as the booth copies them in: the ride hidden until the carousel is chosen.
    Object& carousel() {
        Object* c = eng::Resources::instantiate(sp::CarrouselTemplate);
        EXPECT_NE(c, nullptr);
        c->child(0)->setActive(false);
        play.frames(1);
        return *c;
    }
    // Choosing the carousel: the ride shows, the switch rises, every clock restarts.
    static void showCarousel(Object& props) {
        // The ride is made active before the messages go down from the root, and no frame runs
        // between the three steps. The bobbing test relies on this when it compares resting
        // heights.
        props.child(0)->setActive(true);
        props.broadcastMessage(msg::SwitchShow);
        props.broadcastMessage(msg::ResetAgain);
    }
    // Passing true includes inactive objects, since the ride is still hidden when the first test
    // asks for its figures. Two copies of the template must list them in the same order, because
    // the bobbing test compares them by index.
    static std::vector<Special_Sin*> figures(Object& props) { return props.getComponentsInChildren<Special_Sin>(true); }

    eng::World world;
    PlayDriver play{world};
};

TEST_F(BoothProps, TheRideHangsTogetherTheWayItsComponentsReachEachOther) {
    openBooth("s_sporty");
    Object& props = carousel();
    Object* ride = props.child(0);
    ASSERT_NE(ride, nullptr);
    ASSERT_NE(ride->getComponent<Special_Switch>(), nullptr) << "the switch broadcasts into the figures below it";

    const std::vector<Special_Sin*> horses = figures(props);
    ASSERT_GE(horses.size(), 2u);
    for (Special_Sin* s : horses)
        EXPECT_EQ(s->object().parent()->parent(), ride) << s->object().name() << ": Reset hides the ride";

    Object* lever = props.findDeep(sp::SwitchCollider);
    ASSERT_NE(lever, nullptr);
    EXPECT_EQ(lever->parent()->parent(), ride) << "the booth sends ChageState two levels above the collider";
    EXPECT_NE(lever->getComponent<eng::Collider>(), nullptr);
    EXPECT_EQ(lever->layer(), layers::Booth);
    auto* anim = lever->getComponent<eng::Animator>();
    ASSERT_NE(anim, nullptr);
    EXPECT_TRUE(anim->hasParameter(sp::to_on));
    EXPECT_TRUE(anim->hasParameter(sp::to_off));

    // The pony got its own bobbing from the switch, in its own phase.
    Object* pony = Object::findIncludingInactive(Pub_FindName::ponyname);
    ASSERT_NE(pony, nullptr);
    // By the formula the next test applies to the figures, a sinvalue of 2 gives sin(2 x 1.570796
    // x 3) = sin(3 pi), about 0, so this phase begins in the middle of a swing.
    auto* ponySin = pony->getComponent<Special_Sin>();
    ASSERT_NE(ponySin, nullptr);
    EXPECT_EQ(ponySin->sinvalue, 2);
}

TEST_F(BoothProps, TheRideSwitchesOnSpeedsUpBobsSlowsDownAndHides) {
    openBooth("s_kid");
    // Where the figures hang in the template, before any clock ran.
    std::vector<float> hung;
    Object* copy = eng::Resources::instantiate(sp::CarrouselTemplate);
    ASSERT_NE(copy, nullptr);
    for (Special_Sin* s : figures(*copy))
        hung.push_back(s->object().position().y);
    Object::destroy(copy);
    Object& props = carousel();
    showCarousel(props);
    play.seconds(0.6f);
    const std::vector<Special_Sin*> horses = figures(props);
    // The lists are compared by index, so their sizes must agree first. The expected offset is the
    // sine of sinvalue times three quarter turns: 1 gives -1, 2 gives 0 and 3 gives +1. A figure
    // hung at 4.0 with sinvalue 1 must therefore rest at 3.0.
    ASSERT_EQ(horses.size(), hung.size());
    for (std::size_t i = 0; i < horses.size(); ++i)
        EXPECT_NEAR(horses[i]->object().position().y,
                    hung[i] + std::sin(static_cast<float>(horses[i]->sinvalue) * 1.570796f * 3.0f), 1e-3f)
            << "shown and restarted in one frame, each figure still rests a swing's half from where it hung";
    Object* lever = props.findDeep(sp::SwitchCollider);
    EXPECT_NEAR(lever->parent()->localPosition().y, 4.5f, 1e-3f) << "the switch has risen";

    // A child's tap finds the switch in front of the pony, on the booth's layer.
    eng::Camera* cam = eng::Camera::main();
    ASSERT_NE(cam, nullptr);
    // The collider's centre is projected to pixels and cast back as a ray, so the ray must pass
    // through the lever. The first cast sees just the booth's layer; the second has no mask, so
    // any nearer collider would win it and fail the check.
    const eng::Vec3 at = cam->worldToScreenPoint(lever->getComponent<eng::Collider>()->bounds().center);
    eng::RaycastHit hit;
    ASSERT_TRUE(eng::Physics::raycast(cam->screenPointToRay(at), hit, 200.0f, layers::mask(layers::Booth)));
    EXPECT_EQ(&hit.collider->object(), lever);
    ASSERT_TRUE(eng::Physics::raycast(cam->screenPointToRay(at), hit, 200.0f));
    EXPECT_EQ(&hit.collider->object(), lever) << "nothing in front of the switch takes its tap";

    Object* pony = Object::findIncludingInactive(Pub_FindName::ponyname);
    lever->parent()->parent()->sendMessage(msg::ChageState);
    EXPECT_TRUE(props.findDeep("Lever_On") != nullptr);
    play.seconds(0.3f);
    EXPECT_TRUE(props.findDeep("Lever_On")->activeSelf()) << "the lever shows it is on";
    // Both start far outside the pony's range, so the first sampled frame replaces them. A full
    // sine swing from -1 to 1 spans 2; asking for more than 1.5 leaves room for frames that miss
    // the exact extremes.
    float lowest = 100, highest = -100;
    for (int i = 0; i < 120; ++i) {
        play.frames(1);
        lowest = std::min(lowest, pony->position().y);
        highest = std::max(highest, pony->position().y);
    }
    EXPECT_GT(highest - lowest, 1.5f) << "the pony bobs with the ride";
    EXPECT_NEAR(highest, 1.0f, 0.1f);
    for (Special_Sin* s : horses)
        EXPECT_FLOAT_EQ(s->speed, 1.0f);

    lever->parent()->parent()->sendMessage(msg::ChageState);
    // The ride slows down gradually, so time passes before the flag and lever are checked. The
    // height taken next is compared for float equality half a second later, so even a slow
    // leftover drift would fail.
    play.seconds(0.7f);
    EXPECT_FALSE(Special_Switch::switchonoff);
    EXPECT_TRUE(props.findDeep("Lever_Off")->activeSelf());
    const float stopped = horses[0]->object().position().y;
    play.seconds(0.5f);
    EXPECT_FLOAT_EQ(horses[0]->object().position().y, stopped) << "the ride has stopped";

    // Leaving the carousel: the booth clears the flag and resets the figures, which hides the ride.
    Special_Switch::switchonoff = false;
    props.broadcastMessage(msg::Reset);
    EXPECT_FALSE(props.child(0)->activeSelf());
}

TEST_F(BoothProps, CircusPropsShowOnlyWithTheCircusBackdrop) {
    openBooth("s_girly");
    Object* circus = eng::Resources::instantiate(sp::ZirkusTemplate);
    ASSERT_NE(circus, nullptr);
    Object* stage = circus->child(0);
    ASSERT_NE(stage, nullptr);
    // Returning to 1 after 2 shows that the stage can come back after being hidden. It gets a
    // single frame each time, so it has to follow specialbg without delay.
    for (int bg : {0, 1, 2, 1, 5}) {
        Pub_FindName::specialbg = bg;
        play.frames(1);
        EXPECT_EQ(stage->activeSelf(), bg == 1) << "background " << bg;
    }
}

// The companion props each pony's scene hangs for the booth: by name, hidden, with the animator states
// and simple animations the booth plays.
TEST_F(BoothProps, EachPonyHangsItsCompanionPropsHidden) {
    // One row per scene. The loop below tries the same four names on each row, and a name missing
    // from present must not exist there: s_halfinger lists addlittle alone, so finding kidrope in
    // that scene fails. states mixes animator states and bool parameters, and either kind of match
    // is accepted.
    struct Case {
        const char* scene;
        std::vector<const char*> present;
        std::vector<const char*> animated;                       // with a simple animation the booth plays
        std::vector<std::pair<const char*, const char*>> states; // (object, animator state or parameter)
    };
    const Case cases[] = {
        {"s_sporty", {}, {}, {}},
        {"s_girly", {sp::addlittle}, {sp::addlittle}, {}},
        {"s_nerd",
         {sp::addlittle, sp::addlittle02, sp::addlittle03, sp::kidrope},
         {sp::addlittle02},
         {{sp::addlittle, sp::BlowingBubbles}, {sp::kidrope, sp::playmoth}}},
        {"s_halfinger", {sp::addlittle}, {}, {}},
        {"s_kid",
         {sp::addlittle, sp::kidrope},
         {},
         {{sp::kidrope, sp::SkippingRope1}, {sp::kidrope, sp::SkippingRope2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        openBooth(c.scene);
        for (const char* name : {sp::addlittle, sp::addlittle02, sp::addlittle03, sp::kidrope}) {
            Object* o = Object::findIncludingInactive(name);
            // The string_view makes this a comparison by text; two const char pointers would be
            // compared by address.
            const bool wanted =
                std::find(c.present.begin(), c.present.end(), std::string_view(name)) != c.present.end();
            EXPECT_EQ(o != nullptr, wanted) << name;
            if (o) {
                EXPECT_FALSE(o->activeInHierarchy()) << name << " waits hidden for the booth";
            }
        }
        for (const char* name : c.animated) {
            Object* o = Object::findIncludingInactive(name);
            ASSERT_NE(o, nullptr);
            auto* a = o->getComponent<eng::Animation>();
            ASSERT_NE(a, nullptr) << name;
            EXPECT_NE(a->clip(), nullptr) << name;
        }
        for (const auto& [name, what] : c.states) {
            Object* o = Object::findIncludingInactive(name);
            ASSERT_NE(o, nullptr);
            auto* a = o->getComponent<eng::Animator>();
            ASSERT_NE(a, nullptr) << name;
            EXPECT_TRUE(a->hasState(what) || a->hasParameter(what)) << name << " " << what;
        }
    }
}

// Checks that rope and pony stay in step. The loop's vertical scale tells where the rope is: near
// 1 it hangs below, near -1 it is flipped over the head. The test follows the body's height frame
// by frame and reads that scale just after each top.
TEST_F(BoothProps, KidsRopePassesUnderTheHoovesAtTheTopOfEveryHop) {
    openBooth("s_kid");
    Object& rope = PlayDriver::object(sp::kidrope);
    rope.setActive(true);
    Object& loop = PlayDriver::object("kidrope/Rope");
    auto* ropeAnim = rope.getComponent<eng::Animator>();
    eng::Animator* pony = ms::content::findPonyRoot(5)->getComponent<eng::Animator>();
    ASSERT_NE(ropeAnim, nullptr);
    ASSERT_NE(pony, nullptr);
    play.frames(1);

    struct Case {
        const char* state;
        const char* ponyState;
    };
    for (const Case c : {Case{sp::SkippingRope1, ms::content::ponystate::kZirkus},
                         Case{sp::SkippingRope2, ms::content::ponystate::kSkippingRope2}}) {
        SCOPED_TRACE(c.state);
        // Both animators start at time 0 with no frame between them. An offset would shift the
        // rope against the hops, and the loop would no longer be down at the top.
        ropeAnim->play(c.state, 0.0f);
        pony->play(c.ponyState, 0.0f);
        // Follow the pony's body: the rope must be down (its loop hanging below) whenever the pony is
        // highest, and swing over the top in between.
        Object* root = ms::content::findPonyRoot(5);
        const ms::content::PonyRig rig = ms::content::readPonyRig(*root, *ms::content::ponyId(5));
        ASSERT_FALSE(rig[ms::content::Channel::Body].parts.empty());
        Object* body = root->findChild(rig[ms::content::Channel::Body].parts[0].path);
        ASSERT_NE(body, nullptr);
        const float rest = body->localPosition().y;
        // The two rope values keep minima and start at 10, above any scale expected of the loop.
        // If no hop were seen, ropeAtPeaks would stay at 10 and pass its own check; the check on
        // peak catches that case, because peak starts at rest and moves only on a hop.
        float ropeAtPeaks = 10, overTheTop = 10, peak = rest;
        bool rising = false;
        float last = rest;
        for (int i = 0; i < 150 && ropeAnim->isInState(c.state); ++i) {
            play.frames(1);
            const float y = body->localPosition().y;
            // A top is noticed one frame late, when the body first falls after rising. With
            // heights above rest of 0.4, 0.7 and 0.6 in successive frames, the third finds last at
            // 0.7, so peak takes 0.7 while the rope is read at 0.6. The 0.3 limit leaves out small
            // bounces.
            if (rising && y < last && last - rest > 0.3f) { // just passed a hop's top
                ropeAtPeaks = std::min(ropeAtPeaks, loop.localScale().y);
                peak = std::max(peak, last);
            }
            // This needs the previous height, so it comes before last is overwritten, and after
            // the check above has used the previous frame's direction.
            rising = y > last;
            last = y;
            overTheTop = std::min(overTheTop, loop.localScale().y);
        }
        EXPECT_GT(peak - rest, 0.3f) << "the pony hopped";
        EXPECT_GT(ropeAtPeaks, 0.85f) << "the loop is under the hooves at every hop's top";
        EXPECT_LT(overTheTop, -0.9f) << "and goes over the head between hops";
        play.seconds(0.3f);
        EXPECT_TRUE(ropeAnim->isInState("R00_Still"));
        EXPECT_NEAR(loop.localScale().y, 1.0f, 1e-3f) << "it hangs still again";
    }
}

TEST_F(BoothProps, NerdsBubblesAndMothPlayAndComeToRest) {
    openBooth("s_nerd");
    Object& bubbles = PlayDriver::object(sp::addlittle);
    bubbles.setActive(true);
    auto* blow = bubbles.getComponent<eng::Animator>();
    play.frames(1);
    blow->play(sp::BlowingBubbles);
    play.seconds(1.2f);
    int seen = 0;
    for (Object* b : bubbles.children())
        seen += b->localScale().x > 0.3f && b->localPosition().y > 0.3f ? 1 : 0;
    EXPECT_GE(seen, 2) << "bubbles swell and rise";
    // By now 3.7 seconds have passed since play(). The animator must have left BlowingBubbles
    // unaided, with the bubbles shrunk back to nothing.
    play.seconds(2.5f);
    EXPECT_TRUE(blow->isInState("D00_NoBubbles")) << "a later tap can blow again";
    for (Object* b : bubbles.children())
        EXPECT_NEAR(b->localScale().x, 0.0f, 1e-3f);

    PlayDriver::object(sp::addlittle03).setActive(true);
    Object& moth = PlayDriver::object(sp::kidrope);
    auto* flutter = moth.getComponent<eng::Animator>();
    play.frames(2);
    const eng::Vec3 rest = moth.localPosition();
    // The flag is raised for 0.1 seconds and dropped, so it is no longer set when the moth
    // returns. The moth must be away 1.2 seconds after the start and home again by 3.4 seconds.
    flutter->setBool(sp::playmoth, true);
    play.seconds(0.1f);
    flutter->setBool(sp::playmoth, false);
    play.seconds(1.1f);
    EXPECT_GT(std::hypot(moth.localPosition().x - rest.x, moth.localPosition().y - rest.y), 1.5f)
        << "the moth flies off its lantern";
    play.seconds(2.2f);
    EXPECT_TRUE(flutter->isInState("M00_Resting"));
    EXPECT_NEAR(moth.localPosition().x, rest.x, 1e-2f);
    EXPECT_NEAR(moth.localPosition().y, rest.y, 1e-2f);
}

TEST_F(BoothProps, GirlysButterflyFliesToHerNoseAndLandsAgain) {
    openBooth("s_girly");
    Object& prop = PlayDriver::object(sp::addlittle);
    prop.setActive(true);
    Object& butterfly = PlayDriver::object("addlittle/Butterfly");
    play.frames(1);
    // The rest height is read in world space after a first frame and also seeds highest, so a
    // butterfly that never moves leaves highest at rest.
    const eng::Vec3 rest = butterfly.position();
    prop.getComponent<eng::Animation>()->play();
    float highest = rest.y;
    for (int i = 0; i < 100; ++i) {
        play.frames(1);
        highest = std::max(highest, butterfly.position().y);
    }
    EXPECT_GT(highest, 9.0f) << "up by the head";
    play.seconds(1.5f);
    EXPECT_NEAR(butterfly.position().y, rest.y, 1e-2f);
}

} // namespace
