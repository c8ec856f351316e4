#pragma once
#include "engine/scene/Component.h"

// On each swatch of the colour strip: a swatch that scrolls past one end comes back at the other,
// one strip period away, so the strip never runs out.
class Select_Color_Loop : public eng::Component {
    ENG_COMPONENT(Select_Color_Loop)
  public:
    void update() override;

    /// Above this world y a swatch goes down by one period.
    static constexpr float kTop = 37.0f;
    /// Below this world y a swatch goes up by one period.
    static constexpr float kBottom = -20.0f;
    /// The strip's period: its swatch count times their spacing.
    static constexpr float kPeriod = 54.4f;
};
