#pragma once
#include "engine/core/Math.h"

namespace eng {
class Object;
}

// The slide of the parent area's small pages: in from the right edge of the screen to the resting
// place, and out to the right again.
namespace parent_ui {

/// Seconds a page takes to slide.
inline constexpr float kPageSlideDuration = 0.5f;

/// The width of the view that shows the page, in world units: the camera of the page's screen, else the
/// main camera, else the screen width in pixels.
float pageSlideDistance(const eng::Object& page);
/// Deactivates the page and returns its position, the resting place.
eng::Vec3 setUpPage(eng::Object& page);
/// Activates the page one screen width right of its resting place and slides it there.
void slideInPage(eng::Object& page, eng::Vec3 rest);
/// Slides the page one screen width to the right, then deactivates it.
void slideOutPage(eng::Object& page, eng::Vec3 rest);

} // namespace parent_ui
