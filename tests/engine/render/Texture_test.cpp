/*
 * Pins down how textures store, address and release their pixels. The early tests cover the
 * bottom-up coordinates, block access at the edges, wrapping and versions. The later ones follow a
 * texture's life: a pixel source may supply the picture on demand or ahead of time on a worker,
 * markUploaded() may then drop the CPU copy, and a later question either decodes again or is
 * refused with a log line. Whether a copy is dropped depends on setKeepPixels(), which has to be
 * called before the upload is marked.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

using namespace eng;

namespace {

TEST(Texture, PixelYCountsFromTheBottomWhileBytesStartAtTheTop) {
    Texture t(3, 2, TextureFormat::RGB24);
    t.setPixel(0, 0, {1, 0, 0, 1});    // bottom-left
    t.setPixel(2, 1, {0, 0, 1, 0.2f}); // top-right
    // Three bytes make a texel and a row of three takes nine bytes with no padding. Index 8 is
    // therefore the blue byte of the top row's last texel, and index 9 the red byte of the first
    // texel in the row below.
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
    // The block covers columns 2 to 4 and rows 3 to 4 of a 4 by 4 texture, so four of its six
    // texels fall outside and must be dropped, not wrapped or clamped onto the edge.
    t.setPixels(2, 3, 3, 2, block); // only (2,3) and (3,3) are inside
    int green = 0;
    for (const Color& c : t.getPixels())
        if (c.g > 0.5f)
            ++green;
    EXPECT_EQ(green, 2);
    // Columns 3 to 4 and rows 3 to 4 all clamp to texel (3,3), which the write above made green.
    std::vector<Color> read = t.getPixels(3, 3, 2, 2); // clamps to the corner texel
    ASSERT_EQ(read.size(), 4u);
    for (const Color& c : read)
        EXPECT_EQ(c, (Color{0, 1, 0, 1}));
}

TEST(Texture, BlockReadAndWriteReuseTheCallersBufferAndRoundTrip) {
    Texture t(5, 4);
    // The gradient gives each texel its own colour, so a read with swapped axes or a wrong row
    // length cannot pass by chance.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            t.setPixel(x, y, {x / 4.0f, y / 3.0f, 0.5f, 1});
    // A block hanging over the top-right corner: reads clamp, rows run from the block's bottom.
    std::vector<Color> buf(3 * 3 + 2, Color::white()); // more room than needed: the tail stays
    // Entry k holds column k % 3 and row k / 3 of the block. Entry 3 is thus texel (3,3), and
    // entry 8 asks for (5,4), which clamps to (4,3).
    ASSERT_TRUE(t.readBlock(3, 2, 3, 3, buf));
    EXPECT_EQ(buf[0], t.getPixel(3, 2));
    EXPECT_EQ(buf[2], t.getPixel(4, 2)) << "x 5 clamps to the last column";
    EXPECT_EQ(buf[3], t.getPixel(3, 3));
    EXPECT_EQ(buf[8], t.getPixel(4, 3)) << "y 4 clamps to the top row";
    EXPECT_EQ(buf[9], Color::white());
    EXPECT_EQ(t.getPixels(3, 2, 3, 3), std::vector<Color>(buf.begin(), buf.begin() + 9));

    // Writing it back marked red changes only the texels inside the texture.
    const Color left = t.getPixel(2, 2);
    for (std::size_t k = 0; k < 9; ++k)
        buf[k] = {1, 0, 0, 1};
    // Columns 3 to 5 and rows 2 to 4 overlap the 5 by 4 texture in two columns and two rows, hence
    // four red texels. A write that clamped like a read would give the same count here, so the
    // check of the left neighbour and the outside test further on matter too.
    ASSERT_TRUE(t.writeBlock(3, 2, 3, 3, buf));
    int red = 0;
    for (const Color& c : t.getPixels())
        red += c == Color{1, 0, 0, 1};
    EXPECT_EQ(red, 4) << "(3,2) (4,2) (3,3) (4,3)";
    EXPECT_EQ(t.getPixel(2, 2), left) << "the column left of the block stays";
}

TEST(Texture, BlockAccessRefusesTooSmallBuffersAndEmptyBlocks) {
    Texture t(4, 4);
    t.fill({0, 0, 1, 1});
    LogCapture log;
    // A 2 by 2 block needs four entries, and this buffer has three.
    std::vector<Color> small(3, Color::white());
    EXPECT_FALSE(t.readBlock(0, 0, 2, 2, small));
    EXPECT_EQ(small, std::vector<Color>(3, Color::white())) << "a refused read leaves the buffer alone";
    EXPECT_FALSE(t.writeBlock(0, 0, 2, 2, small));
    EXPECT_EQ(t.getPixel(0, 0), (Color{0, 0, 1, 1}));
    EXPECT_EQ(log.count(LogLevel::Error), 2);
    // A block without area is refused as well. The buffer size cannot be the reason here, since no
    // entries would be needed.
    EXPECT_FALSE(t.readBlock(0, 0, 0, 2, small));
    EXPECT_FALSE(t.writeBlock(1, 1, 2, -1, small));
    // A block wholly outside is accepted and changes nothing.
    std::vector<Color> four(4, Color::white());
    // Columns 10 to 11 and rows -7 to -6 never meet the texture. Success means that the request
    // was well formed, not that a texel changed.
    EXPECT_TRUE(t.writeBlock(10, -7, 2, 2, four));
    for (const Color& c : t.getPixels())
        EXPECT_EQ(c, (Color{0, 0, 1, 1}));
}

TEST(Texture, PixelListsRunRowByRowFromTheBottom) {
    Texture t(2, 2);
    // Entry y * 2 + x belongs to texel (x,y): the green entry at index 1 is (1,0) and the blue one
    // at index 2 is (0,1).
    t.setPixels({{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}});
    EXPECT_EQ(t.getPixel(1, 0), (Color{0, 1, 0, 1}));
    EXPECT_EQ(t.getPixel(0, 1), (Color{0, 0, 1, 1}));
    LogCapture log;
    // Three colours for four texels: the whole call is rejected with an error, and the earlier
    // pixels stay.
    t.setPixels(std::vector<Color>(3));
    EXPECT_TRUE(log.contains(LogLevel::Error, "setPixels"));
    EXPECT_EQ(t.getPixel(1, 0), (Color{0, 1, 0, 1}));
}

TEST(Texture, WrapModeDecidesOutOfRangeReads) {
    Texture t(2, 1);
    t.setPixel(0, 0, {1, 0, 0, 1});
    t.setPixel(1, 0, {0, 1, 0, 1});
    // With a width of 2, column 2 wraps to 0 and column -1 wraps to 1. A plain remainder would
    // give -1 for the second, so negative positions need their own handling.
    t.setWrapMode(TextureWrap::Repeat);
    EXPECT_EQ(t.getPixel(2, 0), (Color{1, 0, 0, 1}));
    EXPECT_EQ(t.getPixel(-1, 0), (Color{0, 1, 0, 1}));
    // Clamping sends column 5 to the last column, 1, and column -3 to column 0.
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
    // The copy carries the pixels but takes a new id, so the two are told apart even while their
    // contents match.
    Texture c = t;
    EXPECT_NE(c.id(), t.id());
    EXPECT_EQ(c.getPixel(0, 0), Color::black());
    // Half of 255 is 127.5 and rounds up to 128. Values outside 0 to 1 are clamped before the
    // conversion and do not wrap around.
    EXPECT_EQ(Texture::toByte(0.5f), 128);
    EXPECT_EQ(Texture::toByte(-1.0f), 0);
    EXPECT_EQ(Texture::toByte(2.0f), 255);
}

TEST(RenderTexture, ColourBufferIsATextureWithoutCpuPixels) {
    RenderTexture rt(64, 32, 24);
    // Held by reference across the resize below, which shows that the same texture object follows
    // the new size and need not be fetched again.
    const Ref<Texture>& tex = rt.colorTexture();
    EXPECT_TRUE(tex->isRenderTarget());
    EXPECT_EQ(tex->renderTargetId(), rt.id());
    EXPECT_EQ(tex->width(), 64);
    // The image lives on the GPU, so the texture reports a size in texels but holds no bytes.
    EXPECT_EQ(tex->dataSize(), 0u);
    rt.resize(10, 20);
    EXPECT_EQ(tex->height(), 20);
    EXPECT_EQ(RenderTexture(8, 8, 0).depth(), 0);
}

// A texture loaded from a file keeps only its GPU copy once uploaded.
class FreedTexture : public ::testing::Test {
  protected:
    // The order matters: fill() needs pixels to write to, and marking the upload is what releases
    // them once keeping is off. The texture has no pixel source, so its pixels cannot be brought
    // back. Clearing the log lets a test count only its own lines.
    void SetUp() override {
        tex.fill({1, 0, 0, 1});
        tex.setKeepPixels(false);
        tex.markUploaded();
        log.clear();
    }
    Texture tex{4, 2};
    LogCapture log;
};

TEST_F(FreedTexture, DropsItsPixelsButKeepsItsSizeAndVersion) {
    EXPECT_TRUE(tex.pixelsReleased());
    EXPECT_EQ(tex.dataSize(), 0u);
    EXPECT_EQ(tex.width(), 4);
    EXPECT_EQ(tex.height(), 2);
    const auto v = tex.version();
    // With no pixels left there is nothing new to upload, so apply() must do nothing.
    tex.apply();
    EXPECT_EQ(tex.version(), v) << "a new version would make the renderer re-upload nothing over the GPU copy";
}

// One way of touching pixels, with the name that a failing check prints.
struct PixelUse {
    const char* name;
    std::function<void(Texture&)> use;
};

TEST_F(FreedTexture, EveryReadOrWriteIsRefusedWithOneLogLine) {
    const PixelUse uses[] = {
        {"getPixel", [](Texture& t) { EXPECT_EQ(t.getPixel(0, 0), Color::clear()); }},
        {"getPixelBilinear", [](Texture& t) { EXPECT_EQ(t.getPixelBilinear(0.5f, 0.5f), Color::clear()); }},
        {"getPixels", [](Texture& t) { EXPECT_EQ(t.getPixels(0, 0, 2, 2), std::vector<Color>(4, Color::clear())); }},
        {"readBlock",
         [](Texture& t) {
             // A buffer of sufficient size is overwritten with clear colours although the call
             // fails, so the caller does not go on with old contents. A buffer that is too small,
             // in contrast, is left as it was.
             std::vector<Color> b(4, Color::white());
             EXPECT_FALSE(t.readBlock(0, 0, 2, 2, b));
             EXPECT_EQ(b, std::vector<Color>(4, Color::clear()));
         }},
        {"writeBlock", [](Texture& t) { EXPECT_FALSE(t.writeBlock(0, 0, 1, 1, std::vector<Color>{Color::white()})); }},
        {"setPixel", [](Texture& t) { t.setPixel(1, 1, Color::white()); }},
        {"setPixels", [](Texture& t) { t.setPixels(0, 0, 1, 1, {Color::white()}); }},
        {"fill", [](Texture& t) { t.fill(Color::white()); }},
        {"setData", [](Texture& t) { EXPECT_FALSE(t.setData(nullptr, 0)); }},
        {"data", [](Texture& t) { EXPECT_EQ(t.data(), nullptr); }},
    };
    // All entries use the same texture and run twice, so twenty calls in a row must leave a single
    // error. None of them may bring the pixels back by accident.
    for (const PixelUse& u : uses) {
        SCOPED_TRACE(u.name);
        u.use(tex);
        u.use(tex);
        EXPECT_TRUE(tex.pixelsReleased());
        EXPECT_EQ(tex.dataSize(), 0u);
    }
    EXPECT_EQ(log.count(LogLevel::Error), 1) << "one line per texture, not one per texel";
    ASSERT_FALSE(log.entries().empty());
    EXPECT_NE(log.entries()[0].text.find("setKeepPixels"), std::string::npos) << log.entries()[0].text;
}

TEST_F(FreedTexture, ResizingGivesItFreshPixelsAgain) {
    // A new size means new storage, so the released state ends here, and later reads and writes
    // work without an error.
    tex.resize(2, 2);
    EXPECT_FALSE(tex.pixelsReleased());
    tex.setPixel(1, 1, Color::white());
    EXPECT_EQ(tex.getPixel(1, 1), Color::white());
    EXPECT_EQ(log.count(LogLevel::Error), 0);
}

TEST(Texture, KeptPixelsAndRenderTargetsSurviveUpload) {
    Texture painted(2, 2); // made in code: kept unless told otherwise
    painted.fill(Color::white());
    painted.markUploaded();
    EXPECT_FALSE(painted.pixelsReleased());
    EXPECT_EQ(painted.getPixel(1, 1), Color::white());

    Texture file(2, 2);
    file.setKeepPixels(false);
    // The last setting before the upload counts. The 16 bytes expected below are 2 by 2 texels of
    // four bytes.
    file.setKeepPixels(true); // the colour lab paints this one
    file.markUploaded();
    EXPECT_EQ(file.dataSize(), 16u);

    RenderTexture rt(8, 8, 0);
    // A render target has no CPU pixels to give up, so it must not be marked as released even when
    // told not to keep them.
    rt.colorTexture()->setKeepPixels(false);
    rt.colorTexture()->markUploaded();
    EXPECT_FALSE(rt.colorTexture()->pixelsReleased());
}

// Sets all four channels to 255, so each texel reads back as opaque white.
std::optional<Image> redPicture(int w, int h) { return Image::filled(w, h, 4, 255); }

TEST(Texture, APendingPictureArrivesAtTheFirstQuestionAndDecodesOnce) {
    // Shared so that the count outlives any copy of the source, and atomic because a source may
    // run on a worker thread.
    auto calls = std::make_shared<std::atomic<int>>(0);
    Texture t;
    t.setName("pending");
    t.setPixelSource([calls] {
        ++*calls;
        return redPicture(3, 2);
    });
    EXPECT_TRUE(t.pixelsPending());
    EXPECT_EQ(*calls, 0) << "nothing decodes before it is needed";
    // Asking for the width is enough to run the source; the checks after it use the picture that
    // has now arrived.
    EXPECT_EQ(t.width(), 3);
    EXPECT_EQ(t.height(), 2);
    EXPECT_FALSE(t.pixelsPending());
    EXPECT_EQ(t.format(), TextureFormat::RGBA32);
    EXPECT_EQ(t.getPixel(0, 0), Color::white());
    // Neither a late prefetch nor a copy may run the source again. The copy holds the finished 24
    // bytes, 3 by 2 texels of four bytes.
    t.prefetch();
    Texture copy = t;
    EXPECT_EQ(copy.dataSize(), 24u);
    EXPECT_EQ(*calls, 1);
}

TEST(Texture, AFreedPictureFromAFileDecodesAgainWhenItsPixelsAreAskedFor) {
    // A second renderer (or a read) after the upload gets the picture back instead of a blank.
    auto calls = std::make_shared<std::atomic<int>>(0);
    LogCapture log;
    Texture t;
    t.setName("lock");
    t.setKeepPixels(false);
    t.setPixelSource([calls] {
        ++*calls;
        return redPicture(3, 2);
    });
    // The first question for data runs the source once, so there is a picture for markUploaded()
    // to release.
    ASSERT_EQ(t.dataSize(), 24u);
    t.markUploaded();
    EXPECT_TRUE(t.pixelsReleased());
    EXPECT_EQ(t.width(), 3) << "the size is known without decoding again";
    EXPECT_EQ(*calls, 1);
    // The bytes are gone but the source is still known, so this question decodes a second time. No
    // error is logged, unlike for a released texture that has no source.
    EXPECT_EQ(t.dataSize(), 24u);
    EXPECT_EQ(t.getPixel(2, 1), Color::white());
    EXPECT_FALSE(t.pixelsReleased());
    EXPECT_EQ(*calls, 2);
    EXPECT_EQ(log.count(LogLevel::Error), 0);
}

TEST(Texture, TransparencyIsKnownOnlyForPixelsThatArrivedAndOutlivesTheFreedCopy) {
    Texture t;
    t.setKeepPixels(false);
    // Each byte is zero, alpha included, so the picture is fully transparent once it has arrived.
    t.setPixelSource([] { return std::optional<Image>(Image::filled(2, 2, 4, 0)); });
    // The question neither waits nor decodes. A wrong "yes" would hide something visible, so the
    // answer is no until the pixels are known.
    EXPECT_FALSE(t.fullyTransparent()) << "a picture still on its way may show";
    ASSERT_EQ(t.dataSize(), 16u);
    t.markUploaded();
    // The answer has to be kept from before the release, since there are no pixels left to look
    // at.
    EXPECT_TRUE(t.fullyTransparent());

    // A new texture starts out clear, so it counts as transparent until something is painted and
    // applied.
    Texture drawn(2, 2);
    EXPECT_TRUE(drawn.fullyTransparent());
    drawn.setPixel(1, 0, {0, 0, 0, 0.5f});
    drawn.apply();
    EXPECT_FALSE(drawn.fullyTransparent()) << "a new version is looked at again";
}

TEST(Texture, OpaquenessNeedsEveryAlphaAt255AndOutlivesTheFreedCopy) {
    struct Case {
        const char* name;
        TextureFormat format;
        // The odd texel is written last, after a fill with alpha 1. At 254/255 it is stored as
        // byte 254, one short of opaque, which must already count as not opaque. In RGB24 there is
        // nowhere to store an alpha, so even 0 leaves the texture opaque.
        float lastAlpha; // alpha of one texel, the others are opaque
        bool opaque;
    };
    const Case cases[] = {
        {"all_opaque", TextureFormat::RGBA32, 1.0f, true},
        {"one_texel_nearly_opaque", TextureFormat::RGBA32, 254.0f / 255.0f, false},
        {"one_texel_transparent", TextureFormat::RGBA32, 0.0f, false},
        {"no_alpha_channel", TextureFormat::RGB24, 0.0f, true},
    };
    for (const Case& c : cases) {
        Texture t(3, 2, c.format);
        t.fill({0.2f, 0.4f, 0.6f, 1});
        t.setPixel(2, 1, {0.2f, 0.4f, 0.6f, c.lastAlpha});
        t.apply();
        EXPECT_EQ(t.fullyOpaque(), c.opaque) << c.name;
        EXPECT_FALSE(t.fullyTransparent()) << c.name;
    }

    Texture pending;
    pending.setKeepPixels(false);
    pending.setPixelSource([] { return std::optional<Image>(Image::filled(2, 2, 4, 255)); });
    // The cautious answer again: treating the picture as opaque too early could hide what lies
    // behind it.
    EXPECT_FALSE(pending.fullyOpaque()) << "a picture still on its way may let things through";
    ASSERT_EQ(pending.dataSize(), 16u);
    pending.markUploaded();
    ASSERT_TRUE(pending.pixelsReleased());
    // Found out before the bytes were released and still valid afterwards, since the version has
    // not changed.
    EXPECT_TRUE(pending.fullyOpaque());

    Texture drawn(2, 2);
    drawn.fill({1, 1, 1, 1});
    drawn.apply();
    EXPECT_TRUE(drawn.fullyOpaque());
    drawn.setPixel(0, 1, {1, 1, 1, 0.5f});
    drawn.apply();
    EXPECT_FALSE(drawn.fullyOpaque()) << "a new version is looked at again";
    EXPECT_FALSE(Texture().fullyOpaque()) << "an empty texture has nothing to cover with";
}

TEST(Texture, APrefetchedPictureDecodesOnAWorkerThread) {
    const std::thread::id main = std::this_thread::get_id();
    // Both values are shared with the source, so they stay alive for as long as a worker may hold
    // it. The id is written before the atomic flag, so a thread that sees the flag set can read
    // the id without a race.
    auto decodedOn = std::make_shared<std::thread::id>();
    auto started = std::make_shared<std::atomic<bool>>(false);
    Texture t;
    t.setPixelSource([decodedOn, started] {
        *decodedOn = std::this_thread::get_id();
        *started = true;
        return redPicture(2, 2);
    });
    t.prefetch();
    // Give the worker the chance to claim the job; should it be slow, the main thread decodes itself.
    for (int i = 0; i < 200 && !*started; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Makes sure the picture is in place, whichever thread produced it, before its size is
    // checked.
    ASSERT_TRUE(t.resolvePixels());
    if (*started) {
        EXPECT_NE(*decodedOn, main);
    }
    EXPECT_EQ(t.dataSize(), 16u);
}

TEST(Texture, AFailedDecodeLeavesAnEmptyTextureAndOneLine) {
    LogCapture log;
    Texture t;
    t.setName("broken");
    t.setPixelSource([]() -> std::optional<Image> { return std::nullopt; });
    // The prefetch and the questions after it meet the same failure, yet one warning is logged in
    // total. The texture then stops being pending and stays empty instead of running the source
    // again for each question.
    t.prefetch();
    EXPECT_EQ(t.width(), 0);
    EXPECT_EQ(t.dataSize(), 0u);
    EXPECT_EQ(t.getPixel(0, 0), Color::clear());
    EXPECT_EQ(log.count(LogLevel::Warning), 1);
    EXPECT_FALSE(t.pixelsPending());
}

} // namespace
