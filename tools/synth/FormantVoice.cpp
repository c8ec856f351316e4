/*
 * Synthesises sung syllables one at a time and mixes them at their start times. In each syllable a
 * filtered saw and shaped noise form a source that runs through four resonators in series, with a
 * nasal resonator in parallel. Pitch, vowel and loudness are recomputed for each sample, while
 * oscillators and filters keep their state across the loop. The random generator is shared by all
 * syllables, so changing their order or the number of draws changes everything rendered after that
 * point.
 */
#include "tools/synth/FormantVoice.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/synth/Biquad.h"
#include "tools/synth/OnePole.h"
#include "tools/synth/Oscillator.h"

namespace synth {

namespace {

// Index k pairs a resonance's centre with its bandwidth, both in Hz; index 0 is the first formant,
// which renderSyllable treats specially.
struct Formants {
    std::array<float, 4> freq;
    std::array<float, 4> width;
};

// Formant frequencies, bandwidths and levels of a light adult voice; the profile scales them.
Formants formantsOf(Vowel v) {
    switch (v) {
    case Vowel::A:
        return {{850, 1220, 2810, 3800}, {90, 110, 160, 220}};
    case Vowel::Ae:
        return {{800, 1900, 2800, 3800}, {90, 120, 160, 220}};
    case Vowel::E:
        return {{580, 1900, 2600, 3700}, {80, 110, 160, 220}};
    case Vowel::I:
        return {{330, 2400, 3050, 3900}, {70, 120, 170, 230}};
    case Vowel::O:
        return {{520, 880, 2650, 3600}, {80, 100, 160, 220}};
    case Vowel::U:
        return {{370, 850, 2500, 3500}, {70, 100, 160, 220}};
    case Vowel::Uh:
        return {{640, 1350, 2650, 3700}, {85, 110, 160, 220}};
    case Vowel::M:
        return {{280, 1200, 2300, 3300}, {90, 130, 180, 260}};
    }
    // Reached only for a value outside the enumerators; the recursion ends at once because Uh has
    // its own case.
    return formantsOf(Vowel::Uh);
}

// Eases 0..1 with zero slope at both ends, so fades and glides start and stop without a corner:
// 0.25 gives 0.156 and 0.5 stays 0.5.
float smooth(float f) { return f * f * (3.0f - 2.0f * f); }

} // namespace

Buffer FormantVoice::render(const std::vector<Syllable>& syllables, Rng& rng) const {
    Buffer out(sampleRate_, 0);
    for (const Syllable& s : syllables) {
        out.mix(renderSyllable(s, rng), s.start);
    }
    return out;
}

Buffer FormantVoice::renderSyllable(const Syllable& s, Rng& rng) const {
    const float rate = static_cast<float>(sampleRate_);
    const float total = s.length + s.release;
    // The extra 10 ms lies past the release, where the envelope is already 0.
    Buffer out = Buffer::seconds(sampleRate_, total + 0.01);
    const Formants a = formantsOf(s.from), b = formantsOf(s.to);
    const float scale = profile_.formantScale;

    Oscillator glottis(sampleRate_, rng.uniform());
    Oscillator vibrato(sampleRate_, rng.uniform());
    Oscillator trill(sampleRate_, rng.uniform());
    OnePole tilt(sampleRate_, profile_.brightness);
    OnePole tilt2(sampleRate_, profile_.brightness * 1.6f);
    Biquad breathShape(sampleRate_);
    breathShape.highpass(900.0f * scale, 0.6f);
    OnePole wander(sampleRate_, 3.0f);
    std::array<FormantResonator, 4> tract{FormantResonator(sampleRate_), FormantResonator(sampleRate_),
                                          FormantResonator(sampleRate_), FormantResonator(sampleRate_)};
    FormantResonator nose(sampleRate_);
    nose.set(280.0f * scale, 120.0f);
    // A hum at either end of the glide adds 0.35 for the whole syllable; the clamp keeps the dry
    // weight used below at 0.5 or more.
    const float nasal =
        std::clamp(profile_.nasal + (s.from == Vowel::M || s.to == Vowel::M ? 0.35f : 0.0f), 0.0f, 1.0f);
    const float seed = rng.uniform() * 10.0f;

    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / rate;
        // Stays at 1 during the release, so pitch contour and vowel hold their end values while
        // the sound fades.
        const float pos = std::clamp(t / std::max(s.length, 1e-3f), 0.0f, 1.0f);

        float pitchPos = pos;
        if (s.pitchCurve > 0.0f) {
            // Normalised to run from 0 to 1: halfway through, a curve of 2 has covered 0.73 of the
            // pitch move and a curve of -2 only 0.27. Zero skips both branches, which would divide
            // by zero.
            pitchPos = (1.0f - std::exp(-s.pitchCurve * pos)) / (1.0f - std::exp(-s.pitchCurve));
        } else if (s.pitchCurve < 0.0f) {
            pitchPos = (std::exp(-s.pitchCurve * pos) - 1.0f) / (std::exp(-s.pitchCurve) - 1.0f);
        }
        float semis = s.pitchFrom + (s.pitchTo - s.pitchFrom) * pitchPos;
        // Vibrato grows in after the onset, like a held note.
        const float vibAmount = s.vibrato * profile_.vibratoSemis * std::min(1.0f, t / 0.12f);
        semis += vibAmount * vibrato.tickSine(profile_.vibratoHz);
        if (s.trillHz > 0.0f) {
            // The wobble starts at 35% of its depth and also speeds up by 15% towards the end.
            semis += s.trillSemis * (0.35f + 0.65f * pos) * trill.tickSine(s.trillHz * (1.0f + 0.15f * pos));
        }
        // Noise smoothed at 3 Hz gives an irregular drift, and the seeded sine adds a slow sway of
        // 0.05 semitones that differs between syllables.
        semis += profile_.jitter * wander.lowpass(rng.bipolar() * 6.0f) + 0.05f * std::sin(seed + t * 7.0f);
        const float f0 = profile_.baseHz * semitones(semis);

        // Loudness: smooth rise, hold, smooth fall after the length.
        float env = 1.0f;
        // An attack of 0 never enters this branch, so the division needs no floor.
        if (t < s.attack) {
            env = smooth(t / s.attack);
        } else if (t > s.length) {
            env = 1.0f - smooth(std::min(1.0f, (t - s.length) / std::max(s.release, 1e-3f)));
        }
        float voicing = 1.0f - s.breath;
        float breath = profile_.breathiness + s.breath;
        if (s.hOnset > 0.0f && t < s.hOnset) {
            // The breathy onset fades linearly into voice: with hOnset 0.1 at t = 0.025, h is
            // 0.75, voicing drops to a quarter and breath gains 0.675.
            const float h = 1.0f - t / s.hOnset;
            voicing *= 1.0f - h;
            breath += h * 0.9f;
        }

        const float pulse = glottis.tick(Wave::Saw, f0);
        const float voiced = tilt2.lowpass(tilt.lowpass(-pulse)) * voicing;
        // Breath noise is louder in the open phase of each glottal cycle.
        const float gate = 0.55f + 0.45f * (glottis.phase() < 0.5f ? 1.0f : 0.0f);
        // With little voicing the gate is left out, otherwise the noise would pulse at the pitch
        // and a whisper would sound voiced.
        const float noise = breathShape.process(rng.bipolar()) * breath * 0.5f * (voicing > 0.2f ? gate : 1.0f);
        float x = voiced + noise;

        const float mixPos = smooth(pos);
        float y = x;
        for (std::size_t k = 0; k < 4; ++k) {
            float f = (a.freq[k] + (b.freq[k] - a.freq[k]) * mixPos) * scale;
            const float w = (a.width[k] + (b.width[k] - a.width[k]) * mixPos) * std::sqrt(scale);
            // A high voice cannot keep its first formant below its own pitch.
            if (k == 0) {
                // At a pitch of 500 Hz the first formant is held at 540 Hz or higher.
                f = std::max(f, f0 * 1.08f);
            }
            // Keeps the resonance below half the sample rate, even for a large formant scale.
            f = std::min(f, rate * 0.45f);
            tract[k].set(f, w + (k == 0 ? f0 * 0.08f : 0.0f));
            // Cascaded resonances give each vowel its natural balance of formant levels.
            y = tract[k].process(y);
        }
        // The nose is fed from the source, not from the mouth's output, so it adds its own peak
        // beside the vowel.
        const float nasalPart = nose.process(x);
        y = y * (1.0f - 0.5f * nasal) + nasalPart * nasal * 1.5f;
        out[i] = y * env;
    }
    // Each syllable leaves at a known level so `loud` sets the balance inside an utterance.
    const float p = out.peak();
    // A loudness of 1 gives a peak of 0.5; a silent syllable is left alone, as there is no peak to
    // divide by.
    if (p > 0.0f) {
        out.scale(0.5f * s.loud / p);
    }
    return out;
}

} // namespace synth
