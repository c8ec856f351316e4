/*
 * Renders one note or drum hit per call, each function building a fresh Buffer for one instrument.
 * Held voices generally run a loop over samples in which oscillators or noise feed a filter, and
 * gateEnv shapes the result from the note length plus a short release tail. Drums are layers from
 * sfx, mixed first and scaled by velocity at the end. No state survives a call except the caller's
 * Rng, which supplies noise and starting phases, so the order of notes affects their fine detail.
 */
#include "tools/synth/recipes/Instruments.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/synth/Biquad.h"
#include "tools/synth/DelayLine.h"
#include "tools/synth/Envelope.h"
#include "tools/synth/OnePole.h"
#include "tools/synth/Oscillator.h"
#include "tools/synth/recipes/Sfx.h"

namespace synth::instruments {

namespace {

float timeOf(std::size_t i, int sr) { return static_cast<float>(i) / static_cast<float>(sr); }

// Hold at 1 for the note, then fall over `release`; a short rise avoids clicks.
float gateEnv(float t, float seconds, float attack, float release) {
    const float rise = std::min(1.0f, t / std::max(attack, 1e-4f));
    if (t <= seconds) {
        return rise;
    }
    const float f = std::min(1.0f, (t - seconds) / std::max(release, 1e-4f));
    // Squaring makes the tail drop quickly and land gently: halfway through the release the gain
    // is 0.25. Rise stays in the product so a note shorter than its attack goes into its release
    // without a jump.
    return rise * (1.0f - f) * (1.0f - f);
}

} // namespace

Buffer organ(Rng& rng, int sr, float freq, float seconds, float velocity) {
    const float release = 0.08f;
    Buffer out = Buffer::seconds(sr, seconds + release);
    static const float kRanks[][2] = {{1.0f, 1.0f},  {2.0f, 0.55f}, {3.0f, 0.3f},
                                      {4.0f, 0.22f}, {6.0f, 0.1f},  {8.0f, 0.06f}};
    // Partials at or above 0.45 of the sample rate are skipped to avoid aliasing. At 44100 Hz the
    // limit is 19845 Hz, so a 3000 Hz note keeps its 6x rank at 18000 Hz and loses the 8x one.
    const float nyquist = static_cast<float>(sr) * 0.45f;
    Oscillator trem(sr);
    float phases[6];
    for (float& p : phases) {
        p = rng.uniform();
    }
    Biquad chiffBand(sr);
    chiffBand.bandpass(std::min(freq * 3.0f, nyquist), 2.0f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = timeOf(i, sr);
        float s = 0.0f;
        for (int k = 0; k < 6; ++k) {
            const float f = freq * kRanks[k][0];
            if (f < nyquist) {
                // Phase can be taken straight from f * t because the pitch is constant. The voices
                // with vibrato need an Oscillator, which carries its phase along from sample to
                // sample.
                s += kRanks[k][1] * sineCycles(phases[k] + f * t);
            }
        }
        const float chiff = chiffBand.process(rng.bipolar()) * std::exp(-t * 60.0f) * 0.6f;
        const float tremolo = 1.0f + 0.06f * trem.tickSine(6.2f);
        // The rank gains add up to 2.23, so 0.45 brings their worst case to about 1 before tremolo
        // and chiff.
        out[i] = (s * 0.45f * tremolo + chiff) * gateEnv(t, seconds, 0.012f, release) * velocity;
    }
    return out;
}

Buffer calliope(Rng& rng, int sr, float freq, float seconds, float velocity) {
    const float release = 0.07f;
    Buffer out = Buffer::seconds(sr, seconds + release);
    Oscillator osc(sr, rng.uniform()), vib(sr, rng.uniform());
    Biquad breath(sr);
    breath.bandpass(freq * 2.0f, 3.0f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = timeOf(i, sr);
        const float f = freq * semitones(0.22f * vib.tickSine(6.5f) * std::min(1.0f, t / 0.1f));
        const float s = osc.tickSine(f);
        // Squaring a sine adds an octave overtone and a constant offset; 0.25 * s * s averages
        // 0.125, and the 0.12 takes nearly all of that offset out.
        const float tone = s + 0.25f * s * s - 0.12f;
        out[i] = (tone * 0.8f + breath.process(rng.bipolar()) * 0.25f) * gateEnv(t, seconds, 0.02f, release) * velocity;
    }
    return out;
}

Buffer pluck(Rng& rng, int sr, float freq, float seconds, float velocity, float brightness, float decay) {
    // Both freq and decay are divisors below and must be above zero. Very short notes still get
    // 0.25 s plus the decay: seconds 0.1 and decay 0.5 give a 0.75 s buffer.
    const float ring = std::max(seconds, 0.25f) + decay;
    Buffer out = Buffer::seconds(sr, ring);
    const float period = static_cast<float>(sr) / freq;
    DelayLine line(static_cast<std::size_t>(period) + 4);
    OnePole excite(sr, 1500.0f + 6000.0f * brightness);
    const std::size_t burst = static_cast<std::size_t>(period);
    // The loss per sample sets the ring time; the player damps the string when the note ends.
    const float loss = std::pow(10.0f, -3.0f / (decay * static_cast<float>(sr)));
    float prev = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = timeOf(i, sr);
        const float x = i < burst ? excite.lowpass(rng.bipolar()) : 0.0f;
        // Averaging two neighbouring samples delays the signal by half a sample, so the read is
        // half a sample short to keep the pitch in tune. The averaging also wears down high
        // overtones first, as on a real string.
        const float d = line.read(period - 0.5f);
        const float avg = 0.5f * (d + prev);
        prev = d;
        // This factor applies once per trip round the delay: at 440 Hz a second of damping leaves
        // 0.995 to the power 440, about 0.11. Higher notes make more trips and therefore die
        // sooner.
        const float damp = t > seconds + 0.05f ? 0.995f : 1.0f;
        const float y = x + avg * loss * damp;
        line.push(y);
        out[i] = y;
    }
    Biquad body(sr);
    body.peak(220.0f, 1.0f, 4.0f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = body.process(out[i]) * velocity * 0.9f;
    }
    return out;
}

