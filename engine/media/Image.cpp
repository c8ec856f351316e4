#include "engine/media/Image.h"

#include <algorithm>

namespace eng {

Image Image::filled(int width, int height, int channels, uint8_t fill) {
    Image image;
    image.width = std::max(width, 0);
    image.height = std::max(height, 0);
    image.channels = channels;
    image.pixels.assign(image.rowBytes() * static_cast<std::size_t>(image.height), fill);
    return image;
}

bool Image::isValid() const {
    if (width <= 0 || height <= 0)
        return false;
    if (channels != 3 && channels != 4)
        return false;
    return pixels.size() == rowBytes() * static_cast<std::size_t>(height);
}

void Image::flipVertically() {
    if (!isValid())
        return;
    const std::size_t stride = rowBytes();
    // Swap rows from both ends towards the middle; the middle row of an odd height stays put.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(pixel(0, top), pixel(0, top) + stride, pixel(0, bottom));
    }
}

Image Image::withChannels(int newChannels) const {
    if (newChannels == channels || !isValid() || (newChannels != 3 && newChannels != 4))
        return *this;
    Image out = filled(width, height, newChannels, 255);
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const std::size_t copied = static_cast<std::size_t>(std::min(channels, newChannels));
    const uint8_t* src = pixels.data();
    uint8_t* dst = out.pixels.data();
    for (std::size_t i = 0; i < count; ++i, src += channels, dst += newChannels) {
        std::copy_n(src, copied, dst);
    }
    return out;
}

} // namespace eng
