/*
 * Checks the component that plays clips by name on an object and its children. The fixture builds
 * an apple with a stem below it, and the clip from bounce() moves the stem so that its x equals
 * the clip time in seconds. Tests add the clip, start it, step the world in 0.1 s frames and read
 * the stem's x to learn where playback stands.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

using namespace eng;

namespace msg {
ENG_MESSAGE(KidAppleStop);
} // namespace msg

namespace {

class AppleEvents : public Component {
    ENG_COMPONENT(AppleEvents)
  public:
    static void bindMessages(MessageTable<AppleEvents>& t) { t.on(msg::KidAppleStop, &AppleEvents::KidAppleStop); }
    int stops = 0;
    void KidAppleStop() { ++stops; }
};

constexpr float kAnimationDt = 0.1f;

class AnimationTest : public ::testing::Test {
  protected:
    // Declared first because members are built in declaration order: the objects below are created
    // without naming a world, so it has to exist before them.
    World world;
    Object& apple = Object::create("Apple");
    Object& stem = Object::create("Stem", &apple);
    AppleEvents& events = apple.addComponent<AppleEvents>();

    // Moves the stem from x = 0 to x = 1 over one second.
    static Ref<AnimationClip> bounce(bool loop = false) {
        auto c = Ref<AnimationClip>::make("Bounce", 1.0f, loop);
        c->addCurve("Stem", AnimatedProperty::PositionX, AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f));
        return c;
    }
    Animation& makeAnimation() {
        Animation& a = apple.addComponent<Animation>();
        // Leaves the start to the test, so that frames are counted from its own play() call.
        a.setPlayAutomatically(false);
        return a;
    }
};

} // namespace

TEST_F(AnimationTest, PlaysOnceAndStopsOnTheLastPose) {
    Animation& a = makeAnimation();
    a.addClip(bounce());
    EXPECT_FALSE(a.isPlaying());
    EXPECT_TRUE(a.play("Bounce"));
    EXPECT_TRUE(a.isPlaying("Bounce"));
    // Five frames reach 0.5 s. The six that follow would reach 1.1 s, past the end, so x stays at
    // the last key's value of 1.
    world.runFrames(5, kAnimationDt);
    EXPECT_NEAR(stem.localPosition().x, 0.5f, 1e-5f);
    world.runFrames(6, kAnimationDt);
    EXPECT_FALSE(a.isPlaying());
    EXPECT_FLOAT_EQ(stem.localPosition().x, 1.0f);
}

TEST_F(AnimationTest, WrapModesMapPlayTimeToClipTime) {
    struct Case {
        WrapMode mode;
        int frames;
        float x;
        bool playing;
    };
    // 13 frames are 1.3 s of a 1 s clip: looping gives 0.3, and ping-pong is on its way back at 2
    // - 1.3 = 0.7. ClampForever and Once both hold 1, but Once also stops playing.
    const Case cases[] = {
        {WrapMode::Loop, 13, 0.3f, true},         {WrapMode::PingPong, 13, 0.7f, true},
        {WrapMode::ClampForever, 13, 1.0f, true}, {WrapMode::Once, 13, 1.0f, false},
        {WrapMode::Default, 13, 0.3f, true}, // the clip itself loops
    };
    for (const auto& c : cases) {
        World w;
        Object& o = Object::create("o");
        Object& s = Object::create("Stem", &o);
        Animation& a = o.addComponent<Animation>();
        a.setWrapMode(c.mode);
        a.addClip(bounce(true));
        a.play();
        w.runFrames(c.frames, kAnimationDt);
        EXPECT_NEAR(s.localPosition().x, c.x, 1e-4f) << "mode " << static_cast<int>(c.mode);
        EXPECT_EQ(a.isPlaying(), c.playing) << "mode " << static_cast<int>(c.mode);
    }
}

TEST_F(AnimationTest, StopHoldsThePoseAndPlayRestarts) {
    Animation& a = makeAnimation();
    a.addClip(bounce(true));
    a.play();
    world.runFrames(4, kAnimationDt);
    a.stop();
    world.runFrames(3, kAnimationDt);
    EXPECT_FALSE(a.isPlaying());
    EXPECT_NEAR(stem.localPosition().x, 0.4f, 1e-5f);
    // Playing after a stop begins at 0 again: the next frame gives 0.1, where resuming would have
    // given 0.5.
    a.play();
    world.step(kAnimationDt);
    EXPECT_NEAR(stem.localPosition().x, 0.1f, 1e-5f);
    a.play(); // already playing: no restart
    world.step(kAnimationDt);
    EXPECT_NEAR(stem.localPosition().x, 0.2f, 1e-5f);
}

TEST_F(AnimationTest, PlaysItsDefaultClipWhenEnabledIfAsked) {
    for (bool autoPlay : {true, false}) {
        World w;
        Object& holder = Object::create("Holder");
        holder.setActive(false); // the hooks wait until the object is shown
        Object& o = Object::create("Prop", &holder);
        Object& s = Object::create("Stem", &o);
        Animation& a = o.addComponent<Animation>();
        a.addClip(bounce());
        a.setPlayAutomatically(autoPlay);
        EXPECT_FALSE(a.isPlaying());
        holder.setActive(true);
        EXPECT_EQ(a.isPlaying(), autoPlay);
        w.runFrames(3, kAnimationDt);
        EXPECT_NEAR(s.localPosition().x, autoPlay ? 0.3f : 0.0f, 1e-5f);
    }
}

TEST_F(AnimationTest, EventsReachTheObjectAndUnknownClipsWarn) {
    auto clip = bounce();
    clip->addEvent(0.5f, "KidAppleStop");
    Animation& a = makeAnimation();
    // The clip is named "Bounce" but registered as "Apple", and it is found under the registered
    // name. Its event names a message, which reaches the handler bound in AppleEvents.
    a.addClip(clip, "Apple");
    a.play("Apple");
    world.runFrames(12, kAnimationDt);
    EXPECT_EQ(events.stops, 1);

    LogCapture log;
    EXPECT_FALSE(a.play("Pear"));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "no clip \"Pear\""));
    EXPECT_EQ(a.getClip("Apple"), clip);
    EXPECT_EQ(a.getClip("Pear"), nullptr);
}
