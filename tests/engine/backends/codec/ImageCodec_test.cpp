#include "engine/core/Log.h"
#include "engine/media/ImageCodec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using eng::Image;
using eng::LogCapture;

// A picture with smooth gradients, hard edges and fine detail, so that JPEG quality has
// something to lose and a channel or row mix-up changes the result.
Image testPicture(int width, int height, int channels) {
    Image image = Image::filled(width, height, channels);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* p = image.pixel(x, y);
            const bool disc =
                (x - width / 3) * (x - width / 3) + (y - height / 2) * (y - height / 2) < (height / 3) * (height / 3);
            const int stripes = ((x / 2 + y) % 6 < 3) ? 30 : 0; // fine detail in brightness
            p[0] = static_cast<uint8_t>(disc ? 230 : 200 * x / width + stripes);
            p[1] = static_cast<uint8_t>(disc ? 40 : 200 * y / height + stripes);
            p[2] = static_cast<uint8_t>(disc ? 90 : 100 + stripes);
            if (channels == 4)
                p[3] = static_cast<uint8_t>((x * 7 + y * 3) % 256);
        }
    }
    return image;
}

// Mean absolute difference over the colour channels of two pictures of the same size.
double meanError(const Image& a, const Image& b) {
    double sum = 0.0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            for (int c = 0; c < 3; ++c)
                sum += std::abs(int(a.pixel(x, y)[c]) - int(b.pixel(x, y)[c]));
    return sum / (double(a.width) * a.height * 3);
}

// Box-filters a picture down by an integer factor (partial blocks at the edges average what they have).
Image shrink(const Image& image, int factor) {
    const int w = (image.width + factor - 1) / factor, h = (image.height + factor - 1) / factor;
    Image out = Image::filled(w, h, 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                int sum = 0, n = 0;
                for (int sy = y * factor; sy < std::min(image.height, (y + 1) * factor); ++sy)
                    for (int sx = x * factor; sx < std::min(image.width, (x + 1) * factor); ++sx, ++n)
                        sum += image.pixel(sx, sy)[c];
                out.pixel(x, y)[c] = static_cast<uint8_t>((sum + n / 2) / n);
            }
    return out;
}

std::span<const uint8_t> prefix(const std::vector<uint8_t>& bytes, std::size_t n) { return {bytes.data(), n}; }

TEST(ImageFormat, IsRecognisedFromTheFirstBytes) {
    const std::vector<uint8_t> jpeg{0xFF, 0xD8, 0xFF, 0xE0};
    const std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0};
    const std::vector<uint8_t> pngCut{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A};
    const std::vector<uint8_t> text{'G', 'I', 'F', '8', '9', 'a'};
    EXPECT_EQ(eng::detectImageFormat(jpeg), eng::ImageFormat::Jpeg);
    EXPECT_EQ(eng::detectImageFormat(png), eng::ImageFormat::Png);
    EXPECT_EQ(eng::detectImageFormat(pngCut), eng::ImageFormat::Unknown);
    EXPECT_EQ(eng::detectImageFormat(text), eng::ImageFormat::Unknown);
    EXPECT_EQ(eng::detectImageFormat({}), eng::ImageFormat::Unknown);
}

TEST(Jpeg, RoundTripKeepsSizeAndStaysClose) {
    // Odd sizes make the encoder pad partial blocks; the decoder must crop them away again.
    const Image original = testPicture(97, 61, 3);
    const std::vector<uint8_t> jpeg = eng::encodeJpeg(original, 90);
    ASSERT_FALSE(jpeg.empty());
    EXPECT_EQ(eng::detectImageFormat(jpeg), eng::ImageFormat::Jpeg);
    const std::optional<Image> decoded = eng::decodeJpeg(jpeg);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->width, 97);
    EXPECT_EQ(decoded->height, 61);
    EXPECT_EQ(decoded->channels, 3);
    EXPECT_TRUE(decoded->isValid());
    EXPECT_LT(meanError(original, *decoded), 5.0);
}

