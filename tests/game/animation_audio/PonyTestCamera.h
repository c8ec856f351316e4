#pragma once
// The main camera of the pony tests, kept out of the test files: the render headers and the
// animation headers cannot share a translation unit yet (both declare eng::WrapMode).
#include "engine/core/Math.h"

namespace eng {
class World;
}

namespace ponytest {

/// Adds an orthographic main camera over the play area (world y 0 .. 19) on a 1600 x 900 screen.
void addMainCamera(eng::World& world);
/// The screen pixel under a world point, through that camera.
eng::Vec2 toScreen(eng::Vec2 world);

} // namespace ponytest
