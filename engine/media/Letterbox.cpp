#include "engine/media/Letterbox.h"

#include <cstdint>

namespace eng {

LetterboxRect letterboxRect(int pictureWidth, int pictureHeight, int screenWidth, int screenHeight) {
    if (pictureWidth <= 0 || pictureHeight <= 0 || screenWidth <= 0 || screenHeight <= 0)
        return {};
    const int64_t pw = pictureWidth, ph = pictureHeight, sw = screenWidth, sh = screenHeight;
    LetterboxRect rect;
    // Comparing cross products picks the limiting side exactly, with no floating-point ties.
    if (pw * sh >= sw * ph) {
        // Relatively wider than the screen: full width, bars above and below.
        rect.width = screenWidth;
        rect.height = static_cast<int>((ph * sw * 2 + pw) / (pw * 2));
    } else {
        // Relatively taller: full height, bars left and right.
        rect.height = screenHeight;
        rect.width = static_cast<int>((pw * sh * 2 + ph) / (ph * 2));
    }
    // A sliver of a picture still shows as one pixel rather than vanishing.
    if (rect.width < 1)
        rect.width = 1;
    if (rect.height < 1)
        rect.height = 1;
    rect.x = (screenWidth - rect.width) / 2;
    rect.y = (screenHeight - rect.height) / 2;
    return rect;
}

} // namespace eng
