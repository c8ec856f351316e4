/*
 * Tests the vertical flip, the channel conversion and the validity check of the image type. The
 * first two work on images with a numbered pattern, so a wrong row or channel shows up as a wrong
 * value, and both end by undoing the operation and comparing whole images. The validity test uses
 * a table that changes one property at a time.
 */
#include "engine/media/Image.h"

#include <gtest/gtest.h>

namespace {

using eng::Image;

// Each byte encodes where it came from, so any misplaced row or channel shows.
Image numbered(int width, int height, int channels) {
    Image image = Image::filled(width, height, channels);
    // Values are distinct while x and c stay below 4 and y below 16: pixel 2,1 channel 3 gives 16
    // + 8 + 3 = 27.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < channels; ++c)
                image.pixel(x, y)[c] = static_cast<uint8_t>(y * 16 + x * 4 + c);
    return image;
}

class ImageFlip : public ::testing::TestWithParam<int> {};

TEST_P(ImageFlip, RowsTradePlacesAndPixelsStayWhole) {
    const int height = GetParam();
    const Image original = numbered(3, height, 4);
    Image flipped = original;
    flipped.flipVertically();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < 3; ++x)
            for (int c = 0; c < 4; ++c)
                EXPECT_EQ(flipped.pixel(x, y)[c], original.pixel(x, height - 1 - y)[c]) << x << "," << y << "," << c;
    flipped.flipVertically();
    EXPECT_EQ(flipped, original);
}

// An odd height has a middle row that must stay in place, and height 1 has nothing to swap.
INSTANTIATE_TEST_SUITE_P(OddAndEvenHeights, ImageFlip, ::testing::Values(1, 2, 3, 4, 7));

TEST(Image, WithChannelsAddsOpaqueAlphaAndDropsItAgain) {
    const Image rgb = numbered(5, 2, 3);
    const Image rgba = rgb.withChannels(4);
    ASSERT_EQ(rgba.channels, 4);
    ASSERT_TRUE(rgba.isValid());
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(rgba.pixel(x, y)[0], rgb.pixel(x, y)[0]);
            EXPECT_EQ(rgba.pixel(x, y)[2], rgb.pixel(x, y)[2]);
            EXPECT_EQ(rgba.pixel(x, y)[3], 255);
        }
    // Comparing whole images also covers the green channel, which the loop leaves out.
    EXPECT_EQ(rgba.withChannels(3), rgb);
}

TEST(Image, IsValidChecksSizeChannelsAndBuffer) {
    struct Case {
        const char* what;
        Image image;
        bool valid;
    };
    Image shortBuffer = Image::filled(4, 4, 3);
    // Leaves 47 bytes where 4 x 4 x 3 needs 48.
    shortBuffer.pixels.pop_back();
    const Image grey = Image::filled(4, 4, 1); // buffer matches, channel count does not
    const Case cases[] = {
        {"rgb", Image::filled(4, 4, 3), true},
        {"rgba", Image::filled(1, 1, 4), true},
        {"default", Image{}, false},
        {"zero height", Image::filled(4, 0, 3), false},
        {"buffer one byte short", shortBuffer, false},
        {"one channel", grey, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.image.isValid(), c.valid) << c.what;
}

} // namespace
