#pragma once
#include <string_view>

namespace eng {

/// Implemented by components whose float properties animation clips may drive by name
/// (for example a light's intensity or a material's fade). Unknown names are ignored.
class AnimatedFloatTarget {
  public:
    /// Virtual for safe deletion through the interface.
    virtual ~AnimatedFloatTarget() = default;
    /// Sets a named property; returns false when the component has no property of that name.
    virtual bool setAnimatedFloat(std::string_view property, float value) = 0;
};

} // namespace eng