Buffer honkyPiano(Rng& rng, int sr, float freq, float seconds, float velocity) {
    const float release = 0.25f;
    const float length = std::min(seconds, 1.6f);
    Buffer out = Buffer::seconds(sr, length + release);
    const float nyquist = static_cast<float>(sr) * 0.45f;
    // Two strings a few cents apart give the saloon piano its wobble; each partial rings
    // shorter the higher it is, like a real string.
    struct Partial {
        Oscillator osc;
        float freq;
        float gain;
        float fall;
    };
    std::vector<Partial> partials;
    // Together 19 cents apart: for 440 Hz the strings sit near 437.7 and 442.5 Hz and beat almost
    // five times a second.
    const float detune[2] = {semitones(-0.09f), semitones(0.1f)};
    for (float d : detune) {
        for (int k = 1; k <= 10; ++k) {
            // The square root stretches upper partials sharp, as stiffness does in a real string;
            // the tenth lands about 2% above ten times the base.
            const float f = freq * d * static_cast<float>(k) * std::sqrt(1.0f + 0.0004f * static_cast<float>(k * k));
            if (f >= nyquist) {
                break;
            }
            // Ring time for the first partial at 300 Hz is about 1.66 s and for the tenth 0.44 s.
            // The clamp doubles it at most, from 150 Hz down, and halves it at most, from 600 Hz
            // up.
            const float t60 = 2.4f / (1.0f + 0.45f * static_cast<float>(k)) * std::clamp(300.0f / freq, 0.5f, 2.0f);
            // The last value is the per-sample factor that brings the gain to a thousandth, 60 dB
            // down, after t60 seconds.
            partials.push_back(Partial{Oscillator(sr, rng.uniform()), f, 1.0f / std::pow(static_cast<float>(k), 1.1f),
                                       std::pow(10.0f, -3.0f / (t60 * static_cast<float>(sr)))});
        }
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = timeOf(i, sr);
        float s = 0.0f;
        for (Partial& p : partials) {
            s += p.osc.tickSine(p.freq) * p.gain;
            p.gain *= p.fall;
        }
        out[i] = s * 0.32f * gateEnv(t, length, 0.003f, release) * velocity;
    }
    sfx::put(out, sfx::click(rng, sr, std::min(freq * 4.0f, 4000.0f), 0.01f), 0.0f, 0.08f * velocity);
    return out;
}

