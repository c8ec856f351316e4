// The browser build's codecs, Ogg Vorbis decoder, text renderer and film pictures, run under node.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/backends/web/StbTextRenderer.h"
#include "engine/backends/web/WebVorbis.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/media/ImageCodec.h"
#include "engine/media/VideoDecoder.h"
#include "engine/storage/Files.h"

namespace {

namespace fs = std::filesystem;

// A picture of four flat quarters (red, green, blue, white) so that row order and channels show.
eng::Image webQuarters(int w, int h, int channels) {
    eng::Image img = eng::Image::filled(w, h, channels, 255);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The cast comes first so the whole offset is computed in std::size_t and not in int.
            std::uint8_t* p = &img.pixels[(static_cast<std::size_t>(y) * w + x) * channels];
            // Row 0 is the top here. With odd sizes the right and bottom parts get the extra
            // column or row: 33 columns split into 16 and 17.
            const bool right = x >= w / 2, bottom = y >= h / 2;
            p[0] = !bottom && !right ? 255 : (bottom && right ? 255 : 0);
            p[1] = !bottom && right ? 255 : (bottom && right ? 255 : 0);
            p[2] = bottom && !right ? 255 : (bottom && right ? 255 : 0);
            // Alpha rises from 0 in the first column to 255 in the last, so w must be at least 2.
            // With w = 20, column 10 gets 10 * 255 / 19 = 134.
            if (channels == 4)
                p[3] = static_cast<std::uint8_t>(x * 255 / (w - 1));
        }
    return img;
}

const std::uint8_t* webPx(const eng::Image& img, int x, int y) {
    // Points into the image's own pixels, so it holds only while the image lives and its pixels
    // are not resized. x and y must lie inside the picture.
    return &img.pixels[(static_cast<std::size_t>(y) * img.width + x) * img.channels];
}

// Gives an empty folder for each call, so files from an earlier run can't change the result.
fs::path webTmp(const std::string& name) {
    fs::path p = fs::path(MS_WEB_TEST_TMP) / name;
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

} // namespace

TEST(WebImageCodec, JpegKeepsTheQuartersInPlaceInBothRowOrders) {
    const eng::Image src = webQuarters(64, 48, 3);
    for (const eng::RowOrder rows : {eng::RowOrder::TopFirst, eng::RowOrder::BottomFirst}) {
        SCOPED_TRACE(rows == eng::RowOrder::TopFirst ? "top first" : "bottom first");
        const std::vector<std::uint8_t> jpg = eng::encodeJpeg(src, 90, rows);
        ASSERT_FALSE(jpg.empty());
        EXPECT_EQ(eng::detectImageFormat(jpg), eng::ImageFormat::Jpeg);
        auto back = eng::decodeJpeg(jpg);
        ASSERT_TRUE(back);
        ASSERT_EQ(back->width, 64);
        ASSERT_EQ(back->height, 48);
        // Top-left red when the rows went in top first; bottom-first rows come out upside down.
        const std::uint8_t* topLeft = webPx(*back, 8, 6);
        if (rows == eng::RowOrder::TopFirst) {
            EXPECT_GT(topLeft[0], 200);
            // The limits are loose because JPEG is lossy; the sampled pixel (8, 6) lies well
            // inside the 32 x 24 quarter, away from the blurred borders.
            EXPECT_LT(topLeft[2], 60);
        } else {
            // The source's first row becomes the bottom of the picture, so its blue bottom-left
            // quarter shows at the top left.
            EXPECT_GT(topLeft[2], 200);
            EXPECT_LT(topLeft[0], 60);
        }
    }
}

TEST(WebImageCodec, JpegShrinksWhileDecodingWithSizesRoundedUp) {
    // Neither 33 nor 17 divides by 2, 4 or 8, so rounding down would show in every shrunken case:
    // 33 / 8 = 4.125 must give 5, and 17 / 8 = 2.125 must give 3.
    const std::vector<std::uint8_t> jpg = eng::encodeJpeg(webQuarters(33, 17, 3), 90);
    struct Case {
        int denominator, width, height;
    };
    for (const Case c : {Case{1, 33, 17}, Case{2, 17, 9}, Case{4, 9, 5}, Case{8, 5, 3}}) {
        SCOPED_TRACE(c.denominator);
        auto img = eng::decodeJpeg(jpg, c.denominator);
        ASSERT_TRUE(img);
        EXPECT_EQ(img->width, c.width);
        EXPECT_EQ(img->height, c.height);
        EXPECT_TRUE(img->isValid());
    }
}

TEST(WebImageCodec, PngKeepsChannelsAndAlpha) {
    for (const int channels : {3, 4}) {
        SCOPED_TRACE(channels);
        const eng::Image src = webQuarters(20, 10, channels);
        auto back = eng::decodePng(eng::encodePng(src));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->channels, channels);
        // With four channels the first column has alpha 0 and must still keep its colour, so the
        // codec may not multiply colour by alpha.
        EXPECT_EQ(back->pixels, src.pixels); // lossless
    }
}

