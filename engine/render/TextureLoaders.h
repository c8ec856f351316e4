#pragma once
#include <filesystem>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/media/Image.h"
#include "engine/render/Texture.h"

namespace eng {

/// Reads and decodes a PNG or JPEG file; nothing, with one log line, when it is missing or unreadable.
/// Safe on worker threads.
std::optional<Image> decodeImageFile(const std::filesystem::path& file);
/// A texture named after the file's stem whose picture is decoded when first needed (see
/// Texture::setPixelSource) and whose CPU copy is freed once uploaded; null with one log line when
/// the file is missing. A file that turns out not to be a picture gives an empty texture.
Ref<Texture> loadTextureFile(const std::filesystem::path& file);
/// Lets Resources load textures from "png", "jpg" and "jpeg" files under the asset roots.
void registerTextureFileLoaders();

} // namespace eng