Buffer tuba(Rng& rng, int sr, float freq, float seconds, float velocity) {
    const float release = 0.09f;
    Buffer out = Buffer::seconds(sr, seconds + release);
    Oscillator osc(sr, rng.uniform());
    Biquad lp(sr);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = timeOf(i, sr);
        // The note begins 3% flat, about half a semitone, and slides up; after 0.05 s it is only
        // 0.4% flat.
        const float scoop = 1.0f - 0.03f * std::exp(-t * 40.0f);
        // Retuning the filter every 32 samples saves recomputing it each time, and the cutoff
        // moves slowly enough for that. It must run at sample 0, before the first process call.
        if (i % 32 == 0) {
            // Louder notes open brighter: at velocity 1 and 60 Hz the cutoff falls from 1370
            // towards 470 Hz.
            lp.lowpass(350.0f + 900.0f * velocity * std::exp(-t * 6.0f) + freq * 2.0f, 0.9f);
        }
        const float s = lp.process(osc.tick(Wave::Saw, freq * scoop));
        out[i] = s * 1.2f * gateEnv(t, seconds, 0.025f, release) * velocity;
    }
    return out;
}

Buffer bass(Rng& rng, int sr, float freq, float seconds, float velocity) {
    const float release = 0.08f;
    const float length = std::min(seconds, 0.9f);
    Buffer out = Buffer::seconds(sr, length + release);
    Oscillator osc(sr, rng.uniform());
    OnePole lp(sr, 900.0f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = timeOf(i, sr);
        const float s = 0.8f * osc.tick(Wave::Triangle, freq) + 0.3f * sineCycles(2.0f * freq * t);
        out[i] = lp.lowpass(s) * decayT60(t, 1.4f) * gateEnv(t, length, 0.004f, release) * velocity;
    }
    sfx::put(out, sfx::click(rng, sr, 700.0f, 0.01f), 0.0f, 0.1f * velocity);
    return out;
}

Buffer synthBass(Rng& rng, int sr, float freq, float seconds, float velocity) {
    const float release = 0.05f;
    Buffer out = Buffer::seconds(sr, seconds + release);
    Oscillator a(sr, rng.uniform()), b(sr, rng.uniform());
    Biquad lp(sr);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = timeOf(i, sr);
        if (i % 16 == 0) {
            // The snap: cutoff drops from 2500 Hz to about 1200 Hz in 0.05 s and settles at 300
            // Hz.
            lp.lowpass(300.0f + 2200.0f * std::exp(-t * 18.0f), 1.4f);
        }
        const float s = 0.6f * a.tick(Wave::Saw, freq) + 0.5f * b.tick(Wave::Square, freq * 0.5f);
        out[i] = lp.process(s) * gateEnv(t, seconds, 0.003f, release) * velocity;
    }
    return out;
}

Buffer synthLead(Rng& rng, int sr, float freq, float seconds, float velocity) {
    const float release = 0.12f;
    Buffer out = Buffer::seconds(sr, seconds + release);
    Oscillator a(sr, rng.uniform()), b(sr, rng.uniform()), vib(sr);
    Biquad lp(sr);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = timeOf(i, sr);
        // No vibrato until 0.15 s, then it fades in to full depth at 0.35 s, so fast runs stay
        // straight.
        const float v = 0.18f * std::clamp((t - 0.15f) / 0.2f, 0.0f, 1.0f) * vib.tickSine(5.5f);
        const float f = freq * semitones(v);
        if (i % 16 == 0) {
            lp.lowpass(1800.0f + 3500.0f * std::exp(-t * 7.0f), 0.9f);
        }
        const float s = 0.5f * a.tick(Wave::Saw, f * semitones(0.08f)) + 0.4f * b.tick(Wave::Pulse25, f);
        out[i] = lp.process(s) * gateEnv(t, seconds, 0.008f, release) * velocity;
    }
    return out;
}

