/*
 * Checks how Audiobackground passes the music from one piece to the next. Each Play call fills one
 * public handle with a new sound object, and the tests follow that object through its fade-in, its
 * fade-out and its removal. The four later pieces form a chain in which each needs the one before
 * it, while the circus can start from silence, after the carousel or over itself. Reback ends
 * whatever is playing. The timings build on frames of kDt, 0.05 s.
 */
#include <gtest/gtest.h>

#include "game/animation_audio/Audiobackground.h"
#include "tests/game/animation_audio/AudioTestScene.h"

using audiotest::cloneName;
using audiotest::kDt;

namespace {

constexpr const char* kCircus = "audiobackground/CIRCUS_SniffinCarouselGlue_55seconds";
constexpr const char* kSteppes = "audiobackground/STEPPES_NaughtySteppe_34seconds";
constexpr const char* kDesert = "audiobackground/DESERT_PonySaloonBrawl_59seconds";
constexpr const char* kSport = "audiobackground/SPORT_PonyLegWaxing_58seconds";
constexpr const char* kCarousel = "audiobackground/CAROUSEL_CarouselGlueORGAN_55seconds";

// Pieces last 20 s here, so they never end by themselves within a test.
class AudiobackgroundTest : public audiotest::SoundWorld {
  protected:
    // The base constructor registers the clips and sound objects before bg is created, so every
    // path can already be played when a test makes its first call.
    AudiobackgroundTest() : SoundWorld(20.0f) {}
    Audiobackground& bg = eng::Object::create("AudioBackground").addComponent<Audiobackground>();
};

// One hand-over: the method to call, the handle that must be playing before it, the handle it
// fills, and the clip path and final volume expected. Member pointers let one loop run all four
// steps.
struct StepCase {
    const char* name;
    void (Audiobackground::*call)();
    eng::Handle<eng::Object> Audiobackground::*previous;
    eng::Handle<eng::Object> Audiobackground::*music;
    const char* path;
    float volume;
};

// The booth's order: each background ends the one before it.
const StepCase kSteps[] = {
    {"steppe", &Audiobackground::PlaySteppesAudio, &Audiobackground::circusaudio, &Audiobackground::steppesaudio,
     kSteppes, 1.0f},
    {"desert", &Audiobackground::PlayDesertAudio, &Audiobackground::steppesaudio, &Audiobackground::desertaudio,
     kDesert, 1.0f},
    {"sport", &Audiobackground::PlaySportAudio, &Audiobackground::desertaudio, &Audiobackground::sportaudio, kSport,
     1.0f},
    {"carousel", &Audiobackground::PlayCarouselAudio, &Audiobackground::sportaudio, &Audiobackground::carouselaudio,
     kCarousel, 0.8f},
};

} // namespace

TEST_F(AudiobackgroundTest, BoothBackgroundsHandTheMusicOnInOrder) {
    bg.PlayCircusAudio();
    ASSERT_TRUE(bg.circusaudio.get());
    EXPECT_EQ(bg.circusaudio->name(), cloneName(kCircus));
    EXPECT_TRUE(playing(bg.circusaudio));
    EXPECT_FLOAT_EQ(volumeOf(bg.circusaudio), 0.0f);
    run(0.6f);
    EXPECT_NEAR(volumeOf(bg.circusaudio), 1.0f, 1e-4f);

    for (const auto& s : kSteps) {
        SCOPED_TRACE(s.name);
        // The handle is copied before the call, so the old object can still be followed whatever
        // the component does with its own field.
        eng::Handle<eng::Object> previous = bg.*s.previous;
        (bg.*s.call)();
        eng::Handle<eng::Object> music = bg.*s.music;
        ASSERT_TRUE(music.get());
        EXPECT_EQ(music->name(), cloneName(s.path));
        EXPECT_TRUE(playing(music));

        // Two frames make 0.1 s, half of the 0.2 s fade, so a piece at 1.0 is at 0.5. The later
        // checks fall at 0.25 s, 0.55 s and 1.05 s, each just past the end of a fade or the
        // removal.
        run(0.1f);
        EXPECT_NEAR(volumeOf(previous), 0.5f, 0.01f) << "the previous piece fades out over 0.2 s";
        run(0.15f);
        EXPECT_FALSE(playing(previous)) << "stopped once silent";
        EXPECT_TRUE(previous.get());
        run(0.3f);
        EXPECT_NEAR(volumeOf(music), s.volume, 1e-4f) << "the new piece fades in over 0.5 s";
        run(0.5f);
        EXPECT_FALSE(previous.get()) << "the previous piece is removed after 1 s";
        EXPECT_TRUE(playing(music));
    }

    // From the carousel back round to the circus.
    eng::Handle<eng::Object> carousel = bg.carouselaudio;
    bg.PlayCircusAudio();
    run(0.3f);
    EXPECT_FALSE(playing(carousel));
    EXPECT_TRUE(playing(bg.circusaudio));
}

TEST_F(AudiobackgroundTest, ABackgroundOutOfTurnPlaysNothing) {
    // Nothing plays yet: none of the later pieces may start.
    for (const auto& s : kSteps) {
        SCOPED_TRACE(s.name);
        (bg.*s.call)();
        EXPECT_FALSE((bg.*s.music).get());
    }
    // With the circus playing, only the steppe may follow.
    bg.PlayCircusAudio();
    bg.PlayDesertAudio();
    bg.PlaySportAudio();
    bg.PlayCarouselAudio();
    EXPECT_FALSE(bg.desertaudio.get());
    EXPECT_FALSE(bg.sportaudio.get());
    EXPECT_FALSE(bg.carouselaudio.get());
    EXPECT_TRUE(playing(bg.circusaudio));
}

TEST_F(AudiobackgroundTest, CircusAgainReplacesItselfInsteadOfPlayingTwice) {
    bg.PlayCircusAudio();
    eng::Handle<eng::Object> first = bg.circusaudio;
    bg.PlayCircusAudio();
    // One frame is enough for the replaced object to be gone; there is no one-second fade-out as
    // in a hand-over.
    world.step(kDt);
    EXPECT_FALSE(first.get());
    EXPECT_TRUE(playing(bg.circusaudio));
    EXPECT_EQ(audio.playingSources().size(), 1u);
}

TEST_F(AudiobackgroundTest, RebackFadesOutAndRemovesWhatPlays) {
    bg.PlayCircusAudio();
    run(0.6f);
    bg.PlaySteppesAudio();
    run(0.6f);
    eng::Handle<eng::Object> steppe = bg.steppesaudio;
    bg.Reback();
    world.step(kDt);
    // With the step before it this is 0.3 s after Reback, past the 0.2 s fade; the next run
    // reaches 1.1 s, past the removal at one second.
    run(0.25f);
    EXPECT_NEAR(volumeOf(steppe), 0.0f, 1e-4f);
    run(0.8f);
    EXPECT_FALSE(steppe.get());
    EXPECT_TRUE(audio.playingSources().empty());

    bg.Reback(); // nothing plays: nothing happens
    bg.PlayCircusAudio();
    EXPECT_TRUE(playing(bg.circusaudio));
}
