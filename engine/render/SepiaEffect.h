#pragma once
#include "engine/render/ImageEffect.h"

namespace eng {

/// Gives the camera's picture a warm brown, old-photograph tone.
class SepiaEffect : public ImageEffect {
    ENG_COMPONENT(SepiaEffect)
  public:
    float amount = 1.0f; ///< 0 keeps the colours, 1 is full sepia

    /// The sepia pass.
    ImageEffectSettings settings() const override {
        ImageEffectSettings s;
        s.kind = ImageEffectKind::Sepia;
        s.amount = amount;
        return s;
    }
};

} // namespace eng
