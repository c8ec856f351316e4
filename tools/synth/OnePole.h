#pragma once

#include <cmath>

namespace synth {

/// One-pole low-pass filter; its high-pass output is the input minus the low-pass.
class OnePole {
  public:
    /// A filter with the given cutoff in Hz.
    OnePole(int sampleRate, float cutoff) : rate_(static_cast<float>(sampleRate)) { setCutoff(cutoff); }

    /// Moves the cutoff frequency.
    void setCutoff(float cutoff) { coeff_ = 1.0f - std::exp(-2.0f * static_cast<float>(M_PI) * cutoff / rate_); }
    /// Next low-pass sample.
    float lowpass(float x) {
        state_ += coeff_ * (x - state_);
        return state_;
    }
    /// Next high-pass sample.
    float highpass(float x) { return x - lowpass(x); }
    /// Current filter state.
    float state() const { return state_; }

  private:
    float rate_;
    float coeff_ = 1.0f;
    float state_ = 0.0f;
};

} // namespace synth