Buffer brass(Rng& rng, int sr, float freq, float seconds, float velocity) {
    const float release = 0.1f;
    Buffer out = Buffer::seconds(sr, seconds + release);
    Oscillator a(sr, rng.uniform()), b(sr, rng.uniform()), c(sr, rng.uniform());
    Biquad lp(sr);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = timeOf(i, sr);
        if (i % 16 == 0) {
            const float swell = std::min(1.0f, t / 0.05f);
            // From 600 Hz the cutoff climbs to about 2970 Hz at 0.05 s, then sinks towards 2160 Hz
            // as the exponential fades.
            lp.lowpass(600.0f + 2600.0f * swell * (0.6f + 0.4f * std::exp(-t * 5.0f)), 0.8f);
        }
        const float s = a.tick(Wave::Saw, freq * semitones(-0.07f)) + b.tick(Wave::Saw, freq * semitones(0.07f)) +
                        0.6f * c.tick(Wave::Saw, freq);
        out[i] = lp.process(s) * 0.4f * gateEnv(t, seconds, 0.02f, release) * velocity;
    }
    return out;
}

// The note length is ignored: a struck bar rings its 1.2 s regardless. Ratios 2.76 and 5.4 are
// close to those of a free metal bar, not whole-number harmonics.
Buffer glockenspiel(Rng& rng, int sr, float freq, float, float velocity) {
    Buffer out = sfx::modal(rng, sr, 1.2f,
                            {{freq, 1.1f, 1.0f}, {freq * 2.76f, 0.4f, 0.35f}, {freq * 5.4f, 0.2f, 0.15f}}, 0.0005f);
    out.scale(velocity);
    return out;
}

Buffer flute(Rng& rng, int sr, float freq, float seconds, float velocity) {
    const float release = 0.1f;
    Buffer out = Buffer::seconds(sr, seconds + release);
    Oscillator osc(sr, rng.uniform()), vib(sr, rng.uniform());
    Biquad breath(sr);
    breath.bandpass(std::min(freq * 2.0f, static_cast<float>(sr) * 0.4f), 2.5f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = timeOf(i, sr);
        const float f = freq * semitones(0.15f * vib.tickSine(5.0f) * std::clamp((t - 0.1f) / 0.2f, 0.0f, 1.0f));
        const float s = osc.tickSine(f);
        const float tone = s + 0.18f * s * s + 0.05f * s * s * s;
        const float chiff = std::exp(-t * 25.0f);
        out[i] = (tone * 0.8f + breath.process(rng.bipolar()) * (0.15f + 0.5f * chiff)) *
                 gateEnv(t, seconds, 0.04f, release) * velocity;
    }
    return out;
}

Buffer fiddle(Rng& rng, int sr, float freq, float seconds, float velocity) {
    const float release = 0.12f;
    Buffer out = Buffer::seconds(sr, seconds + release);
    Oscillator osc(sr, rng.uniform()), vib(sr, rng.uniform());
    Biquad body1(sr), body2(sr);
    // The body peaks stay at fixed frequencies whatever the note, so different pitches excite them
    // differently, as with a wooden body.
    body1.peak(500.0f, 1.2f, 6.0f);
    body2.peak(1800.0f, 1.5f, 5.0f);
    OnePole lp(sr, 3000.0f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = timeOf(i, sr);
        const float f = freq * semitones(0.2f * vib.tickSine(5.6f) * std::clamp((t - 0.12f) / 0.2f, 0.0f, 1.0f));
        const float bow = 1.0f + 0.04f * rng.bipolar();
        const float s = osc.tick(Wave::Saw, f) * bow;
        out[i] = lp.lowpass(body2.process(body1.process(s))) * 0.5f * gateEnv(t, seconds, 0.07f, release) * velocity;
    }
    return out;
}

