#pragma once
#include <filesystem>

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace eng {

/// Reads a PNG or JPEG file into a texture named after the file's stem; null with one log line when the
/// file is missing or cannot be decoded.
Ref<Texture> loadTextureFile(const std::filesystem::path& file);
/// Lets Resources load textures from "png", "jpg" and "jpeg" files under the asset roots.
void registerTextureFileLoaders();

} // namespace eng
