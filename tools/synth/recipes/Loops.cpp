/*
 * Builds looping textures out of filtered noise, slow level changes and short one-shot sounds.
 * Everything in them has to repeat after exactly one loop length, so the filters run in their
 * wrapping mode, steady tones and wobbles take their frequency from loopFrequency, and droplets,
 * clicks and bubbles go in through mixWrapped. A texture starts from a noise band or a pulse
 * train, is shaped with filters and a gain curve, and may get short sounds on top. The caller
 * supplies the random generator, and nothing is kept here between calls.
 */
#include "tools/synth/recipes/Loops.h"

#include <algorithm>
#include <cmath>

#include "tools/synth/Biquad.h"
#include "tools/synth/Effects.h"
#include "tools/synth/OnePole.h"
#include "tools/synth/Oscillator.h"
#include "tools/synth/recipes/Sfx.h"

namespace synth::loops {

namespace {

// White noise filtered around the loop: the filter runs one period to settle, so the
// result is periodic and has no seam.
Buffer loopNoise(Rng& rng, int sr, float seconds, float lo, float hi) {
    Buffer b = Buffer::seconds(sr, seconds);
    for (float& s : b.samples()) {
        s = rng.bipolar();
    }
    highpass(b, lo, true);
    lowpass(b, hi, true);
    // The second pass at the same cutoff makes the upper edge of the band fall off more steeply
    // than one pass would.
    lowpass(b, hi, true);
    return b;
}

// A slow random level wobble made of a few sine cycles that fit the loop exactly.
std::vector<float> loopWobble(Rng& rng, std::size_t frames, float seconds, float depth, float minHz, float maxHz) {
    std::vector<float> w(frames, 1.0f);
    for (int k = 0; k < 4; ++k) {
        const float f = loopFrequency(rng.range(minHz, maxHz), seconds);
        const float phase = rng.uniform();
        // Each of the four sines gets at most a quarter of depth, so their sum stays between 1 -
        // depth and 1 + depth: a depth of 0.5 keeps the gain between 0.5 and 1.5.
        const float amp = depth * rng.range(0.3f, 1.0f) / 4.0f;
        for (std::size_t i = 0; i < frames; ++i) {
            w[i] += amp * sineCycles(phase + f * static_cast<float>(i) / static_cast<float>(frames) * seconds);
        }
    }
    return w;
}

} // namespace

// Rounds to whole cycles per loop, with at least one so that a slow wobble never turns into a
// constant: 0.7 Hz over 2 s is 1.4 cycles, which rounds to 1 and gives 0.5 Hz. seconds must be
// greater than zero.
float loopFrequency(float freq, float seconds) { return std::max(1.0f, std::round(freq * seconds)) / seconds; }

Buffer showerWater(Rng& rng, int sr, float seconds) {
    Buffer out = loopNoise(rng, sr, seconds, 400.0f, 7500.0f);
    peakEq(out, 2800.0f, 0.8f, 4.0f, true);
    const auto wobble = loopWobble(rng, out.size(), seconds, 0.5f, 0.7f, 3.5f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] *= 0.35f * wobble[i];
    }
    // Droplets splashing on the pony and the floor; placed around the loop, tails wrap.
    const int drops = static_cast<int>(seconds * 38.0f);
    for (int i = 0; i < drops; ++i) {
        const Buffer d = sfx::droplet(rng, sr, rng.range(900.0f, 2600.0f));
        out.mixWrapped(d, static_cast<long>(rng.uniform() * static_cast<float>(out.size())), rng.range(0.05f, 0.22f));
    }
    return out;
}

