// JPEG and PNG through the stb libraries, for the browser build.
#include "engine/core/Log.h"
#include "engine/media/ImageCodec.h"

#define STBI_ONLY_JPEG
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#undef STB_IMAGE_IMPLEMENTATION
#undef STBI_NO_STDIO
#undef STBI_ONLY_PNG
#undef STBI_ONLY_JPEG
#define STBI_WRITE_NO_STDIO
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#undef STB_IMAGE_WRITE_IMPLEMENTATION
#undef STBI_WRITE_NO_STDIO

#include <algorithm>
#include <cstring>
#include <string>

namespace eng {

namespace {

// Write callback for stb, which may deliver one picture in many pieces; context is the output
// vector.
void appendStbBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* p = static_cast<const uint8_t*>(data);
    out->insert(out->end(), p, p + size);
}

std::optional<Image> stbFail(const char* what, const std::string& why) {
    logWarning(std::string("ImageCodec: ") + what + " decode failed: " + why);
    return std::nullopt;
}

// stb fills a cut-off JPEG with grey instead of failing; a whole file ends with its end-of-image marker.
bool jpegHasEnd(std::span<const uint8_t> data) {
    // Only the last 64 bytes are searched, which tolerates a little padding after the marker. For
    // 1000 bytes, from is 936 and the pairs tested run from 998/999 down to 936/937.
    const std::size_t from = data.size() > 64 ? data.size() - 64 : 0;
    // The comparison uses i before the decrement, so i - 1 never drops below from, and inputs of 0
    // or 1 byte skip the loop.
    for (std::size_t i = data.size(); i-- > from + 1;)
        if (data[i - 1] == 0xFF && data[i] == 0xD9)
            return true;
    return false;
}

// Reads the size stb sees and refuses pictures past the cap before any pixel is decoded.
bool stbCheckSize(std::span<const uint8_t> data, int& w, int& h, int& comp, std::string& why) {
    // stb takes the length as an int, so anything longer than INT32_MAX must stop here, before the
    // casts below and in stbLoad().
    if (data.empty() || data.size() > static_cast<std::size_t>(INT32_MAX)) {
        why = "no data";
        return false;
    }
    if (!stbi_info_from_memory(data.data(), static_cast<int>(data.size()), &w, &h, &comp)) {
        why = stbi_failure_reason() ? stbi_failure_reason() : "unreadable header";
        return false;
    }
    // Widening to long long keeps the product from overflowing: 70000 x 70000 is 4.9 billion,
    // beyond a 32-bit int.
    if (w <= 0 || h <= 0 || static_cast<long long>(w) * h > kMaxDecodedPixels) {
        why = "picture of " + std::to_string(w) + "x" + std::to_string(h) + " pixels is too large";
        return false;
    }
    return true;
}

// Expects data that has passed stbCheckSize(). Asking stb for a fixed channel count makes it
// convert, so the buffer holds w * h * channels bytes however the file stores its colours. The
// pixels are copied into the Image and stb's own buffer is then freed.
std::optional<Image> stbLoad(std::span<const uint8_t> data, int channels, const char* what) {
    int w = 0, h = 0, n = 0;
    stbi_uc* px = stbi_load_from_memory(data.data(), static_cast<int>(data.size()), &w, &h, &n, channels);
    if (!px)
        return stbFail(what, stbi_failure_reason() ? stbi_failure_reason() : "damaged data");
    Image img;
    img.width = w;
    img.height = h;
    img.channels = channels;
    img.pixels.assign(px, px + static_cast<std::size_t>(w) * h * channels);
    stbi_image_free(px);
    return img;
}

// Shrinks by an integer factor, averaging each block; the last row and column take what is left.
Image shrinkBy(const Image& src, int d) {
    Image out;
    // Rounds up so no source pixel is lost: a width of 101 with d = 8 gives 13, and the last
    // column averages the 5 source columns 96 to 100.
    out.width = (src.width + d - 1) / d;
    out.height = (src.height + d - 1) / d;
    out.channels = src.channels;
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height * out.channels);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            for (int c = 0; c < src.channels; ++c) {
                int sum = 0, count = 0;
                for (int yy = y * d; yy < std::min(src.height, (y + 1) * d); ++yy)
                    for (int xx = x * d; xx < std::min(src.width, (x + 1) * d); ++xx) {
                        sum += src.pixels[(static_cast<std::size_t>(yy) * src.width + xx) * src.channels + c];
                        ++count;
                    }
                // Adding count / 2 rounds to nearest: a sum of 10 over 4 pixels gives 3, not 2.
                // Because the size was rounded up, each block covers at least one source pixel and
                // count is not 0.
                out.pixels[(static_cast<std::size_t>(y) * out.width + x) * out.channels + c] =
                    static_cast<uint8_t>((sum + count / 2) / count);
            }
    return out;
}

