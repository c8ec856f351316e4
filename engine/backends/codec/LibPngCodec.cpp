// PNG encoding and decoding through libpng's simplified (png_image) interface, which reports
// errors through the image struct instead of longjmp, so no C++ object is skipped over.

#include "engine/core/Log.h"
#include "engine/media/ImageCodec.h"

#include <png.h>

#include <memory>
#include <string>

namespace eng {
namespace {

// Frees libpng's internal state whichever way a read or write ends.
struct PngImageGuard {
    png_image image{};
    PngImageGuard() { image.version = PNG_IMAGE_VERSION; }
    ~PngImageGuard() { png_image_free(&image); }
    PngImageGuard(const PngImageGuard&) = delete;
    PngImageGuard& operator=(const PngImageGuard&) = delete;
};

std::string pngMessage(const png_image& image) {
    return image.message[0] ? std::string(image.message) : std::string("unknown error");
}

} // namespace

std::vector<uint8_t> encodePng(const Image& image) {
    if (!image.isValid()) {
        logError("ImageCodec: cannot encode PNG from an empty or inconsistent picture");
        return {};
    }
    PngImageGuard guard;
    png_image& png = guard.image;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = image.channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    const auto stride = static_cast<png_int_32>(image.rowBytes());

    // The first call only measures; the second writes into a buffer of that size.
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.pixels.data(), stride, nullptr)) {
        logError("ImageCodec: PNG encode failed: " + pngMessage(png));
        return {};
    }
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.pixels.data(), stride, nullptr)) {
        logError("ImageCodec: PNG encode failed: " + pngMessage(png));
        return {};
    }
    out.resize(size);
    return out;
}

std::optional<Image> decodePng(std::span<const uint8_t> data) {
    if (data.empty()) {
        logWarning("ImageCodec: PNG decode failed: no data");
        return std::nullopt;
    }
    PngImageGuard guard;
    png_image& png = guard.image;
    if (!png_image_begin_read_from_memory(&png, data.data(), data.size())) {
        logWarning("ImageCodec: PNG decode failed: " + pngMessage(png));
        return std::nullopt;
    }
    if (png.width == 0 || png.height == 0 || static_cast<long long>(png.width) * png.height > kMaxDecodedPixels) {
        logWarning("ImageCodec: PNG decode failed: size " + std::to_string(png.width) + "x" +
                   std::to_string(png.height) + " out of range");
        return std::nullopt;
    }
    // Transparency (an alpha channel or a tRNS chunk) keeps four channels; everything else
    // becomes plain RGB.
    const bool hasAlpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    png.format = hasAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    Image image = Image::filled(static_cast<int>(png.width), static_cast<int>(png.height), hasAlpha ? 4 : 3);
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), static_cast<png_int_32>(image.rowBytes()),
                               nullptr)) {
        logWarning("ImageCodec: PNG decode failed: " + pngMessage(png));
        return std::nullopt;
    }
    return image;
}

} // namespace eng
