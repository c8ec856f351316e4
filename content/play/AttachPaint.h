#pragma once

// Hook of the leg tapes and the painting, called by the play scene builder like the ones in
// PlayHooks.h: after the scene's objects are laid out, inside the scene's build.
namespace ms::content {

/// Pixels per world unit of the leg paint textures.
inline constexpr float kLegPaintDensity = 32.0f;

/// The leg-tape slots with their loose-tape templates, the leg-tape icon's drag, and on every tape a
/// paint surface that the leg tape paints stripes on and the sponge rubs away. The model tags its tapes
/// "legtape_tag"; the tag moves to each tape's collider, which holds the slot.
void attachPlayPaint(int ponyscene);

} // namespace ms::content
