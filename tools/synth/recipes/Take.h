#pragma once

#include <vector>

#include "tools/synth/Buffer.h"
#include "tools/synth/FormantVoice.h"
#include "tools/synth/Rng.h"

namespace synth {

/// One voice recording being put together: syllables and little noises placed along a time cursor.
class Take {
  public:
    /// A take for a pony's voice at a sample rate.
    Take(const VoiceProfile& profile, Rng& rng, int sampleRate)
        : profile_(profile), voice_(profile, sampleRate), rng_(rng), out_(sampleRate, 0) {}

    /// Sings a syllable at the cursor (plus its own start offset); the cursor stays.
    Take& say(Syllable s);
    /// Places a sound at the cursor with a gain; the cursor stays.
    Take& sound(const Buffer& b, float gain = 1.0f);
    /// Moves the cursor on.
    Take& wait(float seconds) {
        cursor_ += seconds;
        return *this;
    }
    /// Cursor position in seconds.
    float cursor() const { return cursor_; }
    /// The voice's profile.
    const VoiceProfile& profile() const { return profile_; }
    /// The take's random source.
    Rng& rng() { return rng_; }
    /// Sample rate.
    int sampleRate() const { return out_.sampleRate(); }
    /// The finished take.
    Buffer finish() { return std::move(out_); }

  private:
    VoiceProfile profile_;
    FormantVoice voice_;
    Rng& rng_;
    Buffer out_;
    float cursor_ = 0.0f;
};

} // namespace synth
