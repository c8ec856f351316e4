#pragma once

namespace eng {
class World;
}

namespace ms::content {

/// Builds the gallery scene "Gallery" into the active scene: the wall, its curtains and markers, the
/// camera with its scroller, the buttons, the fade and the controller that lays out the frames.
void buildGalleryScene();
/// Registers the gallery's templates and the scene "Gallery".
void registerGalleryScene(eng::World& world);

} // namespace ms::content
