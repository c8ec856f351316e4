#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace ms::content {

/// Scene data on a mane, forelock or tail anchor of a pony model: the direction (x, y, in the
/// anchor's parent space) in which the strands rooted there hang. The hair set-up reads it.
class HairAnchor : public eng::Component {
    ENG_COMPONENT(HairAnchor)
  public:
    HairAnchor() = default;
    /// An anchor whose strands hang along dir.
    explicit HairAnchor(eng::Vec2 dir) : direction(dir) {}

    /// Direction the strands hang (not normalised).
    eng::Vec2 direction{0, -1};
};

} // namespace ms::content
