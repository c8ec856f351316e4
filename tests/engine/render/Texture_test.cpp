#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

using namespace eng;

namespace {

TEST(Texture, PixelYCountsFromTheBottomWhileBytesStartAtTheTop) {
    Texture t(3, 2, TextureFormat::RGB24);
    t.setPixel(0, 0, {1, 0, 0, 1});    // bottom-left
    t.setPixel(2, 1, {0, 0, 1, 0.2f}); // top-right
    const std::uint8_t* d = t.data();
    // Top row first: the top-right pixel is the third pixel of the first row.
    EXPECT_EQ(d[2 * 3 + 2], 255);
    // The bottom-left pixel opens the second row.
    EXPECT_EQ(d[3 * 3 + 0], 255);
    EXPECT_EQ(t.getPixel(0, 0), (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(t.getPixel(2, 1).a, 1.0f); // RGB keeps no alpha
}

TEST(Texture, BlockReadsClampAndBlockWritesSkipOutsideParts) {
    Texture t(4, 4);
    t.fill({0, 0, 0, 1});
    std::vector<Color> block(3 * 2, Color{0, 1, 0, 1});
    t.setPixels(2, 3, 3, 2, block); // only (2,3) and (3,3) are inside
    int green = 0;
    for (const Color& c : t.getPixels())
        if (c.g > 0.5f)
            ++green;
    EXPECT_EQ(green, 2);
    std::vector<Color> read = t.getPixels(3, 3, 2, 2); // clamps to the corner texel
    ASSERT_EQ(read.size(), 4u);
    for (const Color& c : read)
        EXPECT_EQ(c, (Color{0, 1, 0, 1}));
}

TEST(Texture, PixelListsRunRowByRowFromTheBottom) {
    Texture t(2, 2);
    t.setPixels({{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}});
    EXPECT_EQ(t.getPixel(1, 0), (Color{0, 1, 0, 1}));
    EXPECT_EQ(t.getPixel(0, 1), (Color{0, 0, 1, 1}));
    LogCapture log;
    t.setPixels(std::vector<Color>(3));
    EXPECT_TRUE(log.contains(LogLevel::Error, "setPixels"));
    EXPECT_EQ(t.getPixel(1, 0), (Color{0, 1, 0, 1}));
}

TEST(Texture, WrapModeDecidesOutOfRangeReads) {
    Texture t(2, 1);
    t.setPixel(0, 0, {1, 0, 0, 1});
    t.setPixel(1, 0, {0, 1, 0, 1});
    t.setWrapMode(TextureWrap::Repeat);
    EXPECT_EQ(t.getPixel(2, 0), (Color{1, 0, 0, 1}));
    EXPECT_EQ(t.getPixel(-1, 0), (Color{0, 1, 0, 1}));
    t.setWrapMode(TextureWrap::Clamp);
    EXPECT_EQ(t.getPixel(5, 0), (Color{0, 1, 0, 1}));
    EXPECT_EQ(t.getPixel(-3, 0), (Color{1, 0, 0, 1}));
}

TEST(Texture, ApplyAndCopiesChangeVersionAndIdentity) {
    Texture t(2, 2);
    auto v = t.version();
    t.setPixel(0, 0, Color::black());
    EXPECT_EQ(t.version(), v); // uploads wait for apply()
    t.apply();
    EXPECT_GT(t.version(), v);
    Texture c = t;
    EXPECT_NE(c.id(), t.id());
    EXPECT_EQ(c.getPixel(0, 0), Color::black());
    EXPECT_EQ(Texture::toByte(0.5f), 128);
    EXPECT_EQ(Texture::toByte(-1.0f), 0);
    EXPECT_EQ(Texture::toByte(2.0f), 255);
}

TEST(RenderTexture, ColourBufferIsATextureWithoutCpuPixels) {
    RenderTexture rt(64, 32, 24);
    const Ref<Texture>& tex = rt.colorTexture();
    EXPECT_TRUE(tex->isRenderTarget());
    EXPECT_EQ(tex->renderTargetId(), rt.id());
    EXPECT_EQ(tex->width(), 64);
    EXPECT_EQ(tex->dataSize(), 0u);
    rt.resize(10, 20);
    EXPECT_EQ(tex->height(), 20);
    EXPECT_EQ(RenderTexture(8, 8, 0).depth(), 0);
}

} // namespace