// Both encoders check this first, so grey and empty pictures never reach stb.
bool encodable(const Image& image) {
    return image.isValid() && !image.empty() && (image.channels == 3 || image.channels == 4);
}

} // namespace

// Returns an empty vector on failure. The quality is clamped to 1 to 100, and rows tells whether
// the first stored row is the bottom of the picture.
std::vector<uint8_t> encodeJpeg(const Image& image, int quality, RowOrder rows) {
    std::vector<uint8_t> out;
    if (!encodable(image)) {
        logWarning("ImageCodec: JPEG encoding needs an RGB or RGBA picture");
        return out;
    }
    const Image* src = &image;
    Image rgb;
    if (image.channels == 4) {
        // stb keeps only RGB of a four-channel picture, as the desktop encoder does.
        rgb = Image::filled(image.width, image.height, 3);
        // i steps over four-byte pixels and j over three-byte ones: pixel 2 copies bytes 8 to 10
        // into 6 to 8.
        for (std::size_t i = 0, j = 0; i < image.pixels.size(); i += 4, j += 3)
            std::memcpy(&rgb.pixels[j], &image.pixels[i], 3);
        src = &rgb;
    }
    // The flip setting is global to stb's writer, which encodePng() also uses. It is therefore
    // reset right after this write, or later PNGs could come out upside down.
    stbi_flip_vertically_on_write(rows == RowOrder::BottomFirst ? 1 : 0);
    const int ok = stbi_write_jpg_to_func(appendStbBytes, &out, src->width, src->height, 3, src->pixels.data(),
                                          std::clamp(quality, 1, 100));
    stbi_flip_vertically_on_write(0);
    // Pieces may already have been appended when a write fails; clearing them keeps an empty
    // result as the failure sign.
    if (!ok) {
        logWarning("ImageCodec: JPEG encoding failed");
        out.clear();
    }
    return out;
}

// The format, size and end-marker checks run before the costly pixel decode, and each failure is
// logged and returns nullopt.
std::optional<Image> decodeJpeg(std::span<const uint8_t> data, int scaleDenominator) {
    int w = 0, h = 0, comp = 0;
    std::string why;
    if (detectImageFormat(data) != ImageFormat::Jpeg)
        return stbFail("JPEG", "not JPEG data");
    if (!stbCheckSize(data, w, h, comp, why))
        return stbFail("JPEG", why);
    if (!jpegHasEnd(data))
        return stbFail("JPEG", "the file is cut off");
    // The whole picture is decoded as RGB even when a smaller one is wanted, so peak memory
    // follows the full size.
    auto img = stbLoad(data, 3, "JPEG");
    if (!img)
        return img;
    // Only 2, 4 and 8 shrink the picture; another value, such as 3, gives full size.
    const int d = scaleDenominator == 2 || scaleDenominator == 4 || scaleDenominator == 8 ? scaleDenominator : 1;
    if (d > 1)
        return shrinkBy(*img, d);
    return img;
}

// The channel count is passed on unchanged, so RGBA keeps its alpha here, unlike in encodeJpeg().
std::vector<uint8_t> encodePng(const Image& image) {
    std::vector<uint8_t> out;
    if (!encodable(image)) {
        logWarning("ImageCodec: PNG encoding needs an RGB or RGBA picture");
        return out;
    }
    if (!stbi_write_png_to_func(appendStbBytes, &out, image.width, image.height, image.channels, image.pixels.data(),
                                static_cast<int>(image.rowBytes()))) {
        logWarning("ImageCodec: PNG encoding failed");
        out.clear();
    }
    return out;
}

// The header's channel count picks the output: 1 (grey) and 3 become RGB, while 2 and 4 become
// RGBA.
std::optional<Image> decodePng(std::span<const uint8_t> data) {
    int w = 0, h = 0, comp = 0;
    std::string why;
    if (detectImageFormat(data) != ImageFormat::Png)
        return stbFail("PNG", "not PNG data");
    if (!stbCheckSize(data, w, h, comp, why))
        return stbFail("PNG", why);
    // Grey with alpha and colour with alpha (palettes with transparency included) keep their alpha.
    return stbLoad(data, comp == 2 || comp == 4 ? 4 : 3, "PNG");
}

// Chooses the decoder from the bytes themselves. The two decoders log their own failures, so only
// unknown data is logged here.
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
