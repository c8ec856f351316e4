/*
 * Builds short synthetic sound effects as sample buffers from a handful of primitives: struck
 * resonators, filtered noise, gliding oscillators and a two-oscillator bell. The larger effects
 * render such layers separately and lay them over each other with put, each at its own start time
 * and gain. Filters and oscillators are local to a call, so the only state carried between calls
 * is the caller's random generator. The order of calls that draw from it therefore affects what
 * later ones produce, even for the same arguments.
 */
#include "tools/synth/recipes/Sfx.h"

#include <algorithm>
#include <cmath>

#include "tools/synth/Biquad.h"
#include "tools/synth/Effects.h"
#include "tools/synth/OnePole.h"

namespace synth::sfx {

void put(Buffer& dst, const Buffer& src, float atSeconds, float gain) { dst.mix(src, atSeconds, gain); }

// Feeds one noise burst to a bank of resonators and sums their outputs, so the modes ring as a
// single struck object. The burst is brief; what is heard afterwards is the resonators' own decay.
Buffer modal(Rng& rng, int sr, float seconds, const std::vector<Mode>& modes, float exciteSeconds) {
    Buffer out = Buffer::seconds(sr, seconds);
    std::vector<Resonator> bank;
    for (const Mode& m : modes) {
        bank.emplace_back(sr, m.freq, m.t60);
    }
    // At least one frame, so that a very short burst still strikes the bank. For 0.0004 seconds at
    // 22050 Hz the product is 8.82 samples.
    const std::size_t excite = std::max<std::size_t>(1, out.frames(exciteSeconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        float x = 0.0f;
        if (i < excite) {
            const float w = 1.0f - static_cast<float>(i) / static_cast<float>(excite);
            x = rng.bipolar() * w;
        }
        float y = 0.0f;
        for (std::size_t k = 0; k < bank.size(); ++k) {
            y += bank[k].process(x) * modes[k].gain;
        }
        out[i] = y;
    }
    return out;
}

Buffer noiseSweep(Rng& rng, int sr, float seconds, float f0, float f1, float q, const Envelope& env) {
    Buffer out = Buffer::seconds(sr, seconds);
    Biquad f(sr);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(sr);
        // The filter is retuned once in 16 samples, about every 0.73 ms at 22050 Hz, instead of on
        // each sample. Sample 0 is included, so the filter is set before its first use.
        if (i % 16 == 0) {
            const float pos = std::min(1.0f, t / std::max(seconds, 1e-3f));
            // Moves by equal ratios, not equal steps: from 3000 to 6500 Hz the midpoint is about
            // 4416 Hz. f0 must not be zero and both ends need the same sign.
            f.bandpass(f0 * std::pow(f1 / f0, pos), q);
        }
        out[i] = f.process(rng.bipolar()) * env.at(t);
    }
    return out;
}

Buffer noiseBand(Rng& rng, int sr, float seconds, float lo, float hi, const Envelope& env) {
    Buffer out = Buffer::seconds(sr, seconds);
    Biquad h(sr), l(sr), l2(sr);
    h.highpass(std::max(lo, 20.0f));
    l.lowpass(hi);
    // A second low-pass with its own state, run in series, makes the upper edge steeper than a
    // single filter would.
    l2.lowpass(hi);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(sr);
        out[i] = l2.process(l.process(h.process(rng.bipolar()))) * env.at(t);
    }
    return out;
}

Buffer glide(int sr, float seconds, float f0, float f1, Wave wave, const Envelope& env, float vibratoHz,
             float vibratoSemis) {
    Buffer out = Buffer::seconds(sr, seconds);
    Oscillator osc(sr), lfo(sr);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(sr);
        const float pos = std::min(1.0f, t / std::max(seconds, 1e-3f));
        float f = f0 * std::pow(f1 / f0, pos);
        // The low oscillator bends the pitch by up to vibratoSemis either way; a rate of zero
        // skips it and leaves the plain glide.
        if (vibratoHz > 0.0f) {
            f *= semitones(vibratoSemis * lfo.tickSine(vibratoHz));
        }
        out[i] = osc.tick(wave, f) * env.at(t);
    }
    return out;
}

Buffer fmBell(int sr, float seconds, float freq, float ratio, float index, float t60) {
    Buffer out = Buffer::seconds(sr, seconds);
    Oscillator car(sr), mod(sr);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(sr);
        const float ring = decayT60(t, t60);
        const float attack = std::min(1.0f, t / 0.0015f);
        // The modulation dies away in 0.35 of the ring's time, so the strike is bright and the
        // tail nearly pure. Dividing by two pi below turns index from radians into turns.
        const float m = mod.tickSine(freq * ratio) * index * decayT60(t, t60 * 0.35f);
        out[i] = car.tickSine(freq, m / 6.2831853f) * ring * attack;
    }
    return out;
}

