#pragma once
#include <string_view>

#include "engine/core/Math.h"

// The credits parade: a strip along the bottom of the credits screen (the five ponies' floats with
// balloons, flowers and little flags between them) that the child drags sideways; MenuCamera moves it
// between its limits for the screen's shape and lets it glide on after a release.
namespace ms::content {

namespace parade {

inline constexpr std::string_view Scroller = "ParadeScroller";  // carries MenuCamera
inline constexpr std::string_view Strip = "ParadeStrip";        // the strip it moves
inline constexpr std::string_view FloatPrefix = "ParadeFloat_"; // + pony word

// The strip's band on screen (world y) and the strip-local x its pictures cover: wide enough that the
// view is filled at both limits of every screen shape (the view is at most 2 x 11 x 20/9 units wide).
inline constexpr float kBandBottom = -5.5f;
inline constexpr float kBandTop = -2.4f;
inline constexpr float kContentLeft = -48.0f;
inline constexpr float kContentRight = 16.0f;
// In front of the pages and the skip collider, so a press on the strip stops at its drag area.
inline constexpr float kStripZ = -2.0f;

} // namespace parade

/// Adds the parade strip and its scroller to the active (credits) scene.
void buildCreditsParade();

} // namespace ms::content
