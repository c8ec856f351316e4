/*
 * Follows a sound in three parts: an intro, a loop that takes over while a tool is held, and an
 * outro. Audio_S starts the intro, HeldTool then calls Audio_L frame by frame until the loop
 * object appears, and Audio_Stop ends both and starts the outro. Sound objects are removed after a
 * delay, so the removal checks sit just before and just after each deadline.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/animation_audio/ShowerAudio.h"
#include "game/animation_audio/WindyAudioPlay.h"
#include "tests/game/animation_audio/AudioTestScene.h"

using audiotest::cloneName;
using audiotest::kDt;

namespace {

// Calls Audio_L every frame while the tool is held, as the hose and the dryer animation do.
class HeldTool : public eng::Component {
    ENG_COMPONENT(HeldTool)
  public:
    ThreePartSound* player = nullptr;
    bool held = false;
    void update() override {
        if (held && player)
            player->Audio_L();
    }
};

// handOver is the time left in the intro at which the loop starts, and loopVolume is the level at
// which the loop's fade ends. Times are in seconds.
struct PartsCase {
    const char* name;
    std::function<ThreePartSound&(eng::Object&)> add;
    const char* intro;
    const char* loop;
    const char* outro;
    float handOver;
    float introFade;
    float loopVolume;
    float loopFade;
};

const PartsCase kCases[] = {
    {"shower", [](eng::Object& o) -> ThreePartSound& { return o.addComponent<ShowerAudio>(); },
     "audioloop/00_SHOWERING-intro", "audioloop/00_SHOWERINGloop_5secs", "audioloop/00_SHOWERING-outro", 0.2f, 0.2f,
     1.0f, 0.2f},
    {"dryer", [](eng::Object& o) -> ThreePartSound& { return o.addComponent<WindyAudioPlay>(); },
     "audioloop/4b_HAIRDRYER_LOOPin-yes", "audioloop/4b_HAIRDRYER_5secLOOPED", "audioloop/4b_HAIRDRYER_LOOPout-yes",
     0.3f, 0.5f, 0.8f, 0.8f},
};

// Intro, loop and outro clips last one second each here.
class ThreePartSoundTest : public audiotest::SoundWorld {
  protected:
    ThreePartSoundTest() : SoundWorld(1.0f) {}

    struct Rig {
        ThreePartSound* player;
        HeldTool* tool;
        eng::AudioSource* own;
    };
    Rig rig(const PartsCase& c) {
        eng::Object& o = eng::Object::create(std::string("Audio_") + c.name);
        auto& own = o.addComponent<eng::AudioSource>();
        own.setPlayOnAwake(false);
        ThreePartSound& p = c.add(o);
        auto& tool = o.addComponent<HeldTool>();
        tool.player = &p;
        return {&p, &tool, &own};
    }
    // Frames until the loop appears (at most `limit` frames).
    int framesUntilLoop(ThreePartSound& p, int limit = 100) {
        // Counts from 1, so the result is the number of frames stepped, and -1 means the limit
        // passed without a loop. The tool must be held, since stepping alone does not call
        // Audio_L.
        for (int i = 1; i <= limit; ++i) {
            world.step(kDt);
            if (p.Loop.get())
                return i;
        }
        return -1;
    }
};

} // namespace

TEST_F(ThreePartSoundTest, LoopTakesOverJustBeforeTheIntroEnds) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        Rig r = rig(c);
        ThreePartSound& p = *r.player;
        p.Audio_S();
        ASSERT_TRUE(p.Intro.get());
        EXPECT_EQ(p.Intro->name(), cloneName(c.intro));
        EXPECT_TRUE(playing(p.Intro));

        r.tool->held = true;
        const int frames = framesUntilLoop(p);
        ASSERT_GT(frames, 0);
        EXPECT_EQ(p.Loop->name(), cloneName(c.loop));
        EXPECT_TRUE(p.IsplayIntro);
        EXPECT_FLOAT_EQ(p.audioTime, 1.0f);
        // clipTime is the time played and Audiotime the time left, so together they make the
        // one-second clip.
        EXPECT_NEAR(p.clipTime + p.Audiotime, p.audioTime, 1e-5f);
        // The first frame whose time left is within the hand-over margin.
        EXPECT_LE(p.Audiotime, c.handOver + 1e-5f);
        // One frame earlier the time left was still above the margin, so for the shower it now
        // lies between 0.2 - kDt and 0.2.
        EXPECT_GT(p.Audiotime, c.handOver - kDt);
        EXPECT_TRUE(r.own->loop()) << "the player's own source is switched to looping";

        // Loop and intro cross-fade linearly.
        eng::Handle<eng::Object> loop = p.Loop;
        EXPECT_FLOAT_EQ(volumeOf(loop), 0.0f);
        run(c.loopFade / 2); // the fades started in the frame after the hand-over's
        // Halfway through its fade the shower is due at 0.5 after 0.1 s, and the dryer at 0.4
        // after 0.4 s. The tolerance is 6% of the full volume because the fade starts a frame late
        // and moves in frame steps.
        EXPECT_NEAR(volumeOf(loop), c.loopVolume / 2, 0.06f * c.loopVolume);
        run(c.loopFade / 2 + kDt);
        EXPECT_NEAR(volumeOf(loop), c.loopVolume, 1e-4f);
        if (p.Intro.get()) {
            EXPECT_NEAR(volumeOf(p.Intro), 0.0f, 1e-4f);
        }

        // Holding on does not start a second loop.
        run(1.0f);
        EXPECT_EQ(p.Loop, loop);
        EXPECT_TRUE(playing(loop));
        // This rig stays in the world during the next case, so its tool must stop calling Audio_L.
        r.tool->held = false;
    }
}

TEST_F(ThreePartSoundTest, StopEndsIntroAndLoopAndPlaysTheOutroForFiveSeconds) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        Rig r = rig(c);
        ThreePartSound& p = *r.player;
        p.Audio_S();
        r.tool->held = true;
        ASSERT_GT(framesUntilLoop(p), 0);
        // Released before the stop; a held tool would go on calling Audio_L in the frames after
        // it.
        r.tool->held = false;
        eng::Handle<eng::Object> intro = p.Intro;
        eng::Handle<eng::Object> loop = p.Loop;
        ASSERT_TRUE(intro.get());

        p.Audio_Stop();
        EXPECT_FALSE(p.IsplayIntro);
        eng::Handle<eng::Object> outro = p.Outro;
        ASSERT_TRUE(outro.get());
        EXPECT_EQ(outro->name(), cloneName(c.outro));
        EXPECT_TRUE(playing(outro));

        world.step(kDt);
        EXPECT_TRUE(intro.get());
        run(0.1f);
        EXPECT_FALSE(intro.get()) << "intro removed 0.1 s after the stop";
        EXPECT_TRUE(loop.get());
        run(0.1f);
        EXPECT_FALSE(loop.get()) << "loop removed 0.2 s after the stop";

        // By now 0.2 s and one frame have passed. Another 4.7 s end just short of the outro's 5 s,
        // and the 0.2 s after that go past them.
        run(4.7f);
        EXPECT_TRUE(outro.get());
        run(0.2f);
        EXPECT_FALSE(outro.get()) << "outro removed 5 s after the stop";
    }
}

TEST_F(ThreePartSoundTest, IntroThatIsNotHeldNeverHandsOverAndGoesAfterThreeSeconds) {
    Rig r = rig(kCases[0]);
    ThreePartSound& p = *r.player;
    p.Audio_S();
    eng::Handle<eng::Object> intro = p.Intro;
    // The tool is not held, so no Audio_L call comes and the intro object outlives its one-second
    // clip until the removal at 3 s.
    run(2.9f);
    EXPECT_TRUE(intro.get());
    EXPECT_FALSE(p.Loop.get());
    EXPECT_FALSE(p.IsplayIntro);
    run(0.2f);
    EXPECT_FALSE(intro.get());
    p.Audio_L(); // the intro is gone: nothing to hand over from
    EXPECT_FALSE(p.Loop.get());
}
