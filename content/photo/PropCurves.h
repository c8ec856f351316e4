#pragma once
#include <cmath>
#include <initializer_list>
#include <utility>

#include "engine/anim/AnimationCurve.h"

// Small builders for the booth props' keyframed curves.
namespace ms::content::propcurves {

inline constexpr float kTwoPi = 6.2831853f;

/// A curve sampled from fn at `steps` + 1 even times over [0, length] (linear between samples).
template <class Fn> eng::AnimationCurve sampled(float length, int steps, Fn fn) {
    eng::AnimationCurve c;
    for (int i = 0; i <= steps; ++i) {
        const float t = length * static_cast<float>(i) / static_cast<float>(steps);
        c.addKey(t, fn(t));
    }
    return c;
}

/// Smooth keys through (time, value) pairs.
inline eng::AnimationCurve smooth(std::initializer_list<std::pair<float, float>> keys) {
    return eng::AnimationCurve::fromPairs(keys, eng::Interpolation::Smooth);
}

/// Wings beating: a width factor between `low` and 1, `beats` times per second.
inline float flap(float t, float beats, float low) {
    return low + (1.0f - low) * 0.5f * (1.0f + std::cos(kTwoPi * beats * t));
}

} // namespace ms::content::propcurves
