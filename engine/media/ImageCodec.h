#pragma once
#include "engine/media/Image.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// Image file codecs. The format sniffing below is portable; the encoders and decoders are
// supplied by a platform backend (the desktop one uses TurboJPEG and libpng).
//
// Every decoder returns nullopt for data it cannot read in full (corrupt, truncated, unsupported)
// and writes exactly one warning line naming the reason; nothing throws and nothing aborts.
// A truncated JPEG counts as a failure even when the decoder could fill part of the picture:
// a photograph that comes back half grey is worse than the fallback its caller shows.

namespace eng {

/// Pictures beyond this many pixels are refused before any allocation: a damaged header can claim
/// 65535 x 65535, and a game never needs more than a few screens' worth.
inline constexpr long long kMaxDecodedPixels = 64LL * 1024 * 1024;

/// File formats the codecs know.
enum class ImageFormat { Unknown, Jpeg, Png };

/// Recognises a JPEG or PNG file by its first bytes.
ImageFormat detectImageFormat(std::span<const uint8_t> data);

/// The order of a picture's rows in memory.
enum class RowOrder {
    TopFirst,    ///< as Image keeps them
    BottomFirst, ///< as a graphics read-back gives them
};

/// Encodes an RGB or RGBA picture (alpha is dropped) as a baseline JPEG; quality 1..100. Empty on failure.
/// With RowOrder::BottomFirst the rows are taken from the last to the first, which codes a graphics
/// read-back the right way up without a copy.
std::vector<uint8_t> encodeJpeg(const Image& image, int quality = 75, RowOrder rows = RowOrder::TopFirst);
/// Decodes a JPEG into RGB, shrunk by 1, 2, 4 or 8 while decoding (sizes round up); nullopt on failure.
std::optional<Image> decodeJpeg(std::span<const uint8_t> data, int scaleDenominator = 1);

/// Encodes an RGB or RGBA picture as an 8-bit PNG, keeping its channels. Empty on failure.
std::vector<uint8_t> encodePng(const Image& image);
/// Decodes a PNG into RGBA when it has transparency and RGB otherwise (grey and palettes are expanded); nullopt on
/// failure.
std::optional<Image> decodePng(std::span<const uint8_t> data);

/// Decodes a JPEG or PNG, choosing the decoder from the data's first bytes; nullopt on failure.
std::optional<Image> decodeImage(std::span<const uint8_t> data);

} // namespace eng
