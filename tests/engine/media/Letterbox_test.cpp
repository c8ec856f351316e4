/*
 * Checks the arithmetic that fits a picture into a screen without distorting it. A table maps
 * picture and screen sizes to the expected rectangle, and a separate test uses sizes near the int
 * limit.
 */
#include "engine/media/Letterbox.h"

#include <gtest/gtest.h>

#include <ostream>

namespace eng {
// Must live in the namespace of its argument type, where googletest finds it when a comparison
// fails.
void PrintTo(const LetterboxRect& r, std::ostream* os) {
    *os << "{" << r.x << ", " << r.y << ", " << r.width << "x" << r.height << "}";
}
} // namespace eng

namespace {

using eng::LetterboxRect;

TEST(Letterbox, FitsThePictureCentredWithItsAspectKept) {
    struct Case {
        const char* what;
        int w, h, screenW, screenH;
        LetterboxRect expected;
    };
    // For the 4:3 screen, 1024 * 1080 / 1920 = 576 high, leaving (768 - 576) / 2 = 96 above. The
    // 3x2 picture gets 66.67 rounded to 67, and half of the remaining 33 is cut to 16.
    const Case cases[] = {
        {"same shape, scaled up", 160, 90, 1920, 1080, {0, 0, 1920, 1080}},
        {"wide film on a 4:3 screen: bars above and below", 1920, 1080, 1024, 768, {0, 96, 1024, 576}},
        {"wide film on a tall phone", 1280, 720, 1080, 2340, {0, 866, 1080, 608}},
        {"4:3 picture on a wide screen: bars left and right", 640, 480, 1920, 1080, {240, 0, 1440, 1080}},
        {"larger than the screen shrinks", 4000, 1000, 800, 600, {0, 200, 800, 200}},
        {"odd leftover puts the extra pixel after the picture", 100, 100, 201, 100, {50, 0, 100, 100}},
        {"rounds to the nearest pixel", 3, 2, 100, 100, {0, 16, 100, 67}},
        {"a sliver keeps one pixel", 1, 1000, 1000, 10, {499, 0, 1, 10}},
        {"empty picture", 0, 90, 1920, 1080, {0, 0, 0, 0}},
        {"empty screen", 160, 90, 0, 1080, {0, 0, 0, 0}},
        {"negative sizes", -160, 90, 1920, 1080, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(eng::letterboxRect(c.w, c.h, c.screenW, c.screenH), c.expected) << c.what;
    }
}

TEST(Letterbox, LargeSizesDoNotOverflow) {
    // Products such as 50000 * 2000000000 exceed 32 bits, although each result fits.
    const LetterboxRect r = eng::letterboxRect(100000, 50000, 2000000000, 2000000000);
    EXPECT_EQ(r.width, 2000000000);
    EXPECT_EQ(r.height, 1000000000);
    EXPECT_EQ(r.y, 500000000);
}

} // namespace
