#pragma once
#include <string_view>

namespace eng {

/// The easing curves of the tween library; each maps progress 0..1 to an eased factor (0 -> 0, 1 -> 1).
// clang-format off
enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    Spring,
    Count ///< number of curves (not a curve)
};
// clang-format on

/// The eased factor of a curve at progress t (t is clamped to 0..1; back, elastic and spring overshoot).
float easeValue(Ease curve, float t);
/// The curve's name for logs ("OutQuart").
std::string_view easeName(Ease curve);

} // namespace eng
