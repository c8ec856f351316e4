/*
 * Checks VideoDecoder against short films made at build time: what it reports once open, which
 * pictures and times it yields, and how it treats files it can't or won't play. A test gets its
 * decoder from VideoDecoder::open, which gives null on refusal, then pulls pictures with nextFrame
 * until an empty value comes back; failed() then tells a broken film from one that ended. Where
 * warnings matter, a LogCapture is set up before open so that it sees messages from both opening
 * and decoding. Altered films go into a folder that the fixture makes and removes around each
 * test.
 */
#include "engine/core/Log.h"
#include "engine/media/ImageCodec.h"
#include "engine/media/VideoDecoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using eng::Image;
using eng::LogCapture;
using eng::VideoDecoder;
using eng::VideoFrame;

// The film is made at build time: 1 s of FFmpeg's test pattern, 10 pictures per second, 160x90.
constexpr int kVideoDecoderFrames = 10;

// Stream buffer iterators copy raw bytes without skipping whitespace. A file that can't be opened
// gives an empty vector, not an error.
std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Stops at the first empty value, which stands for the end and for a failure alike, so callers
// that care must ask failed() afterwards.
std::vector<VideoFrame> decodeAll(VideoDecoder& decoder) {
    std::vector<VideoFrame> frames;
    // Bounded, so a decoder that never reports the end fails the test instead of hanging it.
    for (int i = 0; i < 100; ++i) {
        std::optional<VideoFrame> frame = decoder.nextFrame();
        if (!frame)
            break;
        frames.push_back(std::move(*frame));
    }
    return frames;
}

class VideoDecoderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the tests can read the
        // film without checking for it again.
        ASSERT_TRUE(std::filesystem::exists(ENG_TEST_FILM)) << ENG_TEST_FILM << " was not made (is ffmpeg installed?)";
        const char* out = std::getenv("MS_TEST_OUTPUT");
        // One folder per test, since CTest runs the tests of this file side by side.
        dir_ = std::filesystem::path(out && *out ? out : MS_BINARY_DIR "/test-output") / "video-decoder" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::create_directories(dir_);
    }

    void TearDown() override {
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    // The temporary stream is closed at the end of its statement, so the bytes are flushed before
    // the caller opens the returned path.
    std::string writeFile(const std::string& name, const std::vector<uint8_t>& bytes) {
        const std::filesystem::path path = dir_ / name;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }

    std::filesystem::path dir_;
};

TEST_F(VideoDecoderTest, ReportsTheFilmsSizeRateAndLength) {
    const std::unique_ptr<VideoDecoder> decoder = VideoDecoder::open(ENG_TEST_FILM);
    ASSERT_NE(decoder, nullptr);
    EXPECT_EQ(decoder->width(), 160);
    EXPECT_EQ(decoder->height(), 90);
    EXPECT_DOUBLE_EQ(decoder->frameRate(), 10.0);
    EXPECT_NEAR(decoder->duration(), 1.0, 0.01);
}

