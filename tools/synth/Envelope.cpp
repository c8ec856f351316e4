/*
 * Builds breakpoint lists for three common shapes and reads them back by interpolation. The
 * factories turn durations into absolute times, and the lookup walks these in order, so it relies
 * on ascending times and at least one point.
 */
#include "tools/synth/Envelope.h"

#include <algorithm>
#include <cmath>

namespace synth {

Envelope Envelope::perc(float attack, float decay, float curve) {
    return Envelope{{0.0f, 0.0f}, {attack, 1.0f, 1.5f}, {attack + decay, 0.0f, curve}};
}

Envelope Envelope::ahr(float attack, float hold, float release) {
    return Envelope{{0.0f, 0.0f}, {attack, 1.0f}, {attack + hold, 1.0f}, {attack + hold + release, 0.0f, 2.0f}};
}

Envelope Envelope::adsr(float attack, float decay, float sustain, float release, float gate) {
    // A short gate squeezes the stages: attack 0.1, decay 0.3 and gate 0.25 give a = 0.1 and d =
    // 0.15, so release starts at 0.25.
    const float a = std::min(attack, gate);
    const float d = std::max(0.0f, std::min(decay, gate - a));
    return Envelope{{0.0f, 0.0f},
                    {a, 1.0f, 1.0f},
                    {a + d, sustain, 3.0f},
                    {std::max(gate, a + d), sustain},
                    {std::max(gate, a + d) + release, 0.0f, 3.0f}};
}

float Envelope::at(float t) const {
    if (t <= points_.front().time) {
        return points_.front().value;
    }
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const Point& b = points_[i];
        if (t <= b.time) {
            const Point& a = points_[i - 1];
            const float span = b.time - a.time;
            float f = span > 0.0f ? (t - a.time) / span : 1.0f;
            if (b.curve > 0.0f) {
                // Dividing by the value at f = 1 makes the curve end exactly on b.value.
                f = (1.0f - std::exp(-b.curve * f)) / (1.0f - std::exp(-b.curve));
            } else if (b.curve < 0.0f) {
                const float c = -b.curve;
                f = (std::exp(c * f) - 1.0f) / (std::exp(c) - 1.0f);
            }
            return a.value + (b.value - a.value) * f;
        }
    }
    return points_.back().value;
}

// An exponent of -3 at t = t60 is a gain of 0.001, or -60 dB; the floor prevents division by zero.
float decayT60(float t, float t60) { return std::pow(10.0f, -3.0f * t / std::max(t60, 1e-4f)); }

} // namespace synth
