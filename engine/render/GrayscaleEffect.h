#pragma once
#include "engine/render/ImageEffect.h"

namespace eng {

/// Turns the camera's picture grey by luminance.
class GrayscaleEffect : public ImageEffect {
    ENG_COMPONENT(GrayscaleEffect)
  public:
    float amount = 1.0f; ///< 0 keeps the colours, 1 is fully grey

    /// The grayscale pass.
    ImageEffectSettings settings() const override {
        ImageEffectSettings s;
        s.kind = ImageEffectKind::Grayscale;
        s.amount = amount;
        return s;
    }
};

} // namespace eng
