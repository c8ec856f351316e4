#pragma once

namespace eng {
class World;
}

namespace ms::content {

/// Registers the boards that stand in for the gallery ("Gallery"), the credits ("Credits") and the
/// store list of our other apps ("MoreApps") while those are not built: each shows its button's
/// picture on a board that says it is coming soon, with a back button to the menu. A scene already
/// registered under one of these names is left as it is.
void registerComingSoonScenes(eng::World& world);

} // namespace ms::content
