#pragma once

namespace synth {

/// Wave shapes an oscillator can produce.
enum class Wave { Sine, Triangle, Saw, Square, Pulse25 };

/// Phase-accumulating oscillator with band-limited (polyBLEP) saw and square waves.
class Oscillator {
  public:
    /// An oscillator at phase 0 for the given sample rate.
    explicit Oscillator(int sampleRate, float phase = 0.0f)
        : invRate_(1.0f / static_cast<float>(sampleRate)), phase_(phase) {}

    /// Next sample of the wave at the given frequency in Hz.
    float tick(Wave wave, float freq);
    /// Next sine sample with a phase offset in cycles (for FM).
    float tickSine(float freq, float phaseOffset = 0.0f);
    /// Current phase in cycles, in [0, 1).
    float phase() const { return phase_; }
    /// Sets the phase in cycles.
    void setPhase(float phase) { phase_ = phase; }

  private:
    float invRate_;
    float phase_;
};

/// Sine of a phase given in cycles, from a table (fast enough for additive synthesis).
float sineCycles(float phase);

/// Frequency in Hz of a MIDI note number (69 = A4 = 440 Hz).
float midiToHz(float note);

/// Frequency ratio of a number of semitones.
float semitones(float steps);

} // namespace synth
