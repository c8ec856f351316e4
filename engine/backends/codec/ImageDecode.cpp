/*
 * Picks the JPEG or PNG decoder by the data's content; only unrecognised data is logged here,
 * while a chosen decoder's result, failure included, passes straight through.
 */
#include "engine/core/Log.h"
#include "engine/media/ImageCodec.h"

#include <string>

namespace eng {

std::optional<Image> decodeImage(std::span<const uint8_t> data) {
    switch (detectImageFormat(data)) {
    case ImageFormat::Jpeg:
        return decodeJpeg(data);
    case ImageFormat::Png:
        return decodePng(data);
    case ImageFormat::Unknown:
        break;
    }
    logWarning("ImageCodec: image decode failed: neither JPEG nor PNG data (" + std::to_string(data.size()) +
               " bytes)");
    return std::nullopt;
}

} // namespace eng
