#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace ms::content {

/// How the game art is registered as resources.
struct ArtOptions {
    /// Picture density: 2 (48 px per world unit), 1 (24 px per world unit) or 0 (the default): per
    /// picture from the screen size (see chooseDensity); MS_ART_SCALE=1 or 2 in the environment
    /// overrides 0.
    int scale = 0;
    /// Folder holding the art manifest; empty: search (MS_ASSET_DIR, the resource roots, next to the
    /// executable, the build folder).
    std::filesystem::path root;
};

/// The density (1 or 2) that draws a picture sharply enough: pixels1x / shownWidth is the picture's
/// 1x pixels per world unit, screenPixelsPerUnit what the screen shows; 1x while the screen enlarges
/// it by at most 1.75 (flat cartoon art stays clean), else 2x.
int chooseDensity(float pixels1x, float shownWidth, float screenPixelsPerUnit);

/// The folder holding "manifest.json" of the rasterised art, or an empty path when there is none.
std::filesystem::path findArtRoot(const std::filesystem::path& hint = {});

/// Registers every texture of the art manifest under its resource path ("icons/group5",
/// "Bakcground/ZIRKUS_background", aliases too) as a lazy loader. A loaded texture decodes its PNG
/// when first drawn or read (on the worker threads when the renderer asks ahead) and frees its CPU
/// copy once uploaded; hair textures repeat, everything else clamps at its edges. A missing manifest logs one line and
/// registers nothing; a picture that cannot be loaded gives null. Returns how many
/// resource paths were registered. Calling it again replaces the earlier registration.
int registerArt(const ArtOptions& options = {});

/// The folder of the registered manifest (empty before registerArt found one).
const std::filesystem::path& artRoot();
/// The rig file of a pony word ("SPORTY" … "KID") from the manifest, empty when unknown.
std::filesystem::path rigFile(std::string_view pony);
/// True when the manifest lists a picture under this resource path.
bool hasArt(std::string_view path);
/// The picture's size in world units at 24 px per unit (1x pixels / 24), (0, 0) when unknown.
eng::Vec2 artWorldSize(std::string_view path);
/// The texture registered under a resource path; a missing, unknown or broken picture logs one line
/// (the first time) and gives null.
eng::Ref<eng::Texture> artTexture(std::string_view path);

} // namespace ms::content