Buffer ping(int sr, float freq, float seconds, float attack) {
    return glide(sr, seconds, freq, freq, Wave::Sine,
                 Envelope{{0.0f, 0.0f}, {attack, 1.0f, 1.0f}, {seconds, 0.0f, 5.0f}});
}

Buffer droplet(Rng& rng, int sr, float freq) {
    const float len = rng.range(0.035f, 0.07f);
    Buffer out = Buffer::seconds(sr, len);
    Oscillator osc(sr);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(sr);
        const float pos = t / len;
        const float f = freq * (1.0f + 1.6f * pos * pos);
        const float env = std::min(1.0f, t / 0.002f) * std::pow(1.0f - pos, 2.0f);
        out[i] = osc.tickSine(f) * env;
    }
    return out;
}

Buffer bubble(Rng& rng, int sr, float freq) {
    const float len = rng.range(0.04f, 0.09f);
    Buffer out = Buffer::seconds(sr, len);
    Oscillator osc(sr);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(sr);
        const float pos = t / len;
        const float f = freq * std::exp(pos * 1.1f);
        // The exponential alone would still stand at about 0.018 at the end; the last factor
        // brings it towards zero and avoids a click.
        const float env = std::min(1.0f, t / 0.003f) * std::exp(-pos * 4.0f) * (1.0f - pos);
        out[i] = osc.tickSine(f) * env;
    }
    return out;
}

Buffer scissorSnip(Rng& rng, int sr, float pitch) {
    Buffer out = Buffer::seconds(sr, 0.24);
    // Blades sliding over each other: a short, thin, rising hiss.
    const float slide = rng.range(0.045f, 0.07f);
    put(out,
        noiseSweep(rng, sr, slide, 3000.0f * pitch, 6500.0f * pitch, 3.0f,
                   Envelope{{0.0f, 0.0f}, {slide * 0.7f, 1.0f, -2.0f}, {slide, 0.3f}}),
        0.0f, 0.9f);
    // The close: a sharp tick with the thin ring of steel.
    const Buffer close = modal(rng, sr, 0.2f,
                               {{2650.0f * pitch, 0.16f, 0.6f},
                                {4180.0f * pitch, 0.12f, 0.5f},
                                {5930.0f * pitch, 0.08f, 0.35f},
                                {7400.0f * pitch, 0.06f, 0.25f},
                                {1240.0f * pitch, 0.08f, 0.3f}},
                               0.002f);
    // slide is both the length of the hiss and the start of the strike, so the blades meet just as
    // the hiss runs out.
    put(out, close, slide, 1.0f);
    put(out, click(rng, sr, 3600.0f * pitch, 0.01f), slide, 0.5f);
    return out;
}

Buffer hoof(Rng& rng, int sr, float pitch, float weight) {
    Buffer out = Buffer::seconds(sr, 0.16);
    // weight scales only this low thud. The knock below keeps its level, so a heavier hoof changes
    // in balance and not just in loudness.
    put(out, glide(sr, 0.09f, 160.0f * pitch, 70.0f * pitch, Wave::Sine, Envelope::perc(0.002f, 0.085f)), 0.0f,
        0.8f * weight);
    put(out,
        modal(rng, sr, 0.1f,
              {{620.0f * pitch, 0.05f, 0.8f}, {1450.0f * pitch, 0.035f, 0.5f}, {2300.0f * pitch, 0.02f, 0.3f}},
              0.0012f),
        0.0f, 0.9f);
    return out;
}

Buffer click(Rng& rng, int sr, float freq, float seconds) {
    return modal(rng, sr, seconds + 0.01f, {{freq, seconds, 1.0f}, {freq * 1.71f, seconds * 0.6f, 0.5f}}, 0.0004f);
}

Buffer spray(Rng& rng, int sr, float seconds, float brightness) {
    // Capped just under half the sample rate. At 22050 Hz the cap is 9922.5, so a brightness of 1
    // gives 9000, while 1.2 is held back from 10800.
    const float hi = std::min(static_cast<float>(sr) * 0.45f, 9000.0f * brightness);
    Buffer out =
        noiseBand(rng, sr, seconds, 2200.0f * brightness, hi,
                  Envelope{{0.0f, 0.0f}, {0.025f, 1.0f, 2.0f}, {seconds * 0.7f, 0.75f}, {seconds, 0.0f, 2.5f}});
    // The nozzle's whistle-free hiss has a gentle band of emphasis.
    Buffer body = noiseSweep(rng, sr, seconds, 4200.0f * brightness, 3600.0f * brightness, 1.2f,
                             Envelope{{0.0f, 0.0f}, {0.02f, 1.0f}, {seconds, 0.0f, 3.0f}});
    put(out, body, 0.0f, 0.6f);
    return out;
}

