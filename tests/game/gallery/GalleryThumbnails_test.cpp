// The gallery's thumbnails: the JPEG frame header, the shrink factor for a frame's size on screen,
// and a cache that never holds more pictures than its bound.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/media/Image.h"
#include "engine/media/ImageCodec.h"
#include "game/gallery/GalleryThumbnails.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> thumbnailJpeg(int w, int h) { return eng::encodeJpeg(eng::Image::filled(w, h, 3, 90), 75); }

} // namespace

TEST(GalleryThumbnails, ReadsTheSizeFromTheJpegFrameHeader) {
    const std::vector<std::uint8_t> jpeg = thumbnailJpeg(321, 123);
    const auto size = GalleryThumbnails::jpegSize(jpeg);
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(*size, (eng::Vec2{321, 123}));

    std::vector<std::uint8_t> headless(jpeg.begin(), jpeg.begin() + 20); // cut before the frame header
    const std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', 13, 10, 26, 10};
    for (const auto& bad : {headless, png, std::vector<std::uint8_t>{}, std::vector<std::uint8_t>{0xFF, 0xD8}})
        EXPECT_FALSE(GalleryThumbnails::jpegSize(bad).has_value());
}

TEST(GalleryThumbnails, ShrinksAsFarAsTheFrameOnScreenAllows) {
    struct Case {
        int imageWidth;
        int pixelsWide;
        int denominator;
    };
    const Case cases[] = {
        {1920, 200, 8}, {1920, 240, 8}, {1920, 241, 4},  {1920, 480, 4}, {1920, 481, 2},
        {1920, 960, 2}, {1920, 961, 1}, {1920, 4000, 1}, {100, 13, 8},   {100, 14, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GalleryThumbnails::chooseDenominator(c.imageWidth, c.pixelsWide), c.denominator)
            << c.imageWidth << " for " << c.pixelsWide;
}

TEST(GalleryThumbnails, KeepsOnlyTheMostRecentlyWantedPicturesWithinItsBound) {
    const fs::path dir = fs::temp_directory_path() / ("ms-thumbs-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::vector<std::string> names;
    for (int i = 0; i < 5; ++i) {
        names.push_back("p" + std::to_string(i) + ".jpg");
        const std::vector<std::uint8_t> jpeg = thumbnailJpeg(160, 90);
        std::ofstream(dir / names.back(), std::ios::binary)
            .write(reinterpret_cast<const char*>(jpeg.data()), static_cast<std::streamsize>(jpeg.size()));
    }
    GalleryThumbnails thumbs(2);
    thumbs.assign(dir, names);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(thumbs.state(i), GalleryThumbnails::State::Placeholder);
        thumbs.want(i, 40);
        thumbs.finishJobs();
        thumbs.poll();
        EXPECT_LE(thumbs.readyCount(), 2u);
    }
    // The last two stay, decoded at a quarter of their width (40 pixels wanted of 160).
    EXPECT_EQ(thumbs.state(4), GalleryThumbnails::State::Ready);
    EXPECT_EQ(thumbs.state(3), GalleryThumbnails::State::Ready);
    EXPECT_EQ(thumbs.state(0), GalleryThumbnails::State::Placeholder);
    EXPECT_EQ(thumbs.denominator(4), 4);
    EXPECT_EQ(thumbs.pictureSize(4), (eng::Vec2{40, 23}));
    // Wanted larger, it is decoded again at the size the frame now needs.
    thumbs.want(4, 150);
    thumbs.finishJobs();
    EXPECT_EQ(thumbs.denominator(4), 1);
    // A forgotten photograph (its file was deleted) is not decoded again.
    thumbs.forget(3);
    EXPECT_FALSE(thumbs.want(3, 40));
    EXPECT_EQ(thumbs.jobCount(), 0u);
    fs::remove_all(dir);
}