TEST_F(VideoDecoderTest, DecodesEveryPictureInDisplayOrder) {
    LogCapture log;
    const std::unique_ptr<VideoDecoder> decoder = VideoDecoder::open(ENG_TEST_FILM);
    ASSERT_NE(decoder, nullptr);
    const std::vector<VideoFrame> frames = decodeAll(*decoder);
    ASSERT_EQ(frames.size(), static_cast<std::size_t>(kVideoDecoderFrames));
    for (int i = 0; i < kVideoDecoderFrames; ++i) {
        const Image& image = frames[i].image;
        EXPECT_EQ(image.width, 160);
        EXPECT_EQ(image.height, 90);
        EXPECT_EQ(image.channels, 3);
        EXPECT_TRUE(image.isValid());
        // Picture 3 is due at about 0.3 s. A tolerance of 1 ms is far below the 0.1 s between
        // pictures, so a skipped or swapped picture can't pass.
        EXPECT_NEAR(frames[i].time, i * 0.1, 1e-3) << "picture " << i;
        // The pattern moves every picture, so held-back pictures that came out twice would show.
        if (i > 0) {
            EXPECT_NE(image, frames[i - 1].image) << "picture " << i;
        }
    }
    // Asked twice because the end has to be lasting: further calls stay empty and turn neither
    // into a failure nor into a warning.
    EXPECT_FALSE(decoder->nextFrame().has_value());
    EXPECT_FALSE(decoder->nextFrame().has_value());
    EXPECT_FALSE(decoder->failed());
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(VideoDecoderTest, FirstPictureMatchesFfmpegsOwnRgbConversion) {
    const std::optional<Image> reference = eng::decodePng(readFile(ENG_TEST_FILM_FIRST_FRAME));
    ASSERT_TRUE(reference.has_value());
    const std::unique_ptr<VideoDecoder> decoder = VideoDecoder::open(ENG_TEST_FILM);
    ASSERT_NE(decoder, nullptr);
    const std::optional<VideoFrame> first = decoder->nextFrame();
    ASSERT_TRUE(first.has_value());
    ASSERT_EQ(first->image.width, reference->width);
    ASSERT_EQ(first->image.height, reference->height);
    // Channel order, row order and strides all have to be right for the bytes to line up.
    int worst = 0;
    double sum = 0.0;
    // One index walks both pictures, which is why their sizes are asserted equal first.
    for (std::size_t i = 0; i < reference->pixels.size(); ++i) {
        const int d = std::abs(int(first->image.pixels[i]) - int(reference->pixels[i]));
        worst = std::max(worst, d);
        sum += d;
    }
    // The mean catches a slight shift across the whole picture, the worst value a few bytes that
    // are far off. With three channels, 160x90 makes 43200 bytes, so the differences must add up
    // to less than 21600.
    EXPECT_LT(sum / double(reference->pixels.size()), 0.5);
    EXPECT_LE(worst, 2);
}

TEST_F(VideoDecoderTest, MissingOrBrokenFilesAreRefusedWithOneWarning) {
    const std::vector<uint8_t> film = readFile(ENG_TEST_FILM);
    // Keeps only the second half, so the index at the front is lost: of 1000 bytes, those from 500
    // on remain.
    std::vector<uint8_t> headless(film.begin() + std::ptrdiff_t(film.size() / 2), film.end());
    const std::string cases[] = {
        (dir_ / "no-such-film.mp4").string(),
        writeFile("empty.mp4", {}),
        writeFile("text.mp4", {'n', 'o', 't', ' ', 'a', ' ', 'f', 'i', 'l', 'm', '\n'}),
        writeFile("headless.mp4", headless),
    };
    for (const std::string& path : cases) {
        // A fresh capture per case, so that each path has to produce its own single warning.
        LogCapture log;
        EXPECT_EQ(VideoDecoder::open(path), nullptr) << path;
        // Fatal, because the next lines index the first entry.
        ASSERT_EQ(log.entries().size(), 1u) << path;
        EXPECT_EQ(log.entries()[0].level, eng::LogLevel::Warning);
        EXPECT_NE(log.entries()[0].text.find(path), std::string::npos) << log.entries()[0].text;
    }
}

TEST_F(VideoDecoderTest, CutOffFilmPlaysWhatItHasThenEndsWithOneWarning) {
    // The cut below multiplies before it divides, as 85 / 100 in integers is 0. A film of 10000
    // bytes keeps its first 8500.
    const std::vector<uint8_t> film = readFile(ENG_TEST_FILM);
    // The index sits at the front of the file and the first key picture takes up about half of
    // it, so a copy cut at 85 % opens, shows its first pictures and breaks off in the middle.
    const std::vector<uint8_t> cut(film.begin(), film.begin() + std::ptrdiff_t(film.size() * 85 / 100));
    const std::string path = writeFile("cut.mp4", cut);
    LogCapture log;
    const std::unique_ptr<VideoDecoder> decoder = VideoDecoder::open(path);
    ASSERT_NE(decoder, nullptr);
    const std::vector<VideoFrame> frames = decodeAll(*decoder);
    // The exact number depends on how the encoder spread the bytes, so anything from 1 to 9
    // pictures passes.
    EXPECT_GE(frames.size(), 1u);
    EXPECT_LT(frames.size(), static_cast<std::size_t>(kVideoDecoderFrames));
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_TRUE(frames[i].image.isValid());
        if (i > 0) {
            // Strictly rising times show that no picture is repeated or handed out late around the
            // break.
            EXPECT_GT(frames[i].time, frames[i - 1].time);
        }
    }
    // This is what sets a cut film apart from a finished one, since nextFrame gives an empty value
    // in both cases.
    EXPECT_TRUE(decoder->failed());
    EXPECT_EQ(log.entries().size(), 1u);
    EXPECT_FALSE(decoder->nextFrame().has_value());
}

TEST_F(VideoDecoderTest, OnlyLocalFilesInTheShippedContainerOpen) {
    const std::string film = ENG_TEST_FILM;
    struct Case {
        std::string path;
        bool opens;
    };
    // The last two entries wrap the same film that opens in the first, so it is the protocol
    // prefix that must get them refused, not the contents.
    const Case cases[] = {
        {film, true},
        {"file:" + film, true},
        {ENG_TEST_FILM_OTHER_CONTAINER, false}, // the same pictures in a container the game does not ship
        {ENG_TEST_FILM_FIRST_FRAME, false},     // a PNG, which FFmpeg would show as a one-picture film
        {"concat:" + film + "|" + film, false}, // another protocol reading further files
        {"subfile,,start,0,end,0,,:" + film, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        LogCapture log;
        const std::unique_ptr<VideoDecoder> decoder = VideoDecoder::open(c.path);
        EXPECT_EQ(decoder != nullptr, c.opens);
        if (c.opens) {
            EXPECT_TRUE(log.entries().empty());
            continue;
        }
        ASSERT_EQ(log.entries().size(), 1u);
        EXPECT_EQ(log.entries()[0].level, eng::LogLevel::Warning);
        // The warning has to quote the path just as it was passed in, prefix included.
        EXPECT_NE(log.entries()[0].text.find(c.path), std::string::npos) << log.entries()[0].text;
    }
}

TEST_F(VideoDecoderTest, PicturesPastTheSizeCapAreRefusedBeforeDecoding) {
    for (const char* path : {ENG_TEST_FILM_WIDE, ENG_TEST_FILM_LARGE}) {
        SCOPED_TRACE(path);
        // SetUp checks only the main film. A missing file would also give null and one warning, so
        // its presence is settled first.
        ASSERT_TRUE(std::filesystem::exists(path));
        LogCapture log;
        EXPECT_EQ(VideoDecoder::open(path), nullptr);
        ASSERT_EQ(log.entries().size(), 1u);
        // The wording ties the refusal to the size cap. It must come from open itself, as
        // nextFrame is never called here.
        EXPECT_NE(log.entries()[0].text.find("larger than"), std::string::npos) << log.entries()[0].text;
    }
}

} // namespace
