/*
 * Copies pictures between CPU images and textures, byte for byte in both directions.
 * imageToTexture makes an empty texture and passes it to loadImageInto, which validates the image,
 * resizes, writes the bytes and applies them.
 */
#include "engine/render/TextureImage.h"

#include "engine/core/Log.h"

namespace eng {

Image textureToImage(const Texture& texture) {
    Image img;
    // Asking for the byte count takes in a pending picture first, so the size and channels below
    // are the decoded ones.
    if (texture.dataSize() == 0)
        return img;
    img.width = texture.width();
    img.height = texture.height();
    img.channels = texture.channels();
    // Both keep their rows top first, so the bytes carry over unchanged.
    img.pixels.assign(texture.data(), texture.data() + texture.dataSize());
    return img;
}

bool loadImageInto(Texture& texture, const Image& image) {
    if (!image.isValid() || image.empty() || (image.channels != 3 && image.channels != 4)) {
        logWarning("loadImageInto: not a usable RGB or RGBA picture for \"" + texture.name() + "\"");
        return false;
    }
    // The resize must come first: setData refuses a buffer that doesn't fit the current size and
    // format.
    texture.resize(image.width, image.height, image.channels == 3 ? TextureFormat::RGB24 : TextureFormat::RGBA32);
    texture.setData(image.pixels.data(), image.pixels.size());
    texture.apply();
    return true;
}

Ref<Texture> imageToTexture(const Image& image) {
    auto t = Ref<Texture>::make();
    if (!loadImageInto(*t, image))
        return nullptr;
    return t;
}

} // namespace eng
