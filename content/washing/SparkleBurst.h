#pragma once

namespace eng {
class Object;
}

namespace ms::content {

/// Fills the sparkle template: twinkling stars spread over the pony's body that grow, turn and fade
/// twice in three seconds. A copy places itself in front of the pony of the running scene.
void buildSparkleBurst(eng::Object& root, float starSize);

} // namespace ms::content