TEST(WebImageCodec, DamagedDataFailsWithOneWarning) {
    std::vector<std::uint8_t> jpg = eng::encodeJpeg(webQuarters(64, 64, 3), 80);
    std::vector<std::uint8_t> png = eng::encodePng(webQuarters(64, 64, 3));
    // A PNG header that claims a picture of 60000 x 60000 pixels.
    std::vector<std::uint8_t> huge(png.begin(), png.begin() + 33);
    // The first 33 bytes of a PNG are its 8-byte signature and the 25-byte header chunk. Width
    // sits at bytes 16 to 19 and height at 20 to 23, highest byte first; 0xEA60 is 60000.
    huge[16] = 0, huge[17] = 0, huge[18] = 0xEA, huge[19] = 0x60;
    huge[20] = 0, huge[21] = 0, huge[22] = 0xEA, huge[23] = 0x60;
    struct Case {
        const char* what;
        std::vector<std::uint8_t> data;
    };
    const std::vector<Case> cases = {
        {"cut-off JPEG", std::vector<std::uint8_t>(jpg.begin(), jpg.begin() + jpg.size() / 2)},
        {"cut-off PNG", std::vector<std::uint8_t>(png.begin(), png.begin() + png.size() / 2)},
        {"PNG claiming too many pixels", huge},
        {"not a picture", std::vector<std::uint8_t>(100, 7)},
        {"nothing", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each case, so the count below covers that case alone.
        eng::LogCapture log;
        EXPECT_FALSE(eng::decodeImage(c.data));
        EXPECT_EQ(log.count(eng::LogLevel::Warning), 1);
    }
}

// The browser's library has no floating-point to_chars / from_chars: the engine's own shortest writer
// gives forms such as "6e+01", and its reader must take every one of them back (a look document full of
// them was once refused whole).
TEST(WebNumberText, ShortestTextReadsBackToTheSameFloat) {
    // Covers zero, both signs, values with long and short digits, the largest float (3.4028235e38)
    // and one just above the smallest normal float.
    const float values[] = {0.0f,         60.0f, -60.0f, 0.5f,          0.1f,     1e-14f,     2.5444436e-14f,
                            123456789.0f, 1e10f, -3e7f,  3.4028235e38f, 1.5e-38f, 0.13545235f};
    for (const float v : values) {
        char buf[32];
        char* end = eng::formatShortest(buf, buf + sizeof buf, v);
        // The text is taken from the returned end, without relying on a closing zero byte in the
        // buffer.
        const std::string text(buf, end);
        // No tested value is -1, so a reader that reports success without storing a result is
        // caught.
        float back = -1.0f;
        const eng::NumberParse r = eng::parseFloat(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(r.ec, std::errc()) << text;
        EXPECT_EQ(r.ptr, text.data() + text.size()) << text;
        // Compared exactly and not within a tolerance: the shortest text must still name the very
        // same float.
        EXPECT_EQ(back, v) << text;
    }
}

TEST(WebNumberText, PlusSignsOnlyAfterTheExponentLetter) {
    struct Case {
        const char* text;
        bool ok;
        double value;
        std::size_t used;
    };
    // The last number is how many characters the reader takes. It stops before "]" or ",", refuses
    // a leading plus, and ends "6+1" after the 6. In "6e+" no digit follows the sign, so the
    // exponent is given back and only the 6 is read.
    const Case cases[] = {
        {"6e+01", true, 60.0, 5}, {"6E+01]", true, 60.0, 5}, {"1.5e-3,", true, 0.0015, 6},
        {"+6", false, 0.0, 0},    {"6+1", true, 6.0, 1},     {"6e+", true, 6.0, 1},
    };
    for (const Case& c : cases) {
        const std::string text = c.text;
        double v = -1.0;
        const eng::NumberParse r = eng::parseDouble(text.data(), text.data() + text.size(), v);
        EXPECT_EQ(r.ec == std::errc(), c.ok) << c.text;
        // For refused text only the error is checked, not the value or the end position.
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
            EXPECT_EQ(static_cast<std::size_t>(r.ptr - text.data()), c.used) << c.text;
        }
    }
}

TEST(WebVorbis, DecodesTheGamesJingleAndRefusesGarbage) {
    auto bytes = eng::Files::readAllBytes(
        eng::FileLocation::absolute(fs::path(MS_ASSETS_DIR) / "sounds/audiofilm/ManeStreet_logo_jingle.ogg"));
    ASSERT_TRUE(bytes);
    eng::Ref<eng::AudioClip> clip = eng::decodeOggVorbis(*bytes, "jingle");
    ASSERT_TRUE(clip);
    // The clip is a real asset, so the limits are loose and a new mix of the jingle need not
    // change the test.
    EXPECT_GE(clip->channels(), 1);
    EXPECT_GT(clip->sampleRate(), 8000);
    EXPECT_GT(clip->length(), 1.0f);

    // The cut stream still begins like the real file, while the noise is one repeated byte with no
    // page mark in it, so the decoder has to fail at different points.
    std::vector<std::uint8_t> cut(bytes->begin(), bytes->begin() + 200);
    std::vector<std::uint8_t> noise(4096, 0x5A);
    for (const auto* bad : {&cut, &noise}) {
        eng::LogCapture log;
        EXPECT_FALSE(eng::decodeOggVorbis(*bad, "bad"));
        EXPECT_EQ(log.count(eng::LogLevel::Warning), 1);
    }
}

TEST(WebText, LinesAndAlignmentFollowTheFont) {
    auto text = eng::StbTextRenderer::create(MS_WEB_FONT_FILE);
    ASSERT_TRUE(text);
    const eng::Vec2 one = text->measureText("Sporty", 32);
    const eng::Vec2 two = text->measureText("Sporty\nKid", 32);
    EXPECT_GT(one.x, 32.0f);
    EXPECT_GT(one.y, 20.0f);
    EXPECT_EQ(two.x, one.x); // the wider line sets the width
    // Two lines need nearly twice the height of one, and doubling the size below nearly doubles
    // the width; 1.8 leaves room for rounding and line spacing.
    EXPECT_GT(two.y, 1.8f * one.y);
    EXPECT_GT(text->measureText("Sporty", 64).x, 1.8f * one.x);

    // The short line sits left, in the middle or right; its ink starts further right each time.
    auto firstInk = [](const eng::Ref<eng::Texture>& t) {
        // Columns are the outer loop, so the first hit is the leftmost inked column. Only rows
        // from h / 2 on are scanned: ink of the wide line would give the same column for every
        // alignment. The + 3 picks alpha out of four bytes per pixel, and -1 means no ink was
        // found.
        const int w = t->width(), h = t->height();
        for (int x = 0; x < w; ++x)
            for (int y = h / 2; y < h; ++y)
                if (t->data()[(static_cast<std::size_t>(y) * w + x) * 4 + 3] > 128)
                    return x;
        return -1;
    };
    const eng::Color ink{1, 1, 1, 1};
    const int left = firstInk(text->renderText("Sporty\nKid", 32, ink, eng::TextLineAlignment::Left));
    const int mid = firstInk(text->renderText("Sporty\nKid", 32, ink, eng::TextLineAlignment::Center));
    const int right = firstInk(text->renderText("Sporty\nKid", 32, ink, eng::TextLineAlignment::Right));
    // Rules out the -1 for no ink, which would otherwise pass the comparison with mid.
    EXPECT_GE(left, 0);
    EXPECT_LT(left, mid);
    EXPECT_LT(mid, right);
    EXPECT_FALSE(text->renderText("", 32, ink));
}

TEST(WebFilm, PicturesComeInOrderAndAMissingOneEndsTheFilm) {
    const fs::path dir = webTmp("film");
    const fs::path film = dir / "logo.mp4";
    // The pictures lie in a folder named after the film plus ".frames". logo.mp4 itself is never
    // written, so open() must manage with the folder alone.
    const fs::path frames = dir / "logo.mp4.frames";
    fs::create_directories(frames);
    for (int i = 1; i <= 3; ++i) {
        const std::vector<std::uint8_t> jpg = eng::encodeJpeg(webQuarters(32, 16, 3), 80);
        char name[16];
        // Numbers start at 1 and have four digits, so the first picture is 0001.jpg.
        std::snprintf(name, sizeof name, "%04d.jpg", i);
        std::ofstream(frames / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(jpg.data()), static_cast<std::streamsize>(jpg.size()));
    }
    // Promises four pictures although three were written. The temporary streams close at the end
    // of their statements, so all the files are complete before open().
    std::ofstream(frames / "film.txt") << "rate 10\nframes 4\n";
    auto dec = eng::VideoDecoder::open(film.string());
    ASSERT_TRUE(dec);
    EXPECT_EQ(dec->width(), 32);
    EXPECT_EQ(dec->height(), 16);
    EXPECT_DOUBLE_EQ(dec->frameRate(), 10.0);
    // Follows the promised count, 4 pictures at 10 per second = 0.4 s, not the three on disk.
    EXPECT_DOUBLE_EQ(dec->duration(), 0.4);
    for (int i = 0; i < 3; ++i) {
        auto f = dec->nextFrame();
        ASSERT_TRUE(f);
        // Times count from 0, so the pictures come at 0, 0.1 and 0.2 s.
        EXPECT_DOUBLE_EQ(f->time, i * 0.1);
        EXPECT_EQ(f->image.width, 32);
    }
    // Opened after the good pictures, so the single entry checked below belongs to the failed
    // read.
    eng::LogCapture log;
    EXPECT_FALSE(dec->nextFrame()); // the fourth picture is missing
    // nextFrame() gives no picture here, and failed() tells that the film broke off on an error.
    EXPECT_TRUE(dec->failed());
    EXPECT_TRUE(log.contains(eng::LogLevel::Warning, "picture 4"));
    EXPECT_EQ(log.entries().size(), 1u);

    eng::LogCapture none;
    // Neither this film nor a folder of pictures for it exists, so open() gives null with one
    // warning.
    EXPECT_FALSE(eng::VideoDecoder::open((dir / "other.mp4").string()));
    EXPECT_EQ(none.count(eng::LogLevel::Warning), 1);
}
