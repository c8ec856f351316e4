/*
 * Holds keys sorted by time and interpolates between them. The constructor and addKey keep the
 * order, on which the binary search in evaluate depends. The key at the left end of a segment
 * picks its shape, and smooth segments work out their slopes on each evaluation, so no tangents
 * are stored.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>

namespace eng {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) { sortKeys(); }

AnimationCurve AnimationCurve::constant(float value) { return AnimationCurve({Keyframe{0.0f, value}}); }

AnimationCurve AnimationCurve::linear(float t0, float v0, float t1, float v1) {
    return AnimationCurve({Keyframe{t0, v0}, Keyframe{t1, v1}});
}

AnimationCurve AnimationCurve::fromPairs(std::initializer_list<std::pair<float, float>> keys,
                                         Interpolation interpolation) {
    std::vector<Keyframe> k;
    k.reserve(keys.size());
    for (auto [t, v] : keys)
        k.push_back({t, v, interpolation});
    return AnimationCurve(std::move(k));
}

AnimationCurve& AnimationCurve::addKey(float time, float value, Interpolation interpolation) {
    // lower_bound finds the first key not before time, which is either the key to replace or the
    // place to insert.
    auto it = std::lower_bound(keys_.begin(), keys_.end(), time, [](const Keyframe& k, float t) { return k.time < t; });
    if (it != keys_.end() && it->time == time)
        *it = {time, value, interpolation};
    else
        keys_.insert(it, {time, value, interpolation});
    return *this;
}

void AnimationCurve::sortKeys() {
    // Stable, so keys with equal times keep their given order and form a jump: with (1, 5) and (1,
    // 9) between other keys, time 1 gives 9.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::autoTangent(std::size_t i) const {
    // End keys and local extrema get a flat tangent; that keeps the curve inside the range of its keys.
    if (i == 0 || i + 1 >= keys_.size())
        return 0.0f;
    const Keyframe& a = keys_[i - 1];
    const Keyframe& k = keys_[i];
    const Keyframe& b = keys_[i + 1];
    if ((k.value - a.value) * (b.value - k.value) <= 0.0f)
        return 0.0f;
    // The slope runs from neighbour to neighbour: keys (0, 0), (1, 1) and (2, 4) give 4 / 2 = 2 at
    // the middle one.
    float span = b.time - a.time;
    return span > 0.0f ? (b.value - a.value) / span : 0.0f;
}

float AnimationCurve::evaluate(float time) const {
    if (keys_.empty())
        return 0.0f;
    if (time <= keys_.front().time)
        return keys_.front().value;
    if (time >= keys_.back().time)
        return keys_.back().value;
    // The first key strictly after time; the segment starts at the key before it.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    std::size_t i1 = static_cast<std::size_t>(it - keys_.begin());
    std::size_t i0 = i1 - 1;
    const Keyframe& k0 = keys_[i0];
    const Keyframe& k1 = keys_[i1];
    float span = k1.time - k0.time;
    if (span <= 0.0f)
        return k1.value;
    float u = (time - k0.time) / span;
    switch (k0.interpolation) {
    case Interpolation::Constant:
        return k0.value;
    case Interpolation::Linear:
        return k0.value + (k1.value - k0.value) * u;
    case Interpolation::Smooth: {
        // Slopes are per second while u runs from 0 to 1, so they are scaled by the span. With
        // flat tangents, u = 0.5 gives the mean of both values.
        float m0 = autoTangent(i0) * span;
        float m1 = autoTangent(i1) * span;
        float u2 = u * u;
        float u3 = u2 * u;
        float h00 = 2 * u3 - 3 * u2 + 1;
        float h10 = u3 - 2 * u2 + u;
        float h01 = -2 * u3 + 3 * u2;
        float h11 = u3 - u2;
        return h00 * k0.value + h10 * m0 + h01 * k1.value + h11 * m1;
    }
    }
    return k0.value;
}

} // namespace eng
