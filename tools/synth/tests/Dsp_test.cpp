/*
 * Tests the building blocks of the synthesizer on small signals whose correct result can be worked
 * out by hand. The effects get seeded noise or plain sine tones and are judged sample by sample,
 * mostly against an untouched copy. The song tests run at 1000 samples a second and 60 beats a
 * minute, so a sample index reads as milliseconds and a beat is 1000 samples. The file tests write
 * into a scratch folder and read the result back, and the last test covers the random generator
 * that the noise relies on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/synth/Biquad.h"
#include "tools/synth/Buffer.h"
#include "tools/synth/Effects.h"
#include "tools/synth/OggFile.h"
#include "tools/synth/Oscillator.h"
#include "tools/synth/Rng.h"
#include "tools/synth/Song.h"
#include "tools/synth/WavFile.h"

namespace {

using namespace synth;

// The seed fixes the whole signal, so a failure can be repeated exactly.
Buffer noise(std::uint64_t seed, std::size_t frames, int sr = 22050) {
    Rng rng(seed);
    Buffer b(sr, frames);
    for (float& s : b.samples()) {
        s = rng.bipolar();
    }
    return b;
}

// The phase starts at 0, so the first sample is 0 and the peak is close to amp.
Buffer sine(float freq, float seconds, float amp, int sr = 22050) {
    Buffer b = Buffer::seconds(sr, seconds);
    for (std::size_t i = 0; i < b.size(); ++i) {
        b[i] = amp * std::sin(2.0f * static_cast<float>(M_PI) * freq * static_cast<float>(i) / static_cast<float>(sr));
    }
    return b;
}

std::string tempPath(const std::string& name) {
    const auto dir = std::filesystem::path(MS_SYNTH_TEST_TMP) / "files";
    // Does nothing when the folder is already there, so each test can ask for a path without any
    // set-up order.
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

TEST(Effects, CircularFilteringMatchesAPlaybackThatKeepsRepeating) {
    // A filter run around a loop must leave the same samples as the second lap of two laps
    // played back to back: that is what makes the loop's seam inaudible.
    const Buffer loop = noise(7, 3000);
    // The effects change their buffer in place, so the source is copied first and stays usable for
    // the comparison.
    Buffer circular = loop;
    lowpass(circular, 800.0f, true);

    // Two laps of 3000 samples. The first lap brings the filter from rest to its running state,
    // and just the second, from index 3000 on, is compared.
    Buffer twice(22050, 6000);
    for (std::size_t i = 0; i < 6000; ++i) {
        twice[i] = loop[i % 3000];
    }
    Biquad f(22050);
    f.lowpass(800.0f);
    for (float& s : twice.samples()) {
        s = f.process(s);
    }
    for (std::size_t i = 0; i < 3000; i += 97) {
        EXPECT_NEAR(circular[i], twice[3000 + i], 1e-4f) << i;
    }
}

TEST(Effects, LimiterKeepsEverySampleUnderTheThreshold) {
    const Buffer tone = sine(440.0f, 2.0f, 0.3f);
    // Both modes must meet the same limits, with spikes of either sign in the middle and one two
    // samples from the end.
    for (bool circular : {false, true}) {
        Buffer b = tone;
        b[5000] = 1.0f;
        b[5001] = -0.95f;
        b[b.size() - 2] = 0.9f; // a peak right at a loop's seam
        limitPeaks(b, 0.5f, 0.003f, 0.08f, circular);
        EXPECT_LE(b.peak(), 0.5f + 1e-6f) << circular;
        // Well after the spike, once the gain has recovered, the tone is untouched.
        for (std::size_t i = 30000; i < 30200; ++i) {
            // Sample 30000 lies 25000 samples after the spike, about 1.1 s. The tone peaks at 0.3,
            // below the threshold of 0.5, so nothing here needs limiting.
            ASSERT_NEAR(b[i], tone[i], 1e-4f) << circular << " " << i;
        }
        // Just before the spike the gain is already down: the limiter looks ahead.
        EXPECT_LT(std::fabs(b[4999]), 0.5f) << circular;
    }
}

TEST(Effects, LimiterGainMovesSmoothlyInsteadOfClipping) {
    Buffer b = sine(200.0f, 0.3f, 1.0f);
    const Buffer original = b;
    limitPeaks(b, 0.5f, 0.003f, 0.08f, false);
    // Hard clipping would flatten the tops: many samples pinned at the threshold.
    int pinned = 0;
    for (float s : b.samples()) {
        pinned += std::fabs(std::fabs(s) - 0.5f) < 1e-5f ? 1 : 0;
    }
    // The buffer has about 6615 samples, so the limit is about 132. A sine of height 1.0 clipped
    // at 0.5 would be pinned for two thirds of each cycle, some 4400 samples.
    EXPECT_LT(pinned, static_cast<int>(b.size() / 50));
    // The waveform keeps its shape: the ratio to the original changes slowly.
    for (std::size_t i = 2000; i + 1 < b.size(); i += 37) {
        // Near a zero crossing the division would blow up tiny differences, so pairs with a small
        // original value are left out.
        if (std::fabs(original[i]) > 0.2f && std::fabs(original[i + 1]) > 0.2f) {
            EXPECT_NEAR(b[i] / original[i], b[i + 1] / original[i + 1], 0.02f) << i;
        }
    }
}

TEST(Effects, CrossfadedLoopRunsFromItsEndIntoItsStart) {
    const Buffer longer = noise(3, 5000);
    Buffer smooth = longer;
    // Raw noise jumps by any amount between neighbours, so a seam could not be told from an
    // ordinary step. Filtering first makes adjacent samples close to each other.
    lowpass(smooth, 500.0f, false);
    // Taking 4000 of 5000 samples leaves 1000 beyond the loop's end as material for the fade.
    const Buffer loop = crossfadeLoop(smooth, 4000);
    ASSERT_EQ(loop.size(), 4000u);
    // The last sample of the loop is followed in the source by sample 4000, which the fade
    // starts with: the step across the seam is an ordinary step of the signal.
    EXPECT_NEAR(loop[0], smooth[4000], 0.05f);
    float biggest = 0.0f;
    for (std::size_t i = 1; i < loop.size(); ++i) {
        // The largest step inside the loop is the yardstick for the step from its last sample back
        // to its first.
        biggest = std::max(biggest, std::fabs(loop[i] - loop[i - 1]));
    }
    EXPECT_LE(std::fabs(loop[0] - loop[3999]), biggest);
}

TEST(Effects, FadesAndTrimLeaveOneShotsAtRest) {
    Buffer b = sine(300.0f, 0.4f, 0.8f);
    b.resize(b.size() + 4000);
    // The tone fills 8820 samples and the buffer is 4000 longer. With 0.02 s, or 441 samples, kept
    // after the tone, the result must lie between 8800 and 9263 samples. Trimming comes before the
    // fades, so the closing fade lies on the final end.
    trimTail(b, 1e-3f, 0.02f);
    EXPECT_GE(b.size(), static_cast<std::size_t>(0.4 * 22050 - 20)) << "the tone itself stays";
    EXPECT_LE(b.size(), static_cast<std::size_t>(0.4 * 22050 + 0.02 * 22050 + 2));
    fadeIn(b, 0.01f);
    fadeOut(b, 0.02f);
    EXPECT_FLOAT_EQ(b[0], 0.0f);
    EXPECT_LT(std::fabs(b[b.size() - 1]), 1e-3f);
}

TEST(Song, ParsesNoteNames) {
    struct Case {
        const char* name;
        int midi;
    };
    // C4 is 60 and an octave is 12, so F#5 is 60 + 12 + 6 = 78. The names that give -1 cover an
    // unknown letter, a missing octave, a rest sign, a wrong accidental and trailing text.
    const Case cases[] = {{"C4", 60}, {"A4", 69}, {"F#5", 78}, {"Bb3", 58}, {"C#6", 85}, {"B0", 23},
                          {"H4", -1}, {"C", -1},  {"-", -1},   {"Cx4", -1}, {"C4b", -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(Song::parseNote(c.name), c.midi) << c.name;
    }
}

// Ignores pitch and randomness, so a rendered sample shows directly the velocity times the
// instrument's gain.
Instrument constantTone() {
    // A note of 1.0 that lasts its length plus a fixed 0.1 s release.
    return [](Rng&, int sr, float, float seconds, float velocity) {
        Buffer b = Buffer::seconds(sr, seconds + 0.1);
        for (float& s : b.samples()) {
            s = velocity;
        }
        return b;
    };
}

TEST(Song, MelodyHoldsRestsAndFillsTheGrid) {
    Song song(1000, 60.0, 4, 1);
    const int inst = song.addInstrument("tone", constantTone(), 1.0f);
    // The text holds eight steps of half a beat, which gives the returned end position of 4.0. A
    // dash holds the note, a dot is a rest, and the bar line takes no time.
    EXPECT_DOUBLE_EQ(song.melody(inst, 0.0, 0.5, "C4 - . | E4 . . . ."), 4.0);
    Rng rng(1);
    const Buffer out = song.render(rng, false);
    ASSERT_EQ(out.size(), 4000u);
    // C4 held for two steps (1 s) plus release; E4 starts at 1.5 s and lasts 0.5 s plus release.
    EXPECT_FLOAT_EQ(out[500], 1.0f);
    // C4 ends at sample 1000 and its release at 1100, so 1050 still sounds and 1150 is silent. E4
    // ends in the same way at 2000 and 2100.
    EXPECT_FLOAT_EQ(out[1050], 1.0f);
    EXPECT_FLOAT_EQ(out[1150], 0.0f);
    EXPECT_FLOAT_EQ(out[1600], 1.0f);
    EXPECT_FLOAT_EQ(out[2200], 0.0f);
}

TEST(Song, LoopWrapsTheLastNoteTailOntoTheStart) {
    Song song(1000, 60.0, 4, 1);
    const int inst = song.addInstrument("tone", constantTone(), 0.5f);
    // The note covers samples 3500 to 4000 and its release runs to 4100. In the loop those last
    // 100 samples land on 0 to 99, so index 50 sounds and 150 does not.
    song.note(inst, 3.5, 0.5, 60.0f);
    // Two generators with the same seed leave the loop flag as the sole difference between the
    // renders.
    Rng a(1), b(1);
    const Buffer once = song.render(a, false);
    const Buffer loop = song.render(b, true);
    EXPECT_FLOAT_EQ(once[50], 0.0f);
    EXPECT_FLOAT_EQ(loop[50], 0.5f) << "the release past the end sounds again at the start";
    EXPECT_FLOAT_EQ(loop[150], 0.0f);
    EXPECT_FLOAT_EQ(loop[3600], 0.5f);
}

TEST(Song, SwingDelaysOnlyTheOffBeats) {
    Song song(1000, 60.0, 4, 1);
    const int inst = song.addInstrument(
        "tone",
        [](Rng&, int sr, float, float, float) {
            // A click of a single sample shows exactly where a note was placed.
            Buffer b(sr, 1);
            b[0] = 1.0f;
            return b;
        },
        1.0f);
    song.melody(inst, 0.0, 0.5, "C4 C4 C4 C4");
    song.swing(inst, 0.5, 0.5);
    Rng rng(1);
    const Buffer out = song.render(rng, false);
    EXPECT_FLOAT_EQ(out[0], 1.0f);
    // The second note sits at sample 500 and moves by half of its half-beat step, 250 samples, to
    // 750. The silence checked at 500 shows that it was moved and not doubled.
    EXPECT_FLOAT_EQ(out[750], 1.0f);
    EXPECT_FLOAT_EQ(out[1000], 1.0f);
    EXPECT_FLOAT_EQ(out[500], 0.0f);
}

TEST(Files, WavRoundTripKeepsLengthRateAndSamples) {
    Buffer b = sine(1000.0f, 0.1f, 0.7f, 32000);
    b[10] = 1.5f; // out of range: stored clamped, not wrapped around
    std::string error;
    const std::string path = tempPath("round.wav");
    ASSERT_TRUE(WavFile::write(path, b, error)) << error;
    Buffer back;
    ASSERT_TRUE(WavFile::read(path, back, error)) << error;
    EXPECT_EQ(back.sampleRate(), 32000);
    ASSERT_EQ(back.size(), b.size());
    EXPECT_NEAR(back[10], 1.0f, 1e-3f);
    // Starts past sample 10, which was overwritten and comes back clamped.
    for (std::size_t i = 20; i < b.size(); i += 13) {
        EXPECT_NEAR(back[i], b[i], 1.0f / 16000.0f) << i;
    }
}

TEST(Files, OggRoundTripKeepsExactLengthAndShape) {
    const Buffer b = sine(440.0f, 1.37f, 0.7f, 22050);
    std::string error;
    const std::string path = tempPath("round.ogg");
    ASSERT_TRUE(OggFile::write(path, b, 0.5f, 1234u, error)) << error;
    Buffer back;
    ASSERT_TRUE(OggFile::read(path, back, error)) << error;
    EXPECT_EQ(back.sampleRate(), 22050);
    // The length must match exactly, and a mismatch stops the test before the loop reads both
    // buffers by index.
    ASSERT_EQ(back.size(), b.size());
    double err = 0.0, sig = 0.0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        err += (back[i] - b[i]) * (back[i] - b[i]);
        sig += b[i] * b[i];
    }
    // The codec is lossy, so energies are compared instead of samples. At -25 dB the error holds
    // about 0.3 percent of the signal's energy.
    EXPECT_LT(10.0 * std::log10(err / sig), -25.0) << "coding noise well below the signal";
}

TEST(Files, BrokenFilesAreRefusedWithAMessage) {
    const std::string junk = tempPath("junk.wav");
    {
        // The inner scope closes the stream, so the bytes are on disk before the readers open the
        // file.
        std::ofstream out(junk, std::ios::binary);
        out << "RIFF\x10\0\0\0WAVEfmt garbage";
    }
    std::string error;
    Buffer b;
    EXPECT_FALSE(WavFile::read(junk, b, error));
    EXPECT_NE(error, "");
    // Cleared between the calls, so each message is shown to come from its own failure.
    error.clear();
    EXPECT_FALSE(OggFile::read(junk, b, error));
    EXPECT_NE(error, "");
    error.clear();
    EXPECT_FALSE(WavFile::read(tempPath("missing.wav"), b, error));
    EXPECT_NE(error.find("missing.wav"), std::string::npos);
}

TEST(Rng, SameNameSameSequenceOtherNameOtherSequence) {
    Rng a = Rng::fromName("voices/Kid/Giggle"), b = Rng::fromName("voices/Kid/Giggle"),
        c = Rng::fromName("voices/Kid/Giggle2");
    bool differs = false;
    for (int i = 0; i < 16; ++i) {
        const auto x = a.next();
        EXPECT_EQ(x, b.next());
        // One difference within 16 draws is enough, because single values of two sequences may
        // happen to agree.
        differs = differs || x != c.next();
    }
    EXPECT_TRUE(differs);
    Rng r(5);
    for (int i = 0; i < 1000; ++i) {
        const float u = r.uniform();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
        // Both ends belong to the range of integer(), while uniform() leaves out 1.0.
        const int k = r.integer(-2, 3);
        ASSERT_GE(k, -2);
        ASSERT_LE(k, 3);
    }
}

} // namespace