Buffer canRattle(Rng& rng, int sr, int hits, float rate, float pitch) {
    // Starts empty, so the length comes from the hits mixed in, and zero hits return an empty
    // buffer.
    Buffer out(sr, 0);
    float t = 0.0f;
    for (int i = 0; i < hits; ++i) {
        const float f = pitch * rng.range(0.9f, 1.1f);
        put(out, modal(rng, sr, 0.05f, {{f, 0.03f, 1.0f}, {f * 2.32f, 0.02f, 0.6f}, {f * 3.9f, 0.012f, 0.3f}}, 0.0005f),
            t, rng.range(0.6f, 1.0f));
        t += 1.0f / rate * rng.range(0.8f, 1.2f);
    }
    return out;
}

Buffer creak(Rng& rng, int sr, float seconds, float pitch) {
    Buffer pulses = Buffer::seconds(sr, seconds);
    float t = 0.0f;
    // Stick-slip: pulse spacing wanders around the creak's pitch.
    while (t < seconds) {
        const float pos = t / seconds;
        const float env = std::sin(static_cast<float>(M_PI) * pos);
        const std::size_t i = pulses.frames(t);
        if (i < pulses.size()) {
            pulses[i] += env * rng.range(0.5f, 1.0f);
        }
        // The factor grows from 0.8 to 1.3, so the pulses crowd together towards the end. At a
        // pitch of 50 the first gap is about 25 ms before the random spread. pitch must be
        // positive for t to advance and the loop to end.
        t += 1.0f / (pitch * (0.8f + 0.5f * pos) * rng.range(0.85f, 1.15f));
    }
    Buffer out = pulses;
    Biquad a(sr), b(sr);
    a.bandpass(700.0f, 4.0f);
    b.bandpass(1500.0f, 3.0f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = a.process(pulses[i]) + 0.6f * b.process(pulses[i]);
    }
    return out;
}

Buffer jingle(Rng& rng, int sr, float seconds, int hits, float pitch) {
    Buffer out = Buffer::seconds(sr, seconds + 0.3f);
    for (int i = 0; i < hits; ++i) {
        const float t = seconds * std::pow(rng.uniform(), 1.4f);
        const float f = pitch * rng.range(0.85f, 1.25f);
        put(out,
            modal(rng, sr, 0.3f,
                  {{f, 0.22f, 0.8f}, {f * 1.52f, 0.16f, 0.6f}, {f * 2.41f, 0.12f, 0.45f}, {f * 3.3f, 0.08f, 0.3f}},
                  0.0004f),
            t, rng.range(0.4f, 1.0f));
    }
    return out;
}

Buffer ratchet(Rng& rng, int sr, float seconds, float rateStart, float rateEnd, float pitch) {
    Buffer out = Buffer::seconds(sr, seconds + 0.05f);
    float t = 0.0f;
    while (t < seconds) {
        const float pos = t / seconds;
        // Begins at sin(0.05 pi), about 0.16, so the first tooth is audible, and has faded to zero
        // from a pos of about 0.86 on.
        const float env = std::sin(static_cast<float>(M_PI) * std::min(1.0f, pos * 1.1f + 0.05f));
        put(out, click(rng, sr, pitch * rng.range(0.92f, 1.08f) * (1.0f + 0.2f * pos), 0.03f), t,
            env * rng.range(0.6f, 1.0f));
        t += 1.0f / (rateStart + (rateEnd - rateStart) * pos);
    }
    // A little rustle of hair under the teeth.
    put(out,
        noiseBand(rng, sr, seconds, 1500.0f, 6000.0f, Envelope{{0.0f, 0.0f}, {seconds * 0.3f, 1.0f}, {seconds, 0.0f}}),
        0.0f, 0.3f);
    return out;
}

