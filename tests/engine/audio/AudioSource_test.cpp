/*
 * Checks audio sources by mixing into an output that keeps the samples instead of playing them.
 * The fixture installs that output in the world's audio system, and stepping the world advances
 * the clips and mixes the matching number of frames. Most clips come from level() and hold one
 * constant value, so a captured sample shows directly which gains and sources contributed to it.
 * At 1000 frames per second one 0.1 s step yields 100 stereo frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

using namespace eng;

namespace {

constexpr float kAudioSourceDt = 0.1f;
constexpr int kRate = 1000; // a low output rate keeps the captured buffers small

// A clip holding one value on every sample.
Ref<AudioClip> level(float value, float seconds, int rate = kRate, int channels = 1) {
    // Rounds to whole frames before multiplying by the channels. Without the added half, a product
    // such as 0.3 * 1000 that falls just below 300 would lose a frame.
    std::vector<float> s(static_cast<std::size_t>(seconds * rate + 0.5f) * channels, value);
    return AudioClip::create("level", std::move(s), channels, rate);
}

class AudioTest : public ::testing::Test {
  protected:
    AudioTest() {
        auto out = std::make_unique<NullAudioOutput>(kRate, true);
        // Taken before the move below, which leaves the unique_ptr empty.
        output = out.get();
        audio.setOutput(std::move(out));
    }
    AudioSource& makeSource(Ref<AudioClip> clip, bool loop = false) {
        AudioSource& s = Object::create("Sound").addComponent<AudioSource>();
        // Makes play() the start of playback, so tests can count frames from there.
        s.setPlayOnAwake(false);
        s.setClip(std::move(clip));
        s.setLoop(loop);
        return s;
    }
    // Left channel of captured frames [from, to).
    std::vector<float> left(int from, int to) const {
        std::vector<float> v;
        for (int i = from; i < to; ++i)
            v.push_back(output->captured()[2 * static_cast<std::size_t>(i)]);
        return v;
    }

    World world;
    AudioSystem& audio = world.ensureSystem<AudioSystem>();
    NullAudioOutput* output = nullptr; // owned by the audio system
};

} // namespace

TEST_F(AudioTest, ClipsPlayForTheirLengthOnTheSteppedClock) {
    AudioSource& s = makeSource(level(0.5f, 0.5f));
    EXPECT_FALSE(s.isPlaying());
    s.play();
    EXPECT_TRUE(s.isPlaying());
    world.runFrames(4, kAudioSourceDt);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.4f, 1e-4f);
    EXPECT_EQ(audio.playingSources(), std::vector<AudioSource*>{&s});
    // The fifth step uses up the 0.5 s. A finished source returns to time 0 and leaves the list of
    // playing sources.
    world.step(kAudioSourceDt);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.time(), 0.0f);
    EXPECT_TRUE(audio.playingSources().empty());

    s.play();
    world.runFrames(2, kAudioSourceDt);
    s.stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.time(), 0.0f);
}

TEST_F(AudioTest, LoopingClipsWrapAndPlayAgainRestarts) {
    AudioSource& s = makeSource(level(0.5f, 0.3f), true);
    s.play();
    // 1.0 s of a 0.3 s loop is three full passes and 0.1 s.
    world.runFrames(10, kAudioSourceDt);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.1f, 1e-3f);
    s.play(); // playing: from the start again
    EXPECT_EQ(s.time(), 0.0f);
    // Clearing the flag takes effect during playback: the pass restarted above runs its 0.3 s and
    // ends.
    s.setLoop(false);
    world.runFrames(3, kAudioSourceDt);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, PauseHoldsThePosition) {
    AudioSource& s = makeSource(level(0.5f, 1.0f));
    s.play();
    world.runFrames(3, kAudioSourceDt);
    s.pause();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(s.isPaused());
    world.runFrames(3, kAudioSourceDt);
    EXPECT_NEAR(s.time(), 0.3f, 1e-4f);
    s.unPause();
    world.step(kAudioSourceDt);
    EXPECT_NEAR(s.time(), 0.4f, 1e-4f);
    s.pause();
    s.play(); // play after pause restarts
    EXPECT_EQ(s.time(), 0.0f);
}

TEST_F(AudioTest, MixScalesBySourceAndGlobalVolume) {
    struct Case {
        float volume;
        float global;
        bool mute;
        float expected;
    };
    // The result is 0.5 * volume * global, or 0 when muted: for example 0.5 * 0.5 * 0.5 = 0.125.
    const Case cases[] = {
        {1.0f, 1.0f, false, 0.5f}, {0.5f, 1.0f, false, 0.25f}, {1.0f, 0.4f, false, 0.2f}, {0.5f, 0.5f, false, 0.125f},
        {1.0f, 0.0f, false, 0.0f}, {1.0f, 1.0f, true, 0.0f},   {2.0f, 1.0f, false, 0.5f}, // volume is clamped to 1
    };
    for (const auto& c : cases) {
        // Drops the previous case's samples so that frame indices start at 0 again.
        output->clearCaptured();
        AudioSource& s = makeSource(level(0.5f, 0.2f));
        s.setVolume(c.volume);
        s.setMute(c.mute);
        // The global volume is set through a static call and not on a source, so each case sets it
        // anew; the last row ends with full volume.
        AudioListener::setVolume(c.global);
        EXPECT_FLOAT_EQ(AudioListener::volume(), c.global);
        s.play();
        world.runFrames(3, kAudioSourceDt);
        ASSERT_EQ(output->capturedFrames(), 300);
        for (float v : left(0, 200))
            ASSERT_NEAR(v, c.expected, 1e-6f) << c.volume << " " << c.global;
        for (float v : left(200, 300))
            ASSERT_EQ(v, 0.0f) << "silence after the clip";
        Object::destroy(&s.object());
    }
}

TEST_F(AudioTest, StereoClipsKeepTheirSidesAndMonoFeedsBoth) {
    std::vector<float> lr;
    for (int i = 0; i < 100; ++i)
        lr.insert(lr.end(), {0.25f, -0.5f});
    makeSource(AudioClip::create("lr", lr, 2, kRate)).play();
    makeSource(level(0.1f, 0.1f)).play();
    world.step(kAudioSourceDt);
    ASSERT_EQ(output->capturedFrames(), 100);
    // The mono 0.1 is added to both sides: 0.25 + 0.1 on the left and -0.5 + 0.1 on the right.
    EXPECT_NEAR(output->captured()[0], 0.35f, 1e-6f);
    EXPECT_NEAR(output->captured()[1], -0.4f, 1e-6f);
}

TEST_F(AudioTest, OneShotsPlayOnTopAndEndByThemselves) {
    AudioSource& s = makeSource(level(0.2f, 1.0f), true);
    s.setVolume(0.5f);
    s.play();
    // A one-shot is scaled by the source's volume as well as its own: 0.4 * 0.5 * 0.5 = 0.1 here,
    // and 0.4 * 0.5 = 0.2 for the next one.
    s.playOneShot(level(0.4f, 0.1f), 0.5f);
    s.playOneShot(level(0.4f, 0.2f));
    EXPECT_EQ(s.oneShotCount(), 2);
    world.runFrames(3, kAudioSourceDt);
    EXPECT_EQ(s.oneShotCount(), 0);
    // 0.1 from the clip, 0.1 and 0.2 from the one-shots while each lasts.
    EXPECT_NEAR(left(0, 100).front(), 0.4f, 1e-6f);
    EXPECT_NEAR(left(100, 200).front(), 0.3f, 1e-6f);
    EXPECT_NEAR(left(200, 300).back(), 0.1f, 1e-6f);

    AudioSource& quiet = makeSource(nullptr);
    quiet.playOneShot(level(0.4f, 0.1f));
    EXPECT_FALSE(quiet.isPlaying()) << "one-shots are not the clip";
    EXPECT_EQ(quiet.oneShotCount(), 1);
    // stop() also ends one-shots, even on a source that has no clip.
    quiet.stop();
    EXPECT_EQ(quiet.oneShotCount(), 0);

    LogCapture log;
    s.playOneShot(nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "playOneShot without a clip"));
}

TEST_F(AudioTest, RateAndPitchChangeHowFastTheClipIsRead) {
    // A ramp at half the output rate is stretched, with linear steps between its samples.
    std::vector<float> ramp;
    for (int i = 0; i < 60; ++i)
        ramp.push_back(i * 0.01f);
    AudioSource& slow = makeSource(AudioClip::create("ramp", ramp, 1, kRate / 2));
    slow.play();
    world.step(kAudioSourceDt);
    EXPECT_TRUE(slow.isPlaying()) << "60 samples at 500 Hz last 0.12 s";
    // At half the rate, output frame 3 falls on clip position 1.5, between 0.01 and 0.02. Frame 99
    // falls on 49.5, which gives 0.495.
    EXPECT_NEAR(output->captured()[2 * 3], 0.015f, 1e-6f);
    EXPECT_NEAR(output->captured()[2 * 99], 0.4950f, 1e-6f);
    world.step(kAudioSourceDt);
    EXPECT_FALSE(slow.isPlaying());

    AudioSource& fast = makeSource(level(0.5f, 0.4f));
    // Time is measured in the clip, so at double pitch a 0.1 s step advances it by 0.2 s, and the
    // 0.4 s clip ends after two steps.
    fast.setPitch(2.0f);
    fast.play();
    world.step(kAudioSourceDt);
    EXPECT_NEAR(fast.time(), 0.2f, 1e-4f);
    world.step(kAudioSourceDt);
    EXPECT_FALSE(fast.isPlaying());
}

TEST_F(AudioTest, FrameRemaindersCarryOver) {
    AudioSource& s = makeSource(level(0.5f, 2.0f));
    s.play();
    // A step of 1/60 s is 16.67 output frames. Dropping the fraction would give 60 * 16 = 960
    // frames instead of 1000.
    world.runFrames(60, 1.0f / 60.0f);
    EXPECT_EQ(output->capturedFrames(), kRate);
    EXPECT_NEAR(s.time(), 1.0f, 1.0f / kRate);
}

TEST_F(AudioTest, LoudSumsAreSoftClipped) {
    makeSource(level(0.9f, 0.1f)).play();
    makeSource(level(0.9f, 0.1f)).play();
    world.step(kAudioSourceDt);
    // The plain sum would be 1.8; it has to come out below full scale but still louder than one
    // source alone.
    float v = output->captured()[0];
    EXPECT_LT(v, 1.0f);
    EXPECT_GT(v, 0.9f);

    // Quiet values pass through unchanged. The loop below checks that the curve does not fall,
    // stays within 1 and is symmetric around zero.
    EXPECT_EQ(AudioMixer::softClip(0.8f), 0.8f);
    EXPECT_EQ(AudioMixer::softClip(-0.3f), -0.3f);
    float previous = 0.0f;
    for (float x = 0.0f; x < 10.0f; x += 0.05f) {
        float y = AudioMixer::softClip(x);
        EXPECT_GE(y, previous);
        EXPECT_LE(y, 1.0f);
        EXPECT_FLOAT_EQ(AudioMixer::softClip(-x), -y);
        previous = y;
    }
}

TEST_F(AudioTest, DisabledSourcesStayQuietAndDeactivationStops) {
    Object& holder = Object::create("Holder");
    holder.setActive(false);
    // Built without makeSource(), which would turn off the play on awake needed further down.
    AudioSource& s = Object::create("Voice", &holder).addComponent<AudioSource>();
    s.setClip(level(0.5f, 1.0f));
    LogCapture log;
    s.play();
    // A second attempt, to show that the warning is given once.
    s.play();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(log.count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "cannot play while disabled"));

    holder.setActive(true); // play on awake
    EXPECT_TRUE(s.isPlaying());
    world.step(kAudioSourceDt);
    holder.setActive(false);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.time(), 0.0f);

    // Shown again, the source plays on awake once more, so disabling the component has something
    // to stop.
    holder.setActive(true);
    s.setEnabled(false);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, ChangingTheClipStopsTheOldOne) {
    AudioSource& s = makeSource(level(0.5f, 1.0f));
    s.play();
    world.step(kAudioSourceDt);
    s.setClip(level(0.3f, 1.0f));
    EXPECT_FALSE(s.isPlaying());
    s.play();
    world.step(kAudioSourceDt);
    // The last captured sample belongs to the step just run, so it shows the new clip's level and
    // nothing left of the old 0.5.
    EXPECT_NEAR(output->captured().back(), 0.3f, 1e-6f);
    s.setClip(nullptr);
    s.play();
    EXPECT_FALSE(s.isPlaying()) << "no clip plays nothing";
}

TEST_F(AudioTest, CopiesOfPlayingSourcesStartOnTheirOwn) {
    Object& original = Object::create("Snip");
    AudioSource& s = original.addComponent<AudioSource>();
    s.setPlayOnAwake(false);
    s.setClip(level(0.5f, 1.0f));
    s.setVolume(0.3f);
    s.play();
    world.step(kAudioSourceDt);
    // The copy takes over settings such as volume and clip, but not the playback in progress.
    Object& copy = Object::instantiate(original);
    AudioSource* c = copy.getComponent<AudioSource>();
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->isPlaying());
    EXPECT_FLOAT_EQ(c->volume(), 0.3f);
    EXPECT_EQ(c->clip(), s.clip());
    Object::destroy(&original);
    world.step(kAudioSourceDt);
    // With the original destroyed, an empty list also confirms that the copy did not start by
    // itself.
    EXPECT_TRUE(audio.playingSources().empty());
}
