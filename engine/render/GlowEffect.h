#pragma once
#include "engine/render/ImageEffect.h"

namespace eng {

/// Adds a soft halo around the bright parts of the camera's picture.
class GlowEffect : public ImageEffect {
    ENG_COMPONENT(GlowEffect)
  public:
    float intensity = 1.2f;      ///< strength of the halo
    float threshold = 0.45f;     ///< brightness above which pixels glow
    float blurSpread = 1.0f;     ///< blur step in quarter-resolution pixels
    int blurIterations = 2;      ///< blur rounds
    Color tint = Color::white(); ///< halo colour

    /// The glow pass.
    ImageEffectSettings settings() const override {
        ImageEffectSettings s;
        s.kind = ImageEffectKind::Glow;
        s.intensity = intensity;
        s.threshold = threshold;
        s.blurSpread = blurSpread;
        s.blurIterations = blurIterations;
        s.tint = tint;
        return s;
    }
};

} // namespace eng
