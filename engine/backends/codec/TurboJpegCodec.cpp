// JPEG encoding and decoding through TurboJPEG.

#include "engine/core/Log.h"
#include "engine/media/ImageCodec.h"

#include <turbojpeg.h>

#include <algorithm>
#include <memory>
#include <string>

namespace eng {
namespace {

struct TjHandleDeleter {
    void operator()(void* handle) const { tjDestroy(handle); }
};
using TjHandle = std::unique_ptr<void, TjHandleDeleter>;

struct TjBufferDeleter {
    void operator()(unsigned char* buffer) const { tjFree(buffer); }
};

// A fresh handle per call: after a failed header read TurboJPEG can leave a handle stuck in
// that error, so reusing one would make every later decode fail too. Creating one is cheap
// next to the coding itself.
TjHandle makeCompressor() { return TjHandle(tjInitCompress()); }
TjHandle makeDecompressor() { return TjHandle(tjInitDecompress()); }

std::string tjMessage(tjhandle handle) {
    const char* text = tjGetErrorStr2(handle);
    return text ? text : "unknown error";
}

} // namespace

std::vector<uint8_t> encodeJpeg(const Image& image, int quality, RowOrder rows) {
    if (!image.isValid()) {
        logError("ImageCodec: cannot encode JPEG from an empty or inconsistent picture");
        return {};
    }
    const TjHandle owner = makeCompressor();
    tjhandle handle = owner.get();
    if (!handle) {
        logError("ImageCodec: TurboJPEG compressor unavailable");
        return {};
    }
    // RGBX reads four bytes per pixel and ignores the fourth, so RGBA needs no conversion pass.
    const int pixelFormat = image.channels == 4 ? TJPF_RGBX : TJPF_RGB;
    unsigned char* jpeg = nullptr;
    unsigned long jpegSize = 0;
    const int status = tjCompress2(handle, image.pixels.data(), image.width, static_cast<int>(image.rowBytes()),
                                   image.height, pixelFormat, &jpeg, &jpegSize, TJSAMP_420, std::clamp(quality, 1, 100),
                                   rows == RowOrder::BottomFirst ? TJFLAG_BOTTOMUP : 0);
    std::unique_ptr<unsigned char, TjBufferDeleter> owned(jpeg);
    if (status != 0) {
        logError("ImageCodec: JPEG encode failed: " + tjMessage(handle));
        return {};
    }
    return std::vector<uint8_t>(jpeg, jpeg + jpegSize);
}

std::optional<Image> decodeJpeg(std::span<const uint8_t> data, int scaleDenominator) {
    if (scaleDenominator != 1 && scaleDenominator != 2 && scaleDenominator != 4 && scaleDenominator != 8) {
        logError("ImageCodec: JPEG scale 1/" + std::to_string(scaleDenominator) + " not supported (use 1, 2, 4 or 8)");
        return std::nullopt;
    }
    if (data.empty()) {
        logWarning("ImageCodec: JPEG decode failed: no data");
        return std::nullopt;
    }
    const TjHandle owner = makeDecompressor();
    tjhandle handle = owner.get();
    if (!handle) {
        logError("ImageCodec: TurboJPEG decompressor unavailable");
        return std::nullopt;
    }
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    if (tjDecompressHeader3(handle, data.data(), static_cast<unsigned long>(data.size()), &width, &height, &subsampling,
                            &colorspace) != 0) {
        logWarning("ImageCodec: JPEG decode failed: " + tjMessage(handle));
        return std::nullopt;
    }
    if (width <= 0 || height <= 0 || static_cast<long long>(width) * height > kMaxDecodedPixels) {
        logWarning("ImageCodec: JPEG decode failed: size " + std::to_string(width) + "x" + std::to_string(height) +
                   " out of range");
        return std::nullopt;
    }
    const tjscalingfactor factor{1, scaleDenominator};
    Image image = Image::filled(TJSCALED(width, factor), TJSCALED(height, factor), 3);
    // LIMITSCANS stops a hostile progressive file from looping through thousands of scans.
    // Without STOPONWARNING the decoder finishes what it can of a damaged file, but any warning
    // (truncation above all) still makes the result a failure, as the header promises.
    const int status =
        tjDecompress2(handle, data.data(), static_cast<unsigned long>(data.size()), image.pixels.data(), image.width,
                      static_cast<int>(image.rowBytes()), image.height, TJPF_RGB, TJFLAG_LIMITSCANS);
    if (status != 0) {
        const bool warning = tjGetErrorCode(handle) == TJERR_WARNING;
        logWarning(std::string("ImageCodec: JPEG decode failed") + (warning ? " (damaged or truncated data): " : ": ") +
                   tjMessage(handle));
        return std::nullopt;
    }
    return image;
}

} // namespace eng