Buffer shimmer(Rng& rng, int sr, float seconds, float lowHz, float highHz, int count, bool rising) {
    Buffer out = Buffer::seconds(sr, seconds + 0.6f);
    // Notes of a major pentatonic scale keep the random pings sweet.
    static const float kSteps[] = {0.0f, 2.0f, 4.0f, 7.0f, 9.0f};
    const float lowNote = 12.0f * std::log2(lowHz / 440.0f) + 69.0f;
    const float highNote = 12.0f * std::log2(highHz / 440.0f) + 69.0f;
    for (int i = 0; i < count; ++i) {
        // A single note would divide by zero, so it is placed at the start.
        const float pos = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
        const float t = pos * seconds * rng.range(0.9f, 1.0f);
        float note = rising ? lowNote + (highNote - lowNote) * pos : rng.range(lowNote, highNote);
        note += rng.range(-2.0f, 2.0f);
        // Splits the note into octave and remainder, counted from note 60; floor keeps the
        // remainder from going negative for lower notes. Note 66 leaves 6, which snaps to 7 and
        // gives 67. The comparison is strict, so on a tie the lower step wins and 3 becomes 2.
        const float octave = std::floor((note - 60.0f) / 12.0f);
        const float within = note - 60.0f - octave * 12.0f;
        float snapped = 0.0f;
        for (float s : kSteps) {
            if (std::fabs(s - within) < std::fabs(snapped - within)) {
                snapped = s;
            }
        }
        const float f = midiToHz(60.0f + octave * 12.0f + snapped);
        put(out, fmBell(sr, 0.5f, f, 3.5f, 1.2f, 0.45f), t, rng.range(0.5f, 1.0f));
    }
    return out;
}

Buffer swish(Rng& rng, int sr, float seconds, float f0, float f1) {
    return noiseSweep(rng, sr, seconds, f0, f1, 1.4f,
                      Envelope{{0.0f, 0.0f}, {seconds * 0.4f, 1.0f, -1.5f}, {seconds, 0.0f, 2.0f}});
}

Buffer twang(Rng& rng, int sr, float freq, float seconds) {
    Buffer out = Buffer::seconds(sr, seconds);
    Oscillator osc(sr, rng.uniform());
    OnePole lp(sr, 2500.0f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(sr);
        // Starts half as high again as freq and settles quickly, to about 1.025 times freq after
        // 0.1 seconds, with a 3 percent wobble at 14 Hz on top.
        const float f = freq * (1.0f + 0.5f * std::exp(-t * 30.0f)) *
                        (1.0f + 0.03f * std::sin(t * 2.0f * static_cast<float>(M_PI) * 14.0f));
        out[i] = lp.lowpass(osc.tick(Wave::Triangle, f) + 0.3f * osc.tickSine(0.0f)) * decayT60(t, seconds) *
                 std::min(1.0f, t / 0.002f);
    }
    return out;
}

Buffer squelch(Rng& rng, int sr, float seconds, float pitch) {
    Buffer out = noiseSweep(rng, sr, seconds, 900.0f * pitch, 450.0f * pitch, 2.0f,
                            Envelope{{0.0f, 0.0f}, {seconds * 0.2f, 1.0f}, {seconds, 0.0f, 2.0f}});
    // The fraction is dropped: 0.3 seconds gives 6 blips, and anything under about 0.045 seconds
    // gives none.
    const int blips = static_cast<int>(seconds * 22.0f);
    for (int i = 0; i < blips; ++i) {
        put(out, bubble(rng, sr, pitch * rng.range(350.0f, 900.0f)), rng.range(0.0f, seconds * 0.85f),
            rng.range(0.2f, 0.5f));
    }
    return out;
}

Buffer sniff(Rng& rng, int sr, float seconds, float centre, bool inhale) {
    // An inhale swells to its peak at 70 percent while the band rises; an exhale peaks at 12
    // percent and the band falls.
    const Envelope env = inhale ? Envelope{{0.0f, 0.0f}, {seconds * 0.7f, 1.0f, -1.5f}, {seconds, 0.0f, 2.0f}}
                                : Envelope{{0.0f, 0.0f}, {seconds * 0.12f, 1.0f, 1.0f}, {seconds, 0.0f, 3.0f}};
    Buffer out =
        noiseSweep(rng, sr, seconds, centre * (inhale ? 0.9f : 1.1f), centre * (inhale ? 1.2f : 0.8f), 1.6f, env);
    put(out, noiseBand(rng, sr, seconds, 300.0f, centre * 2.5f, env), 0.0f, 0.4f);
    return out;
}

Buffer thump(Rng& rng, int sr, float freq, float seconds) {
    // The pitch drops from 1.8 times freq to freq, and the noise covers only the first 40 percent,
    // so the impact gives way to a clean low tone.
    Buffer out = glide(sr, seconds, freq * 1.8f, freq, Wave::Sine, Envelope::perc(0.003f, seconds));
    put(out, noiseBand(rng, sr, seconds * 0.4f, 80.0f, 900.0f, Envelope::perc(0.002f, seconds * 0.4f)), 0.0f, 0.5f);
    return out;
}

} // namespace synth::sfx
