#pragma once

namespace eng {

/// A rectangle in whole pixels; x and y are the top-left corner (unlike the renderer's bottom-left PixelRect).
struct LetterboxRect {
    int x = 0;      ///< left edge
    int y = 0;      ///< top edge
    int width = 0;  ///< width in pixels
    int height = 0; ///< height in pixels

    /// Rectangles are equal when all four values match.
    friend bool operator==(const LetterboxRect&, const LetterboxRect&) = default;
};

/// The largest rectangle with the picture's aspect ratio that fits the screen, centred (bars on
/// two sides). Sizes are rounded to the nearest pixel; an empty picture or screen gives an empty rect.
LetterboxRect letterboxRect(int pictureWidth, int pictureHeight, int screenWidth, int screenHeight);

} // namespace eng
