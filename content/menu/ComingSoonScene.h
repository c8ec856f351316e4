#pragma once

namespace eng {
class World;
}

namespace ms::content {

/// Registers the board that stands in for the gallery ("Gallery") while it is not built: it shows its button's
/// picture on a board that says it is coming soon, with a back button to the menu. A scene already
/// registered under that name is left as it is.
void registerComingSoonScenes(eng::World& world);

} // namespace ms::content
