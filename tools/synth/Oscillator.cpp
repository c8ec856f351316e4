/*
 * Produces oscillator samples and converts pitches to frequencies. Both tick methods read the
 * waveform at the current phase and then advance it, so the first sample belongs to the starting
 * phase. They share phase_, so calls to one move the other along too.
 */
#include "tools/synth/Oscillator.h"

#include <array>
#include <cmath>

namespace synth {

namespace {

constexpr int kTableSize = 4096;

// The extra entry closes the cycle, so interpolation in the last cell, 4095, can read its right
// neighbour without wrapping.
const std::array<float, kTableSize + 1>& sineTable() {
    static const std::array<float, kTableSize + 1> table = [] {
        std::array<float, kTableSize + 1> t{};
        for (int i = 0; i <= kTableSize; ++i) {
            t[static_cast<std::size_t>(i)] = static_cast<float>(std::sin(2.0 * M_PI * i / kTableSize));
        }
        return t;
    }();
    return table;
}

// Residual that removes the step discontinuity of a naive saw or square (polyBLEP).
float polyBlep(float t, float dt) {
    // dt is the phase step per sample, so only samples within one step of a jump change. A saw at
    // t = 0 gives -1 - (-1) = 0, the middle of its jump.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

} // namespace

float sineCycles(float phase) {
    phase -= std::floor(phase);
    const float x = phase * kTableSize;
    const int i = static_cast<int>(x);
    const float f = x - static_cast<float>(i);
    const auto& t = sineTable();
    return t[static_cast<std::size_t>(i)] + (t[static_cast<std::size_t>(i) + 1] - t[static_cast<std::size_t>(i)]) * f;
}

float midiToHz(float note) { return 440.0f * std::exp2((note - 69.0f) / 12.0f); }

float semitones(float steps) { return std::exp2(steps / 12.0f); }

float Oscillator::tick(Wave wave, float freq) {
    const float dt = std::fabs(freq) * invRate_;
    const float t = phase_;
    float out = 0.0f;
    switch (wave) {
    case Wave::Sine:
        out = sineCycles(t);
        break;
    case Wave::Triangle:
        out = t < 0.5f ? 4.0f * t - 1.0f : 3.0f - 4.0f * t;
        break;
    case Wave::Saw:
        out = 2.0f * t - 1.0f - polyBlep(t, dt);
        break;
    case Wave::Square:
    case Wave::Pulse25: {
        const float width = wave == Wave::Square ? 0.5f : 0.25f;
        out = t < width ? 1.0f : -1.0f;
        out += polyBlep(t, dt);
        // Shifting by the width puts the falling edge at phase 0, where polyBlep expects it: for
        // Pulse25, t = 0.1 becomes 0.85.
        float t2 = t - width;
        if (t2 < 0.0f) {
            t2 += 1.0f;
        }
        out -= polyBlep(t2, dt);
        break;
    }
    }
    phase_ += dt;
    if (phase_ >= 1.0f) {
        phase_ -= std::floor(phase_);
    }
    return out;
}

float Oscillator::tickSine(float freq, float phaseOffset) {
    const float out = sineCycles(phase_ + phaseOffset);
    phase_ += freq * invRate_;
    // Unlike in tick, the frequency keeps its sign here, so deep FM can run the phase backwards
    // and both ends need wrapping.
    if (phase_ >= 1.0f || phase_ < 0.0f) {
        phase_ -= std::floor(phase_);
    }
    return out;
}

} // namespace synth