Buffer mouthHarp(Rng& rng, int sr, float freq, float seconds, float velocity) {
    const float length = std::max(seconds, 0.3f);
    Buffer out = Buffer::seconds(sr, length + 0.1f);
    Oscillator osc(sr, rng.uniform());
    Biquad formant(sr);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = timeOf(i, sr);
        if (i % 16 == 0) {
            // The player's mouth moves the singing overtone up and down: "boing".
            const float f = freq * (3.0f + 5.0f * std::sin(std::min(1.0f, t / length) * static_cast<float>(M_PI)));
            // The band-pass moves from 3 to 8 times freq at mid-note and back to 3; at 100 Hz that
            // is 300, 800, 300 Hz. The cap keeps high notes below half the sample rate.
            formant.bandpass(std::min(f, static_cast<float>(sr) * 0.4f), 8.0f);
        }
        const float s = osc.tick(Wave::Pulse25, freq);
        // No gateEnv here: the decay has time to fall at least 48 dB by the end of the buffer, and
        // the 3 ms ramp removes the starting click.
        out[i] = (formant.process(s) * 2.0f + 0.15f * s) * decayT60(t, length + 0.2f) * std::min(1.0f, t / 0.003f) *
                 velocity * 0.7f;
    }
    return out;
}

Buffer harmonica(Rng& rng, int sr, float freq, float seconds, float velocity) {
    const float release = 0.07f;
    Buffer out = Buffer::seconds(sr, seconds + release);
    Oscillator a(sr, rng.uniform()), b(sr, rng.uniform()), trem(sr);
    Biquad lp(sr);
    lp.lowpass(3500.0f, 0.8f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = timeOf(i, sr);
        const float s = 0.6f * a.tick(Wave::Square, freq) + 0.4f * b.tick(Wave::Saw, freq * semitones(0.12f));
        const float tremolo = 1.0f + 0.15f * trem.tickSine(5.5f) * std::min(1.0f, t / 0.2f);
        out[i] = lp.process(s) * 0.5f * tremolo * gateEnv(t, seconds, 0.03f, release) * velocity;
    }
    return out;
}

// Pitch and length are unnamed because this drum has its own; the parameters keep the call the
// same as for the pitched voices.
Buffer kick(Rng& rng, int sr, float, float, float velocity) {
    Buffer out =
        sfx::glide(sr, 0.28f, 160.0f, 48.0f, Wave::Sine, Envelope{{0.0f, 0.0f}, {0.002f, 1.0f}, {0.28f, 0.0f, 3.0f}});
    sfx::put(out, sfx::click(rng, sr, 3000.0f, 0.008f), 0.0f, 0.15f);
    out.scale(velocity);
    return out;
}

Buffer bassDrum(Rng& rng, int sr, float, float, float velocity) {
    Buffer out =
        sfx::glide(sr, 0.5f, 90.0f, 55.0f, Wave::Sine, Envelope{{0.0f, 0.0f}, {0.004f, 1.0f}, {0.5f, 0.0f, 3.0f}});
    sfx::put(out, sfx::noiseBand(rng, sr, 0.12f, 60.0f, 500.0f, Envelope::perc(0.002f, 0.12f)), 0.0f, 0.4f);
    out.scale(velocity);
    return out;
}

Buffer snare(Rng& rng, int sr, float, float, float velocity) {
    Buffer out = sfx::noiseBand(rng, sr, 0.2f, 1500.0f, 8000.0f, Envelope::perc(0.001f, 0.18f, 5.0f));
    sfx::put(out, sfx::glide(sr, 0.08f, 240.0f, 180.0f, Wave::Triangle, Envelope::perc(0.001f, 0.08f)), 0.0f, 0.5f);
    out.scale(0.8f * velocity);
    return out;
}

Buffer hat(Rng& rng, int sr, float, float, float velocity) {
    Buffer out = sfx::noiseBand(rng, sr, 0.05f, 7000.0f, 12000.0f, Envelope::perc(0.0005f, 0.05f, 6.0f));
    out.scale(0.6f * velocity);
    return out;
}

Buffer clap(Rng& rng, int sr, float, float, float velocity) {
    // Three short bursts at 0, 11 and 22 ms and a longer one at 33 ms sound like several hands
    // landing not quite together.
    Buffer out(sr, 0);
    for (int k = 0; k < 3; ++k) {
        sfx::put(out, sfx::noiseSweep(rng, sr, 0.03f, 1200.0f, 1100.0f, 1.2f, Envelope::perc(0.0005f, 0.03f)),
                 0.011f * static_cast<float>(k), 0.7f);
    }
    sfx::put(out, sfx::noiseSweep(rng, sr, 0.16f, 1300.0f, 1000.0f, 1.0f, Envelope::perc(0.001f, 0.16f)), 0.033f, 0.8f);
    out.scale(velocity);
    return out;
}

