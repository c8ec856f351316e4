#pragma once
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace eng {

/// How a curve moves from one key to the next.
enum class Interpolation {
    Constant, ///< holds the key's value until the next key (steps, flags)
    Linear,   ///< straight line to the next key
    Smooth,   ///< cubic Hermite through the keys with automatic tangents
};

/// One key of a curve.
struct Keyframe {
    float time = 0;                                      ///< seconds from the clip start
    float value = 0;                                     ///< value at that time
    Interpolation interpolation = Interpolation::Linear; ///< shape of the segment that starts at this key
};

/// A float over time, given by keys sorted by time. Before the first key it holds the first value,
/// after the last key the last value.
///
/// Smooth segments use "clamped auto" tangents: the slope through a key follows its neighbours, and is flat
/// at the ends and at keys that are a local minimum or maximum, so the curve never overshoots its keys.
class AnimationCurve {
  public:
    /// A curve without keys.
    AnimationCurve() = default;
    /// A curve from keys (sorted on construction).
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// A curve that is the same value at all times.
    static AnimationCurve constant(float value);
    /// A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve linear(float t0, float v0, float t1, float v1);
    /// Keys as (time, value) pairs, all with one interpolation.
    static AnimationCurve fromPairs(std::initializer_list<std::pair<float, float>> keys,
                                    Interpolation interpolation = Interpolation::Linear);

    /// Adds a key, keeping the keys sorted (a key at an existing time replaces it).
    AnimationCurve& addKey(float time, float value, Interpolation interpolation = Interpolation::Linear);
    /// The keys in time order.
    const std::vector<Keyframe>& keys() const { return keys_; }
    /// True when the curve has no keys.
    bool empty() const { return keys_.empty(); }
    /// Time of the last key (0 when empty).
    float duration() const { return keys_.empty() ? 0.0f : keys_.back().time; }

    /// The value at a time (0 when the curve has no keys).
    float evaluate(float time) const;

  private:
    float autoTangent(std::size_t i) const;
    void sortKeys();
    std::vector<Keyframe> keys_;
};

} // namespace eng
