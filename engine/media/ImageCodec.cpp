#include "engine/media/ImageCodec.h"

#include <algorithm>
#include <array>

namespace eng {

ImageFormat detectImageFormat(std::span<const uint8_t> data) {
    // A JPEG starts with the start-of-image marker followed by the next marker's 0xFF.
    static constexpr std::array<uint8_t, 3> jpegMagic{0xFF, 0xD8, 0xFF};
    static constexpr std::array<uint8_t, 8> pngMagic{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (data.size() >= jpegMagic.size() && std::equal(jpegMagic.begin(), jpegMagic.end(), data.begin()))
        return ImageFormat::Jpeg;
    if (data.size() >= pngMagic.size() && std::equal(pngMagic.begin(), pngMagic.end(), data.begin()))
        return ImageFormat::Png;
    return ImageFormat::Unknown;
}

} // namespace eng
