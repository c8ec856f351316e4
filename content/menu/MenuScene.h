#pragma once

namespace eng {
class World;
}

namespace ms::content {

/// Registers the pony menu "Menu": the five ponies on a meadow panorama the child drags sideways,
/// the gallery, credits and more-apps buttons, the hint arrow, the music and the fade.
void registerMenuScene(eng::World& world);
/// Builds the pony menu in the active scene.
void buildMenuScene();

} // namespace ms::content
