#pragma once
#include "engine/core/Math.h"

namespace eng {

/// Something whose colour can be read and written (a renderer's material "_Color", a UI element);
/// colour and fade tweens work through it.
class Tintable {
  public:
    virtual ~Tintable() = default;
    /// The current colour.
    virtual Color tint() const = 0;
    /// Sets the colour.
    virtual void setTint(Color c) = 0;
};

/// Something with an alpha of its own (a UI canvas group); fade tweens work through it.
class AlphaGroup {
  public:
    virtual ~AlphaGroup() = default;
    /// The group alpha, 0..1.
    virtual float groupAlpha() const = 0;
    /// Sets the group alpha.
    virtual void setGroupAlpha(float a) = 0;
};

} // namespace eng
