#pragma once

#include <vector>

#include "tools/synth/Buffer.h"
#include "tools/synth/Rng.h"

namespace synth {

/// Mouth shapes the voice can sing; M is a closed-mouth hum.
enum class Vowel { A, Ae, E, I, O, U, Uh, M };

/// What makes one pony sound like itself.
struct VoiceProfile {
    /// Speaking pitch in Hz.
    float baseHz = 300.0f;
    /// Formant scale: above 1 a smaller, brighter head.
    float formantScale = 1.1f;
    /// Constant share of breath noise (0..1).
    float breathiness = 0.12f;
    /// Natural vibrato rate in Hz.
    float vibratoHz = 5.5f;
    /// Natural vibrato depth in semitones.
    float vibratoSemis = 0.25f;
    /// Source brightness: cutoff in Hz of the glottal tilt.
    float brightness = 2200.0f;
    /// Random pitch wander in semitones.
    float jitter = 0.15f;
    /// Extra nasal resonance (0..1).
    float nasal = 0.0f;
};

/// One sung or spoken sound: a vowel glide over a pitch contour with its own loudness shape.
struct Syllable {
    /// Start in seconds from the start of the utterance.
    float start = 0.0f;
    /// Length in seconds (the release runs on past it).
    float length = 0.2f;
    /// Vowel at the start.
    Vowel from = Vowel::A;
    /// Vowel at the end.
    Vowel to = Vowel::A;
    /// Pitch at the start, in semitones from the profile pitch.
    float pitchFrom = 0.0f;
    /// Pitch at the end, in semitones from the profile pitch.
    float pitchTo = 0.0f;
    /// Shape of the pitch move: 0 straight, positive fast-then-slow, negative slow-then-fast.
    float pitchCurve = 0.0f;
    /// Loudness (linear).
    float loud = 1.0f;
    /// Extra breath (0 voiced .. 1 whispered).
    float breath = 0.0f;
    /// Rise time in seconds.
    float attack = 0.03f;
    /// Fall time in seconds after the length.
    float release = 0.06f;
    /// Scale of the profile's vibrato.
    float vibrato = 1.0f;
    /// Seconds of breathy "h" before the voice sets in.
    float hOnset = 0.0f;
    /// Pony trill: fast pitch wobble rate in Hz (0 for none).
    float trillHz = 0.0f;
    /// Pony trill depth in semitones, reached at the end of the syllable.
    float trillSemis = 0.0f;
};

/// Formant voice: a band-limited glottal pulse with breath noise through four moving resonances.
class FormantVoice {
  public:
    /// A voice with a profile at a sample rate.
    FormantVoice(const VoiceProfile& profile, int sampleRate) : profile_(profile), sampleRate_(sampleRate) {}

    /// Renders the syllables (they may overlap) into one buffer.
    Buffer render(const std::vector<Syllable>& syllables, Rng& rng) const;
    /// Renders one syllable on its own.
    Buffer renderSyllable(const Syllable& s, Rng& rng) const;

  private:
    VoiceProfile profile_;
    int sampleRate_;
};

} // namespace synth
