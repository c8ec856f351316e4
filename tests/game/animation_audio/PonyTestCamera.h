#pragma once
// The main camera of the pony tests, shared by the animation and voice test files.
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
