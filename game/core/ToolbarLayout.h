#pragma once

// Toolbar numbers the game components read, in world units; the play scenes' layout
// (content/play/PlayLayout.h) is built on them.
namespace toolbarlayout {

/// Pointer world y below this lies on the toolbar.
inline constexpr float kToolbarTop = 2.5f;
/// Page-root x of the photo-booth page (group 6); group g's page root x is g / 6 of it.
inline constexpr float kPhotoPageX = 151.2632f;
/// The white page dot's local x is page root x x kDotSlope + kDotOffset.
inline constexpr float kDotSlope = 0.373313f;
inline constexpr float kDotOffset = -12.35121f;
/// The paging component's scale of the white dot.
inline constexpr float kDotScale = 1.3f;

} // namespace toolbarlayout
