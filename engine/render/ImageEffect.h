#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace eng {

/// The post-processing passes the renderer knows.
enum class ImageEffectKind { Grayscale, Glow, Sepia };

/// Everything a backend needs to run one post pass.
struct ImageEffectSettings {
    ImageEffectKind kind = ImageEffectKind::Grayscale; ///< which pass
    float amount = 1.0f;                               ///< blend between the original (0) and the full effect (1)
    float intensity = 1.0f;                            ///< glow: strength of the added halo
    float threshold = 0.5f;                            ///< glow: brightness above which pixels glow
    float blurSpread = 1.0f;                           ///< glow: blur step in quarter-resolution pixels
    int blurIterations = 2;                            ///< glow: number of blur rounds
    Color tint = Color::white();                       ///< glow: colour of the halo
};

/// Base of the image effects: a component on a camera's object whose pass runs on the camera's picture
/// after the camera has drawn. Enabled effects run in component order; disabling one switches it off.
class ImageEffect : public Component {
  public:
    /// The pass to run.
    virtual ImageEffectSettings settings() const = 0;
};

} // namespace eng