TEST(Jpeg, HigherQualityGivesLargerFilesAndSmallerErrors) {
    const Image original = testPicture(128, 96, 3);
    std::size_t lastSize = 0;
    double lastError = 1e9;
    for (const int quality : {10, 40, 75, 95}) {
        const std::vector<uint8_t> jpeg = eng::encodeJpeg(original, quality);
        const std::optional<Image> decoded = eng::decodeJpeg(jpeg);
        ASSERT_TRUE(decoded.has_value()) << quality;
        const double error = meanError(original, *decoded);
        EXPECT_GT(jpeg.size(), lastSize) << "quality " << quality;
        EXPECT_LT(error, lastError) << "quality " << quality;
        lastSize = jpeg.size();
        lastError = error;
    }
}

TEST(Jpeg, AlphaIsIgnoredWhenEncoding) {
    const Image rgba = testPicture(40, 30, 4);
    EXPECT_EQ(eng::encodeJpeg(rgba), eng::encodeJpeg(rgba.withChannels(3)));
}

TEST(Jpeg, ScaledDecodeRoundsSizesUpAndShowsTheSamePicture) {
    const Image original = testPicture(203, 77, 3);
    const std::vector<uint8_t> jpeg = eng::encodeJpeg(original, 95);
    for (const int denominator : {1, 2, 4, 8}) {
        const std::optional<Image> decoded = eng::decodeJpeg(jpeg, denominator);
        ASSERT_TRUE(decoded.has_value()) << denominator;
        EXPECT_EQ(decoded->width, (203 + denominator - 1) / denominator) << denominator;
        EXPECT_EQ(decoded->height, (77 + denominator - 1) / denominator) << denominator;
        EXPECT_LT(meanError(shrink(original, denominator), *decoded), 4.0) << denominator;
    }
}

TEST(Jpeg, UnsupportedScaleIsRefusedWithOneLine) {
    const std::vector<uint8_t> jpeg = eng::encodeJpeg(testPicture(16, 16, 3));
    for (const int denominator : {0, 3, 16, -2}) {
        LogCapture log;
        EXPECT_FALSE(eng::decodeJpeg(jpeg, denominator).has_value()) << denominator;
        EXPECT_EQ(log.entries().size(), 1u) << denominator;
    }
}

TEST(Jpeg, QualityOutsideTheRangeIsClamped) {
    const Image original = testPicture(32, 32, 3);
    EXPECT_EQ(eng::encodeJpeg(original, 0), eng::encodeJpeg(original, 1));
    EXPECT_EQ(eng::encodeJpeg(original, 500), eng::encodeJpeg(original, 100));
}

// Damaged files: every one must come back as nullopt with exactly one warning, never a crash
// and never a half-filled picture.
class DamagedJpeg : public ::testing::TestWithParam<double> {
  protected:
    static void SetUpTestSuite() { jpeg_ = eng::encodeJpeg(testPicture(160, 120, 3), 80); }
    static std::vector<uint8_t> jpeg_;
};
std::vector<uint8_t> DamagedJpeg::jpeg_;

TEST_P(DamagedJpeg, TruncatedFileFailsWithOneWarning) {
    ASSERT_FALSE(jpeg_.empty());
    const auto keep = static_cast<std::size_t>(double(jpeg_.size()) * GetParam());
    LogCapture log;
    EXPECT_FALSE(eng::decodeJpeg(prefix(jpeg_, keep)).has_value()) << keep << " of " << jpeg_.size();
    EXPECT_FALSE(eng::decodeImage(prefix(jpeg_, keep)).has_value());
    ASSERT_EQ(log.entries().size(), 2u);
    EXPECT_EQ(log.count(eng::LogLevel::Warning), 2);
    EXPECT_NE(log.entries()[0].text.find("JPEG"), std::string::npos) << log.entries()[0].text;
}

// From the bare start marker through the headers and into the picture data, up to a file
// missing only its two-byte end marker.
INSTANTIATE_TEST_SUITE_P(CutPoints, DamagedJpeg, ::testing::Values(0.0, 0.005, 0.05, 0.2, 0.5, 0.9, 0.995));

TEST(Jpeg, FileMissingOnlyItsEndMarkerFails) {
    const std::vector<uint8_t> jpeg = eng::encodeJpeg(testPicture(64, 48, 3));
    LogCapture log;
    EXPECT_FALSE(eng::decodeJpeg(prefix(jpeg, jpeg.size() - 2)).has_value());
    EXPECT_EQ(log.entries().size(), 1u);
}

