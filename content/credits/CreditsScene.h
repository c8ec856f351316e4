#pragma once

namespace eng {
class World;
}

namespace ms::content {

/// Registers the scene "Credits" (the page chain, its skip collider, the back button and the fade
/// object) and the input blocker "LoadingCollider" that leaving scenes put up.
void registerCreditsScene(eng::World& world);
/// Builds the credits scene into the active scene.
void buildCreditsScene();

} // namespace ms::content
