// Sound objects of hair and colour work, the shower and dryer three-part sounds, and the sparkle.
#include <cmath>
#include <string>

#include "tools/synth/Biquad.h"
#include "tools/synth/Effects.h"
#include "tools/synth/OnePole.h"
#include "tools/synth/recipes/Loops.h"
#include "tools/synth/recipes/RecipeHelpers.h"
#include "tools/synth/recipes/Recipes.h"
#include "tools/synth/recipes/Sfx.h"

namespace synth {

namespace {

using namespace sfx;

// Fades a section of a buffer with a gain curve given per time.
template <typename F> void shape(Buffer& b, F gainAt) {
    // Index over sample rate gives seconds, so each gain curve can be written against time
    // whatever the rate. The buffer is changed in place and keeps its length; an empty one is left
    // alone.
    for (std::size_t i = 0; i < b.size(); ++i) {
        b[i] *= gainAt(static_cast<float>(i) / static_cast<float>(b.sampleRate()));
    }
}

Buffer hairGrow(Rng& rng, int sr) {
    Buffer out = shimmer(rng, sr, 1.1f, 600.0f, 3200.0f, 12, true);
    // A soft rising "fwoosh" under the twinkles.
    put(out,
        noiseSweep(rng, sr, 1.3f, 400.0f, 3000.0f, 2.0f,
                   Envelope{{0.0f, 0.0f}, {0.9f, 1.0f, -1.0f}, {1.3f, 0.0f, 2.0f}}),
        0.0f, 0.35f);
    put(out,
        glide(sr, 1.2f, 220.0f, 660.0f, Wave::Triangle, Envelope{{0.0f, 0.0f}, {0.3f, 1.0f}, {1.2f, 0.0f, 2.0f}}, 6.0f,
              0.3f),
        0.0f, 0.15f);
    return out;
}

Buffer curling(Rng& rng, int sr) {
    Buffer out(sr, 0);
    put(out, click(rng, sr, 1300.0f, 0.03f), 0.0f, 0.5f);
    // A spiralling glide: the curl winding up.
    put(out,
        glide(sr, 0.8f, 260.0f, 900.0f, Wave::Sine,
              Envelope{{0.0f, 0.0f}, {0.05f, 1.0f}, {0.6f, 0.8f}, {0.8f, 0.0f, 2.0f}}, 9.0f, 1.2f),
        0.04f, 0.45f);
    put(out, noiseBand(rng, sr, 0.7f, 3000.0f, 8500.0f, Envelope{{0.0f, 0.0f}, {0.15f, 1.0f}, {0.7f, 0.0f, 2.0f}}),
        0.2f, 0.15f);
    // A short rising blip, an octave from 500 to 1000 Hz, enters at 0.8 s while the main glide has
    // 0.04 s left, so the two join without a gap.
    put(out, glide(sr, 0.25f, 500.0f, 1000.0f, Wave::Sine, Envelope::perc(0.01f, 0.24f, 3.0f)), 0.8f, 0.35f);
    return out;
}

Buffer straightening(Rng& rng, int sr) {
    Buffer out(sr, 0);
    put(out, click(rng, sr, 1500.0f, 0.03f), 0.0f, 0.7f);
    put(out, click(rng, sr, 1100.0f, 0.03f), 0.05f, 0.5f);
    // Steam sizzle while the iron slides down the hair.
    Buffer sizzle = noiseBand(rng, sr, 0.9f, 3500.0f, 9500.0f,
                              Envelope{{0.0f, 0.0f}, {0.08f, 1.0f}, {0.6f, 0.7f}, {0.9f, 0.0f, 2.0f}});
    for (int k = 0; k < 40; ++k) {
        // Ticks go into the sizzle before it is mixed, so its 0.35 gain scales them too: a 0.3
        // tick ends up at about 0.1. Starting no later than 0.8 s keeps them inside the 0.9 s of
        // noise.
        put(sizzle, click(rng, sr, rng.range(4000.0f, 7000.0f), 0.003f), rng.range(0.05f, 0.8f), rng.range(0.1f, 0.3f));
    }
    put(out, sizzle, 0.08f, 0.35f);
    put(out, swish(rng, sr, 0.8f, 2600.0f, 1200.0f), 0.1f, 0.4f);
    return out;
}

Buffer braiding(Rng& rng, int sr) {
    Buffer out(sr, 0);
    // Over, under, over: alternating swishes with the strands ticking together.
    for (int k = 0; k < 4; ++k) {
        // Strokes start 0.26 s apart but last 0.22 s, leaving a 0.04 s gap between them: 0, 0.26,
        // 0.52 and 0.78 s.
        const float t = 0.26f * static_cast<float>(k);
        const bool left = k % 2 == 0;
        // Even strokes rise from 1400 to 2400 Hz and odd ones fall from 2200 to 1500 Hz, which is
        // what makes the hands seem to alternate.
        put(out, swish(rng, sr, 0.22f, left ? 1400.0f : 2200.0f, left ? 2400.0f : 1500.0f), t, 0.8f);
        put(out, click(rng, sr, left ? 1700.0f : 2100.0f, 0.015f), t + 0.18f, 0.25f);
    }
    return out;
}

Buffer rubberCaps(Rng& rng, int sr) {
    Buffer out(sr, 0);
    put(out, creak(rng, sr, 0.2f, 160.0f), 0.0f, 0.4f);
    put(out, twang(rng, sr, 220.0f, 0.35f), 0.18f, 1.0f);
    put(out, click(rng, sr, 900.0f, 0.02f), 0.18f, 0.4f);
    return out;
}

// The caller picks the direction through f0 and f1: the shower intro rises from 700 to 1050 Hz and
// the outro falls from 1000 to 720 Hz.
Buffer tapSqueak(int sr, float f0, float f1) {
    return glide(sr, 0.16f, f0, f1, Wave::Triangle, Envelope{{0.0f, 0.0f}, {0.02f, 1.0f}, {0.16f, 0.0f, 2.0f}}, 28.0f,
                 0.6f);
}

Buffer sparkle(Rng& rng, int sr) {
    Buffer out = shimmer(rng, sr, 1.3f, 1000.0f, 4200.0f, 16, true);
    // A bright final "ting" and a soft glissando of harp-like pings.
    put(out, fmBell(sr, 1.0f, midiToHz(96), 3.0f, 1.5f, 0.9f), 1.25f, 0.8f);
    // Note 103 is seven semitones, a fifth, above the 96 struck 0.05 s earlier, so the pair sounds
    // as a small rising chord.
    put(out, fmBell(sr, 1.0f, midiToHz(103), 3.0f, 1.2f, 0.8f), 1.3f, 0.5f);
    put(out, noiseBand(rng, sr, 1.6f, 6000.0f, 10000.0f, Envelope{{0.0f, 0.0f}, {0.6f, 1.0f}, {1.6f, 0.0f, 2.0f}}),
        0.0f, 0.05f);
    addReverb(out, 0.25f, false, 1.2f, 0.8f);
    return out;
}

} // namespace

void addHairAndColourSounds(ClipLibrary& lib) {
    // Registers a one-shot and binds it as a resource under the same path, so one string serves as
    // both clip name and resource key. The render function is taken by value and can be moved on.
    auto res = [&](const std::string& path, float minS, float maxS, std::function<Buffer(Rng&, int)> render) {
        addOneShot(lib, path, minS, maxS, std::move(render));
        lib.bindResource(path, path);
    };
    auto resLoop = [&](const std::string& path, float seconds, std::function<Buffer(Rng&, int)> render) {
        addLoop(lib, path, seconds, std::move(render));
        lib.bindResource(path, path);
    };
    res("audiousingtools/6e_SCISSORsnip5", 0.15f, 0.4f, [](Rng& r, int sr) { return scissorSnip(r, sr, 1.0f); });
    // The loop length is written twice, once for the library and once for the generator; change
    // both together.
    resLoop("audiousingtools/7a_SHAVERloopRUNNING", 2.0f,
            [](Rng& r, int sr) { return loops::shaverBuzz(r, sr, 2.0f, false); });
    resLoop("audiousingtools/7b_SHAVERloopCUTTING", 2.0f,
            [](Rng& r, int sr) { return loops::shaverBuzz(r, sr, 2.0f, true); });
    res("audiousingtools/8_HAIRgrow", 1.0f, 2.0f, hairGrow);
    res("audiousingtools/9_CURLINGhair", 0.8f, 1.6f, curling);
    res("audiousingtools/10_STRAIGHTENINGhair", 0.8f, 1.6f, straightening);
    res("audiousingtools/11_Braiding", 0.8f, 1.6f, braiding);
    res("audiousingtools/12_RUBBERcaps", 0.3f, 0.9f, rubberCaps);
    res("audiousingtools/13_BODYcolourSpray", 0.6f, 1.5f, [](Rng& r, int sr) { return spray(r, sr, 1.0f, 1.0f); });
    resLoop("audiousingtools/14_HAIRcolourSpray", 2.0f, [](Rng& r, int sr) { return loops::sprayHiss(r, sr, 2.0f); });
    res("audiousingtools/16_HOOFpaint", 0.5f, 1.2f, [](Rng& r, int sr) {
        Buffer b(sr, 0);
        put(b, squelch(r, sr, 0.3f, 1.4f), 0.0f, 0.8f);
        put(b, swish(r, sr, 0.35f, 1600.0f, 2800.0f), 0.03f, 0.5f);
        put(b, squelch(r, sr, 0.3f, 1.2f), 0.35f, 0.7f);
        return b;
    });
}

void addShowerAndDryerSounds(ClipLibrary& lib) {
    // Every clip here is given this rate explicitly, and the lambdas capture nothing: they take
    // the rate as an argument.
    const int sr = kMusicRate;
    // Shower: the tap squeaks open and the water swells to the loop's level.
    addOneShot(
        lib, "audioloop/00_SHOWERING-intro", 1.0f, 2.5f,
        [](Rng& r, int rate) {
            Buffer b(rate, 0);
            put(b, tapSqueak(rate, 700.0f, 1050.0f), 0.0f, 0.12f);
            Buffer water = loops::showerWater(r, rate, 1.5f);
            // Ramps to full level at 1 s and holds for the last 0.5 s, so the intro ends at the
            // loop's level; at 0.5 s the gain is 0.5.
            shape(water, [](float t) { return std::min(1.0f, t / 1.0f); });
            put(b, water, 0.15f, 1.0f);
            return b;
        },
        sr);
    lib.bindResource("audioloop/00_SHOWERING-intro", "audioloop/00_SHOWERING-intro");
    addLoop(
        lib, "audioloop/00_SHOWERINGloop_5secs", 5.0f,
        [](Rng& r, int rate) { return loops::showerWater(r, rate, 5.0f); }, sr);
    lib.bindResource("audioloop/00_SHOWERINGloop_5secs", "audioloop/00_SHOWERINGloop_5secs");
    addOneShot(
        lib, "audioloop/00_SHOWERING-outro", 1.0f, 3.0f,
        [](Rng& r, int rate) {
            Buffer water = loops::showerWater(r, rate, 0.7f);
            // Starts at full gain because it follows the loop, and reaches zero at 0.7 s, the end
            // of the water buffer.
            shape(water, [](float t) { return std::max(0.0f, 1.0f - t / 0.7f); });
            Buffer b(rate, 0);
            put(b, water, 0.0f, 1.0f);
            put(b, tapSqueak(rate, 1000.0f, 720.0f), 0.35f, 0.1f);
            // The last drips from the shower head.
            const float drips[] = {0.75f, 1.05f, 1.3f, 1.62f, 1.95f};
            // The first drip falls at 0.75 s, just after the water has faded out; random pitch and
            // level keep the five from sounding alike.
            for (float t : drips) {
                put(b, droplet(r, rate, r.range(700.0f, 1300.0f)), t, r.range(0.15f, 0.3f));
            }
            return b;
        },
        sr);
    lib.bindResource("audioloop/00_SHOWERING-outro", "audioloop/00_SHOWERING-outro");

    // Hair dryer: switch click, motor spins up; the loop; spin down.
    addOneShot(
        lib, "audioloop/4b_HAIRDRYER_LOOPin-yes", 1.0f, 2.5f,
        [](Rng& r, int rate) {
            Buffer b(rate, 0);
            put(b, click(r, rate, 1600.0f, 0.02f), 0.0f, 0.4f);
            Buffer air = loops::dryerAir(r, rate, 1.6f);
            // The power curve starts slowly like a motor gaining speed: 0.35 at 0.55 s, then 1
            // from 1.1 s to the end.
            shape(air, [](float t) { return std::min(1.0f, std::pow(t / 1.1f, 1.5f)); });
            put(b, air, 0.02f, 1.0f);
            put(b, glide(rate, 1.1f, 180.0f, 523.0f, Wave::Sine, Envelope{{0.0f, 0.0f}, {0.3f, 1.0f}, {1.1f, 1.0f}}),
                0.02f, 0.05f);
            return b;
        },
        sr);
    lib.bindResource("audioloop/4b_HAIRDRYER_LOOPin-yes", "audioloop/4b_HAIRDRYER_LOOPin-yes");
    addLoop(
        lib, "audioloop/4b_HAIRDRYER_5secLOOPED", 5.0f, [](Rng& r, int rate) { return loops::dryerAir(r, rate, 5.0f); },
        sr);
    lib.bindResource("audioloop/4b_HAIRDRYER_5secLOOPED", "audioloop/4b_HAIRDRYER_5secLOOPED");
    addOneShot(
        lib, "audioloop/4b_HAIRDRYER_LOOPout-yes", 1.0f, 3.0f,
        [](Rng& r, int rate) {
            Buffer b(rate, 0);
            put(b, click(r, rate, 1500.0f, 0.02f), 0.0f, 0.4f);
            Buffer air = loops::dryerAir(r, rate, 1.5f);
            // The clamp comes before the power so the base can't go negative; halfway, at 0.75 s,
            // the gain is 0.25.
            shape(air, [](float t) { return std::pow(std::max(0.0f, 1.0f - t / 1.5f), 2.0f); });
            // The air loses its brightness as the fan slows.
            OnePole dull(rate, 3000.0f);
            for (std::size_t i = 0; i < air.size(); ++i) {
                // The cutoff slides from 3000 Hz towards 600 Hz, passing 1800 Hz halfway. Moving
                // it on every sample avoids audible steps, and the 1.3 gain makes up some of the
                // level the filter takes away.
                dull.setCutoff(3000.0f * (1.0f - 0.8f * static_cast<float>(i) / static_cast<float>(air.size())));
                air[i] = dull.lowpass(air[i]) * 1.3f;
            }
            put(b, air, 0.0f, 1.0f);
            // The hum starts at 523 Hz, where the intro's hum stopped.
            put(b, glide(rate, 1.3f, 523.0f, 150.0f, Wave::Sine, Envelope{{0.0f, 1.0f}, {1.3f, 0.0f, 2.0f}}), 0.0f,
                0.05f);
            return b;
        },
        sr);
    lib.bindResource("audioloop/4b_HAIRDRYER_LOOPout-yes", "audioloop/4b_HAIRDRYER_LOOPout-yes");

    // These strings must match the paths registered above exactly; renaming a clip means changing
    // its add call, its resource binding and its field here.
    lib.bindField("ShowerAudio", "Intro", "audioloop/00_SHOWERING-intro");
    lib.bindField("ShowerAudio", "Loop", "audioloop/00_SHOWERINGloop_5secs");
    lib.bindField("ShowerAudio", "Outro", "audioloop/00_SHOWERING-outro");
    lib.bindField("WindyAudioPlay", "Intro", "audioloop/4b_HAIRDRYER_LOOPin-yes");
    lib.bindField("WindyAudioPlay", "Loop", "audioloop/4b_HAIRDRYER_5secLOOPED");
    lib.bindField("WindyAudioPlay", "Outro", "audioloop/4b_HAIRDRYER_LOOPout-yes");
}

void addSparkleSound(ClipLibrary& lib) {
    // Bound through a field only, without the resource binding that the other clips in this file
    // have.
    addOneShot(lib, "sparkle/Sparkle", 1.5f, 3.0f, sparkle);
    lib.bindField("DirtyHide", "sparkelaudio", "sparkle/Sparkle");
}

} // namespace synth
