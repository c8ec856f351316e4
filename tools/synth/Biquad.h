#pragma once

namespace synth {

/// Second-order filter (transposed direct form II) with the usual cookbook designs.
class Biquad {
  public:
    /// A pass-through filter for the given sample rate.
    explicit Biquad(int sampleRate) : rate_(static_cast<float>(sampleRate)) {}

    /// Low-pass with cutoff and resonance q.
    Biquad& lowpass(float freq, float q = 0.7071f);
    /// High-pass with cutoff and resonance q.
    Biquad& highpass(float freq, float q = 0.7071f);
    /// Band-pass with a peak gain of 1 at the centre frequency.
    Biquad& bandpass(float freq, float q);
    /// Peaking equaliser band.
    Biquad& peak(float freq, float q, float gainDb);
    /// Next output sample.
    float process(float x) {
        const float y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return y;
    }
    /// Clears the filter memory.
    void reset() { z1_ = z2_ = 0.0f; }

  private:
    void set(float b0, float b1, float b2, float a0, float a1, float a2);
    float clampFreq(float f) const;

    float rate_;
    float b0_ = 1.0f, b1_ = 0.0f, b2_ = 0.0f, a1_ = 0.0f, a2_ = 0.0f;
    float z1_ = 0.0f, z2_ = 0.0f;
};

/// Two-pole resonator that rings at a frequency for a decay time (to -60 dB); used for modal sounds.
class Resonator {
  public:
    /// A resonator at freq Hz whose ring falls by 60 dB in t60 seconds.
    Resonator(int sampleRate, float freq, float t60);
    /// Next output sample for an input sample.
    float process(float x) {
        const float y = gain_ * x + a1_ * y1_ - a2_ * y2_;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

  private:
    float gain_, a1_, a2_;
    float y1_ = 0.0f, y2_ = 0.0f;
};

/// Klatt-style formant resonator with unity gain at DC whose frequency and bandwidth may move each sample.
class FormantResonator {
  public:
    /// A resonator for the given sample rate.
    explicit FormantResonator(int sampleRate) : invRate_(1.0f / static_cast<float>(sampleRate)) {}
    /// Sets centre frequency and bandwidth in Hz.
    void set(float freq, float bandwidth);
    /// Next output sample.
    float process(float x) {
        const float y = a_ * x + b_ * y1_ + c_ * y2_;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

  private:
    float invRate_;
    float a_ = 1.0f, b_ = 0.0f, c_ = 0.0f;
    float y1_ = 0.0f, y2_ = 0.0f;
};

} // namespace synth