Buffer cymbal(Rng& rng, int sr, float, float, float velocity) {
    Buffer out = sfx::noiseBand(rng, sr, 1.6f, 4000.0f, 11000.0f, Envelope::perc(0.001f, 1.6f, 5.0f));
    sfx::put(out, sfx::fmBell(sr, 1.2f, 420.0f, 2.71f, 6.0f, 0.9f), 0.0f, 0.15f);
    out.scale(0.6f * velocity);
    return out;
}

Buffer woodblock(Rng& rng, int sr, float freq, float, float velocity) {
    Buffer out = sfx::modal(rng, sr, 0.12f, {{freq, 0.07f, 1.0f}, {freq * 2.48f, 0.04f, 0.4f}}, 0.0006f);
    out.scale(velocity);
    return out;
}

Buffer tambourine(Rng& rng, int sr, float, float, float velocity) {
    Buffer out = sfx::jingle(rng, sr, 0.03f, 5, 5200.0f);
    sfx::put(out, sfx::noiseBand(rng, sr, 0.08f, 5000.0f, 11000.0f, Envelope::perc(0.001f, 0.08f)), 0.0f, 0.3f);
    out.scale(0.5f * velocity);
    return out;
}

// The frequencies are fixed and not whole multiples of each other, so it rings without a clear
// note.
Buffer triangle(Rng& rng, int sr, float, float, float velocity) {
    Buffer out =
        sfx::modal(rng, sr, 1.0f, {{2300.0f, 0.9f, 1.0f}, {6200.0f, 0.6f, 0.4f}, {3580.0f, 0.5f, 0.25f}}, 0.0003f);
    out.scale(0.5f * velocity);
    return out;
}

Buffer frameDrum(Rng& rng, int sr, float freq, float, float velocity) {
    Buffer out = sfx::glide(sr, 0.35f, freq * 1.3f, freq, Wave::Sine, Envelope::perc(0.002f, 0.35f));
    sfx::put(out, sfx::noiseBand(rng, sr, 0.05f, 300.0f, 3000.0f, Envelope::perc(0.001f, 0.05f)), 0.0f, 0.35f);
    out.scale(velocity);
    return out;
}

Buffer hoofbeat(Rng& rng, int sr, float freq, float, float velocity) {
    // 440 Hz is the neutral pitch with factor 1; 220 Hz gives 0.5.
    Buffer out = sfx::hoof(rng, sr, freq / 440.0f, 0.8f);
    out.scale(velocity);
    return out;
}

// Starts an octave below freq. The fade is inside the note, so no release is added. Notes must
// last over about 0.036 s for the envelope points to stay in time order.
Buffer slideWhistle(Rng&, int sr, float freq, float seconds, float velocity) {
    Buffer out =
        sfx::glide(sr, seconds, freq * 0.5f, freq, Wave::Sine,
                   Envelope{{0.0f, 0.0f}, {0.03f, 1.0f}, {seconds * 0.85f, 0.9f}, {seconds, 0.0f}}, 6.0f, 0.15f);
    out.scale(0.8f * velocity);
    return out;
}

Buffer refereeWhistle(Rng& rng, int sr, float freq, float seconds, float velocity) {
    Buffer out =
        sfx::glide(sr, seconds, freq, freq, Wave::Sine,
                   Envelope{{0.0f, 0.0f}, {0.01f, 1.0f}, {seconds * 0.8f, 0.9f}, {seconds, 0.0f}}, 32.0f, 0.7f);
    sfx::put(out,
             sfx::noiseBand(rng, sr, seconds, 2000.0f, 6000.0f, Envelope{{0.0f, 0.0f}, {0.01f, 1.0f}, {seconds, 0.0f}}),
             0.0f, 0.1f);
    out.scale(0.7f * velocity);
    return out;
}

} // namespace synth::instruments