TEST(Jpeg, CorruptDataFailsWithOneWarning) {
    const std::vector<uint8_t> good = eng::encodeJpeg(testPicture(64, 48, 3));
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"random bytes after the start marker", {0xFF, 0xD8, 0xFF, 0x12, 0x34, 0x56, 0x78, 0x9A}});
    // Zeroing the middle of the file wipes headers or scan data and the markers that follow.
    std::vector<uint8_t> wiped = good;
    std::fill(wiped.begin() + 20, wiped.end() - 20, 0);
    cases.push_back({"zeroed body", wiped});
    // An end-of-image marker right after the headers leaves a scan with no data.
    std::vector<uint8_t> early = good;
    early.resize(good.size() / 2);
    early.push_back(0xFF);
    early.push_back(0xD9);
    cases.push_back({"end marker in the middle", early});
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_FALSE(eng::decodeJpeg(c.bytes).has_value()) << c.what;
        EXPECT_EQ(log.entries().size(), 1u) << c.what;
        EXPECT_EQ(log.count(eng::LogLevel::Warning), 1) << c.what;
    }
}

TEST(Png, RoundTripIsExactForRgbAndRgba) {
    for (const int channels : {3, 4}) {
        const Image original = testPicture(33, 17, channels);
        const std::vector<uint8_t> png = eng::encodePng(original);
        ASSERT_FALSE(png.empty()) << channels;
        EXPECT_EQ(eng::detectImageFormat(png), eng::ImageFormat::Png);
        const std::optional<Image> decoded = eng::decodePng(png);
        ASSERT_TRUE(decoded.has_value()) << channels;
        EXPECT_EQ(*decoded, original) << channels;
    }
}

TEST(Png, DamagedFilesFailWithOneWarning) {
    const std::vector<uint8_t> good = eng::encodePng(testPicture(50, 40, 3));
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    auto cut = [&good](std::size_t n) { return std::vector<uint8_t>(good.begin(), good.begin() + std::ptrdiff_t(n)); };
    std::vector<Case> cases{
        {"empty", {}},
        {"signature only", cut(8)},
        {"header only", cut(33)},
        {"half the pixel data", cut(good.size() / 2)},
        {"pixel data without its checksum", cut(good.size() - 16)},
    };
    // A flipped byte inside the compressed pixels breaks the chunk checksum.
    std::vector<uint8_t> flipped = good;
    flipped[good.size() / 2] ^= 0x55;
    cases.push_back({"flipped byte", flipped});
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_FALSE(eng::decodePng(c.bytes).has_value()) << c.what;
        EXPECT_EQ(log.entries().size(), 1u) << c.what;
    }
}

TEST(Png, FileMissingOnlyItsEndChunkStillDecodesWhole) {
    // The 12-byte end chunk carries no pixels, so losing it loses nothing.
    const Image original = testPicture(50, 40, 4);
    const std::vector<uint8_t> good = eng::encodePng(original);
    const std::optional<Image> decoded = eng::decodePng(prefix(good, good.size() - 12));
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, original);
}

TEST(ImageDecode, ChoosesTheDecoderByContent) {
    const Image rgba = testPicture(21, 13, 4);
    const std::optional<Image> fromPng = eng::decodeImage(eng::encodePng(rgba));
    ASSERT_TRUE(fromPng.has_value());
    EXPECT_EQ(*fromPng, rgba);

    const std::optional<Image> fromJpeg = eng::decodeImage(eng::encodeJpeg(rgba));
    ASSERT_TRUE(fromJpeg.has_value());
    EXPECT_EQ(fromJpeg->channels, 3);
    EXPECT_EQ(fromJpeg->width, 21);

    LogCapture log;
    const std::vector<uint8_t> gif{'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0};
    EXPECT_FALSE(eng::decodeImage(gif).has_value());
    EXPECT_EQ(log.entries().size(), 1u);
}

TEST(ImageEncode, InconsistentPicturesAreRefusedWithOneError) {
    Image shortBuffer = testPicture(8, 8, 3);
    shortBuffer.pixels.resize(10);
    for (const Image& bad : {Image{}, shortBuffer, Image::filled(8, 8, 2)}) {
        LogCapture log;
        EXPECT_TRUE(eng::encodeJpeg(bad).empty());
        EXPECT_TRUE(eng::encodePng(bad).empty());
        EXPECT_EQ(log.count(eng::LogLevel::Error), 2);
    }
}

} // namespace
