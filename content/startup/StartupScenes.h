#pragma once

namespace eng {
class World;
}

namespace ms::content {

/// Registers the start-up scene (the app's first scene, with SaveTime), "LoadingScene" (language,
/// localized loading box, flipbook, fade), the loading box and corner indicator templates, and the
/// scene whose pictures make the logo film.
void registerStartupScenes(eng::World& world);

/// Builds the start-up scene into the active scene.
void buildStartupScene();
/// Builds the loading scene into the active scene.
void buildLoadingScene();
/// Builds the logo film's scene into the active scene.
void buildLogoFilmScene();

} // namespace ms::content
