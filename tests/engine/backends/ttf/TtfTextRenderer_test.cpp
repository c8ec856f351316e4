/*
 * Checks that text becomes a texture of the measured size with its shape in the alpha channel, and
 * that glyphs are cached by size. The fixture opens the default font for each test and skips the
 * test when it can't. Two tests outside the fixture pass their own path and follow the two moments
 * of failure: a missing file at create(), and a file that is no font at the first text.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/backends/ttf/TtfTextRenderer.h"
#include "engine/core/Log.h"

using namespace eng;

namespace {

class TtfText : public ::testing::Test {
  protected:
    // A skip in SetUp keeps the test body from running, so the tests may use the renderer without
    // a null check.
    void SetUp() override {
        text = TtfTextRenderer::create();
        if (!text)
            GTEST_SKIP() << "the CJK font is not installed";
    }

    // Leftmost and rightmost columns with any coverage in the rows [y0, y1) (texel rows from the bottom).
    static std::pair<int, int> inkColumns(const Texture& t, int y0, int y1) {
        // With no ink in the rows the result stays {width, -1}, so lo > hi means empty.
        int lo = t.width(), hi = -1;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < t.width(); ++x)
                if (t.getPixel(x, y).a > 0.5f) {
                    lo = std::min(lo, x);
                    hi = std::max(hi, x);
                }
        return {lo, hi};
    }

    std::unique_ptr<TtfTextRenderer> text;
};

TEST_F(TtfText, PictureHasTheMeasuredSizeTheColourAndCoverageInAlpha) {
    Ref<Texture> t = text->renderText("Mane Street", 32, {1, 0.5f, 0, 1});
    ASSERT_TRUE(t);
    EXPECT_EQ(t->format(), TextureFormat::RGBA32);
    Vec2 size = text->measureText("Mane Street", 32);
    EXPECT_EQ(t->width(), static_cast<int>(size.x));
    EXPECT_EQ(t->height(), static_cast<int>(size.y));
    EXPECT_GT(t->width(), 100);
    EXPECT_GE(t->height(), 32);
    int covered = 0;
    for (const Color& c : t->getPixels()) {
        // 0.5 * 255 = 127.5 rounds to 128, and this must hold even where alpha is 0.
        EXPECT_EQ(Texture::toByte(c.g), 128); // straight alpha: every pixel carries the colour
        if (c.a > 0.9f)
            ++covered;
    }
    EXPECT_GT(covered, 100);
    EXPECT_FALSE(text->renderText("", 32, Color::white()));
}

TEST_F(TtfText, GlyphsAreRasterisedOncePerSize) {
    text->renderText("abc", 20, Color::white());
    // Later counts are compared with this one, so the test does not depend on how many glyphs the
    // first text cached.
    const std::size_t afterFirst = text->cachedGlyphCount();
    text->renderText("cab", 20, Color::white());
    EXPECT_EQ(text->cachedGlyphCount(), afterFirst);
    text->renderText("abcd", 20, Color::white());
    EXPECT_EQ(text->cachedGlyphCount(), afterFirst + 1);
    text->renderText("a", 21, Color::white());
    // One more for "d" at size 20 and one for "a" at size 21, since a glyph is cached per size.
    EXPECT_EQ(text->cachedGlyphCount(), afterFirst + 2);
    // The same request gives the same picture back.
    EXPECT_EQ(text->renderText("cab", 20, Color::white()), text->renderText("cab", 20, Color::white()));
}

TEST_F(TtfText, LinesStackAndAlign) {
    Ref<Texture> one = text->renderText("WWWW", 24, Color::white());
    Ref<Texture> two = text->renderText("WWWW\nii", 24, Color::white(), TextLineAlignment::Right);
    ASSERT_TRUE(one && two);
    // The wider line sets the width, so adding "ii" must not change it.
    EXPECT_EQ(two->width(), one->width());
    EXPECT_GT(two->height(), one->height() * 3 / 2);
    // The short second line (the bottom rows) hugs the right edge.
    auto [lo, hi] = inkColumns(*two, 0, two->height() / 2);
    EXPECT_GT(lo, two->width() / 2);
    // hi is a column index, at most width - 1; the 6 texels allow for the blank margin beside the
    // last glyph.
    EXPECT_GE(hi, two->width() - 6);
}

TEST_F(TtfText, CjkAndBrokenUtf8StillDraw) {
    Ref<Texture> cjk = text->renderText("小马", 32, Color::white());
    ASSERT_TRUE(cjk);
    EXPECT_GT(cjk->width(), 50);
    // The literal is split because a hex escape takes every hex digit that follows: "\xfeB" would
    // read B as part of the number. The bytes 0xff and 0xfe never occur in valid UTF-8.
    Ref<Texture> broken = text->renderText(std::string("A\xff\xfe"
                                                       "B"),
                                           32, Color::white());
    ASSERT_TRUE(broken);
    // Wider than "AB" alone, so the bad bytes take up room and are not silently dropped.
    EXPECT_GT(broken->width(), text->measureText("AB", 32).x);
}

TEST(TtfTextMissingFont, GivesNullAndALogLine) {
    LogCapture log;
    EXPECT_FALSE(TtfTextRenderer::create("/nonexistent/font.ttf"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "/nonexistent/font.ttf"));
}

// The font opens at the first text, so a file that is no font is found out then: one log line, no
// picture, and no crash for this size or any other.
TEST(TtfTextMissingFont, AFileThatIsNoFontGivesNoPictureAndALogLineAtTheFirstText) {
    // The process id keeps test runs at the same time from sharing the file.
    const std::filesystem::path notAFont =
        std::filesystem::temp_directory_path() / ("ms-not-a-font-" + std::to_string(::getpid()) + ".ttf");
    // The temporary stream closes at the end of this statement, so the bytes are on file before
    // create() looks at them.
    std::ofstream(notAFont) << "these bytes are not a font";
    LogCapture log;
    auto text = TtfTextRenderer::create(notAFont.string());
    ASSERT_TRUE(text) << "a readable file is taken at start";
    EXPECT_FALSE(log.contains(LogLevel::Error, notAFont.string()));
    EXPECT_FALSE(text->renderText("Mane", 32, Color::white()));
    // A different size from the call above, so the failure must hold for the font as a whole and
    // not just for size 32.
    EXPECT_EQ(text->measureText("Mane", 20).x, 0.0f);
    EXPECT_TRUE(log.contains(LogLevel::Error, notAFont.string()));
    std::filesystem::remove(notAFont);
}

} // namespace
