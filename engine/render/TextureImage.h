#pragma once
#include "engine/core/Ref.h"
#include "engine/media/Image.h"
#include "engine/render/Texture.h"

namespace eng {

/// The texture's pixels as a picture (same channels, rows top to bottom); render targets give an empty one.
Image textureToImage(const Texture& texture);
/// A new texture holding the picture (RGB24 for 3 channels, RGBA32 for 4); null for an invalid picture.
Ref<Texture> imageToTexture(const Image& image);
/// Replaces a texture's size, format and pixels with the picture's and applies it; false for an invalid one.
bool loadImageInto(Texture& texture, const Image& image);

} // namespace eng