Buffer dryerAir(Rng& rng, int sr, float seconds) {
    Buffer out = loopNoise(rng, sr, seconds, 150.0f, 3800.0f);
    peakEq(out, 850.0f, 0.9f, 6.0f, true);
    const auto wobble = loopWobble(rng, out.size(), seconds, 0.18f, 0.5f, 2.0f);
    // Motor whine and fan blade hum, at frequencies that fit the loop a whole number of times.
    const float whine = loopFrequency(523.0f, seconds), hum = loopFrequency(96.0f, seconds);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(sr);
        const float motor =
            0.05f * sineCycles(whine * t) + 0.025f * sineCycles(2.0f * whine * t + 0.3f) + 0.04f * sineCycles(hum * t);
        // The hum modulates the air noise by 12 percent and also sounds as a tone of its own in
        // motor, which is added last so that the wobble leaves it steady.
        out[i] = out[i] * 0.5f * wobble[i] * (1.0f + 0.12f * sineCycles(hum * t)) + motor;
    }
    return out;
}

Buffer shaverBuzz(Rng& rng, int sr, float seconds, bool cutting) {
    Buffer out = Buffer::seconds(sr, seconds);
    const float f0 = loopFrequency(cutting ? 112.0f : 124.0f, seconds);
    const float wob = loopFrequency(cutting ? 5.0f : 3.0f, seconds);
    const std::size_t n = out.size();
    // A narrow pulse rich in harmonics: the oscillating blade of the shaver.
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(sr);
        const float wobble = 0.004f * sineCycles(wob * t);
        float phase = f0 * t + wobble;
        phase -= std::floor(phase);
        const float pulse = phase < 0.18f ? std::sin(static_cast<float>(M_PI) * phase / 0.18f) : 0.0f;
        // A half sine averages 2/pi = 0.6366 over its width and fills 0.18 of the period, so
        // subtracting the product, about 0.115, centres the pulse train on zero.
        out[i] = pulse - 0.18f * 0.6366f;
    }
    bandpass(out, 1300.0f, 0.7f, true);
    peakEq(out, 2600.0f, 2.0f, 5.0f, true);
    peakEq(out, 350.0f, 1.0f, 4.0f, true);
    lowpass(out, 6000.0f, true);
    Buffer hiss = loopNoise(rng, sr, seconds, 2500.0f, 8000.0f);
    for (std::size_t i = 0; i < n; ++i) {
        out[i] += hiss[i] * 0.02f;
    }
    if (cutting) {
        // Hair being cut: crackles at random points, wrapped around the loop.
        const int cuts = static_cast<int>(seconds * 90.0f);
        for (int k = 0; k < cuts; ++k) {
            const Buffer c = sfx::click(rng, sr, rng.range(2500.0f, 5000.0f), 0.006f);
            out.mixWrapped(c, static_cast<long>(rng.uniform() * static_cast<float>(n)), rng.range(0.04f, 0.12f));
        }
        // Applied once the hiss and the crackles are in, so the whole sound swells and sags
        // together.
        const auto wobble = loopWobble(rng, n, seconds, 0.35f, 2.0f, 7.0f);
        for (std::size_t i = 0; i < n; ++i) {
            out[i] *= wobble[i];
        }
    }
    return out;
}

Buffer sprayHiss(Rng& rng, int sr, float seconds) {
    Buffer out = loopNoise(rng, sr, seconds, 2200.0f, 9000.0f);
    peakEq(out, 4500.0f, 1.0f, 3.0f, true);
    const auto wobble = loopWobble(rng, out.size(), seconds, 0.12f, 1.0f, 4.0f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] *= wobble[i];
    }
    return out;
}

Buffer foam(Rng& rng, int sr, float seconds) {
    Buffer out = loopNoise(rng, sr, seconds, 200.0f, 1800.0f);
    const auto wobble = loopWobble(rng, out.size(), seconds, 0.9f, 2.0f, 6.0f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        // The wobble depth of 0.9 can bring the gain down to about 0.1, and the floor stops it
        // from going lower.
        out[i] *= 0.3f * std::max(0.1f, wobble[i]);
    }
    const int pops = static_cast<int>(seconds * 30.0f);
    for (int k = 0; k < pops; ++k) {
        const Buffer b = sfx::bubble(rng, sr, rng.range(500.0f, 1600.0f));
        out.mixWrapped(b, static_cast<long>(rng.uniform() * static_cast<float>(out.size())), rng.range(0.1f, 0.35f));
    }
    return out;
}

} // namespace synth::loops
