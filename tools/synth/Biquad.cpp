/*
 * Turns frequencies, widths and decay times into coefficients for second-order recursive filters,
 * whose per-sample loops sit in the header. The Biquad designs derive w and alpha from a clamped
 * frequency, pass six raw terms to set() and return the filter for chaining. They replace
 * coefficients but keep the filter memory, so a redesign between samples carries on from the old
 * state.
 */
#include "tools/synth/Biquad.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {
constexpr float kPi = 3.14159265358979f;
}

// The upper limit is 9922.5 Hz at a rate of 22050, below the Nyquist frequency, where sin(w) and
// so alpha would fall to zero.
float Biquad::clampFreq(float f) const { return std::clamp(f, 10.0f, rate_ * 0.45f); }

void Biquad::set(float b0, float b1, float b2, float a0, float a1, float a2) {
    // process() has no a0 term, so everything is scaled to make it 1.
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = a1 / a0;
    a2_ = a2 / a0;
}

Biquad& Biquad::lowpass(float freq, float q) {
    const float w = 2.0f * kPi * clampFreq(freq) / rate_;
    const float cw = std::cos(w), alpha = std::sin(w) / (2.0f * q);
    set((1.0f - cw) * 0.5f, 1.0f - cw, (1.0f - cw) * 0.5f, 1.0f + alpha, -2.0f * cw, 1.0f - alpha);
    return *this;
}

Biquad& Biquad::highpass(float freq, float q) {
    const float w = 2.0f * kPi * clampFreq(freq) / rate_;
    const float cw = std::cos(w), alpha = std::sin(w) / (2.0f * q);
    set((1.0f + cw) * 0.5f, -(1.0f + cw), (1.0f + cw) * 0.5f, 1.0f + alpha, -2.0f * cw, 1.0f - alpha);
    return *this;
}

Biquad& Biquad::bandpass(float freq, float q) {
    const float w = 2.0f * kPi * clampFreq(freq) / rate_;
    const float cw = std::cos(w), alpha = std::sin(w) / (2.0f * q);
    set(alpha, 0.0f, -alpha, 1.0f + alpha, -2.0f * cw, 1.0f - alpha);
    return *this;
}

Biquad& Biquad::peak(float freq, float q, float gainDb) {
    // The centre gain is a * a: +6 dB gives a = 1.41 and a gain of about 2.
    const float a = std::pow(10.0f, gainDb / 40.0f);
    const float w = 2.0f * kPi * clampFreq(freq) / rate_;
    const float cw = std::cos(w), alpha = std::sin(w) / (2.0f * q);
    set(1.0f + alpha * a, -2.0f * cw, 1.0f - alpha * a, 1.0f + alpha / a, -2.0f * cw, 1.0f - alpha / a);
    return *this;
}

Resonator::Resonator(int sampleRate, float freq, float t60) {
    const float rate = static_cast<float>(sampleRate);
    freq = std::min(freq, rate * 0.48f);
    // Chosen so that r^(t60 * rate) is 10^-3, which is -60 dB.
    const float r = std::pow(10.0f, -3.0f / (std::max(t60, 1e-3f) * rate));
    const float w = 2.0f * kPi * freq / rate;
    a1_ = 2.0f * r * std::cos(w);
    a2_ = r * r;
    // The impulse response is r^n sin((n+1)w) / sin(w) times the gain, so sin(w) makes
    // an impulse ring at amplitude 1 whatever the frequency.
    gain_ = std::sin(w);
}

void FormantResonator::set(float freq, float bandwidth) {
    const float r = std::exp(-kPi * bandwidth * invRate_);
    c_ = -r * r;
    b_ = 2.0f * r * std::cos(2.0f * kPi * freq * invRate_);
    // Makes the DC gain a / (1 - b - c) exactly 1.
    a_ = 1.0f - b_ - c_;
}

} // namespace synth
