#include "engine/tween/Ease.h"

#include <array>
#include <cmath>

#include "engine/core/Math.h"

namespace eng {
namespace {

using EaseFn = float (*)(float);

// Builds the "out" and "in-out" shapes from an "in" shape, so each family is written once.
template <EaseFn In> float outOf(float t) { return 1.0f - In(1.0f - t); }
template <EaseFn In> float inOutOf(float t) {
    return t < 0.5f ? In(2.0f * t) * 0.5f : 1.0f - In(2.0f - 2.0f * t) * 0.5f;
}

float linear(float t) { return t; }
float inQuad(float t) { return t * t; }
float inCubic(float t) { return t * t * t; }
float inQuart(float t) { return t * t * t * t; }
float inQuint(float t) { return t * t * t * t * t; }
float inSine(float t) { return 1.0f - std::cos(t * kPi * 0.5f); }
float inExpo(float t) { return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f); }
float inCirc(float t) { return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t)); }

// The usual back overshoot constant: about 10% past the end for the out curve.
constexpr float kBack = 1.70158f;
float inBack(float t) { return (kBack + 1.0f) * t * t * t - kBack * t * t; }
// The in-out back curve uses a larger constant so each half overshoots by the same amount.
float inOutBack(float t) {
    constexpr float c = kBack * 1.525f;
    if (t < 0.5f)
        return (2.0f * t) * (2.0f * t) * ((c + 1.0f) * 2.0f * t - c) * 0.5f;
    float u = 2.0f * t - 2.0f;
    return (u * u * ((c + 1.0f) * u + c) + 2.0f) * 0.5f;
}

// Elastic: a sine at a period of 0.3 of the duration under an exponential envelope.
float outElastic(float t) {
    if (t <= 0.0f)
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    constexpr float c = 2.0f * kPi / 3.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * c) + 1.0f;
}
float inElastic(float t) { return 1.0f - outElastic(1.0f - t); }
float inOutElastic(float t) {
    if (t <= 0.0f)
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    constexpr float c = 2.0f * kPi / 4.5f;
    if (t < 0.5f)
        return -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * c)) * 0.5f;
    return std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * c) * 0.5f + 1.0f;
}

// Bounce: four parabolic arcs of decreasing height that touch 1 at 1/2.75, 2/2.75, 2.5/2.75 and 1.
float outBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d)
        return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
float inBounce(float t) { return 1.0f - outBounce(1.0f - t); }

// Spring: a sine whose frequency rises over time under a decaying envelope; it overshoots and settles on 1.
float spring(float t) {
    float s = std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1.0f - t, 2.2f) + t;
    return s * (1.0f + 1.2f * (1.0f - t));
}

struct Curve {
    EaseFn fn;
    std::string_view name;
};

// One table for every curve, indexed by the enum.
// clang-format off
constexpr std::array<Curve, static_cast<std::size_t>(Ease::Count)> kCurves{{
    {linear, "Linear"},
    {inQuad, "InQuad"}, {outOf<inQuad>, "OutQuad"}, {inOutOf<inQuad>, "InOutQuad"},
    {inCubic, "InCubic"}, {outOf<inCubic>, "OutCubic"}, {inOutOf<inCubic>, "InOutCubic"},
    {inQuart, "InQuart"}, {outOf<inQuart>, "OutQuart"}, {inOutOf<inQuart>, "InOutQuart"},
    {inQuint, "InQuint"}, {outOf<inQuint>, "OutQuint"}, {inOutOf<inQuint>, "InOutQuint"},
    {inSine, "InSine"}, {outOf<inSine>, "OutSine"}, {inOutOf<inSine>, "InOutSine"},
    {inExpo, "InExpo"}, {outOf<inExpo>, "OutExpo"}, {inOutOf<inExpo>, "InOutExpo"},
    {inCirc, "InCirc"}, {outOf<inCirc>, "OutCirc"}, {inOutOf<inCirc>, "InOutCirc"},
    {inBack, "InBack"}, {outOf<inBack>, "OutBack"}, {inOutBack, "InOutBack"},
    {inElastic, "InElastic"}, {outElastic, "OutElastic"}, {inOutElastic, "InOutElastic"},
    {inBounce, "InBounce"}, {outBounce, "OutBounce"}, {inOutOf<inBounce>, "InOutBounce"},
    {spring, "Spring"},
}};
// clang-format on

const Curve& curveOf(Ease e) {
    auto i = static_cast<std::size_t>(e);
    return i < kCurves.size() ? kCurves[i] : kCurves[0];
}

} // namespace

float easeValue(Ease curve, float t) {
    t = clamp01(t);
    // The ends are exact for every curve, so a finished tween lands precisely on its end value.
    if (t <= 0.0f)
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    return curveOf(curve).fn(t);
}

std::string_view easeName(Ease curve) { return curveOf(curve).name; }

} // namespace eng
