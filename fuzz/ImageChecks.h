#pragma once
#include <optional>

#include "engine/media/Image.h"
#include "engine/media/ImageCodec.h"
#include "fuzz/FuzzSupport.h"

// What every picture decoder promises for any bytes: nothing, or a whole picture of sane size.
namespace fuzz_support {

inline void checkDecodedImage(const std::optional<eng::Image>& image) {
    if (!image)
        return;
    require(image->width > 0 && image->height > 0, "a decoded picture without pixels");
    require(image->channels == 3 || image->channels == 4, "a decoded picture with odd channels");
    require(static_cast<long long>(image->width) * image->height <= eng::kMaxDecodedPixels,
            "a decoded picture over the pixel limit");
    require(image->pixels.size() == image->rowBytes() * static_cast<std::size_t>(image->height),
            "a decoded picture whose pixels do not match its size");
}

} // namespace fuzz_support
