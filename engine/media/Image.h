#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

/// A picture in memory: 8-bit RGB or RGBA pixels, rows stored top to bottom without padding.
struct Image {
    int width = 0;               ///< width in pixels
    int height = 0;              ///< height in pixels
    int channels = 3;            ///< 3 for RGB, 4 for RGBA
    std::vector<uint8_t> pixels; ///< width * height * channels bytes, row after row from the top

    /// Makes a picture of the given size with every byte set to fill.
    static Image filled(int width, int height, int channels, uint8_t fill = 0);

    /// True when the picture has no pixels.
    bool empty() const { return width <= 0 || height <= 0; }
    /// True when the size and channel count are sane and the pixel buffer matches them.
    bool isValid() const;
    /// Bytes in one row.
    std::size_t rowBytes() const { return static_cast<std::size_t>(width) * static_cast<std::size_t>(channels); }

    /// First byte of the pixel at column x, row y (row 0 is the top); no bounds check.
    uint8_t* pixel(int x, int y) { return pixels.data() + offsetOf(x, y); }
    /// First byte of the pixel at column x, row y (row 0 is the top); no bounds check.
    const uint8_t* pixel(int x, int y) const { return pixels.data() + offsetOf(x, y); }

    /// Turns the picture upside down in place (for render targets whose rows run bottom to top).
    void flipVertically();
    /// Returns a copy with 3 or 4 channels (drops alpha or adds an opaque one); other counts give an unchanged copy.
    Image withChannels(int newChannels) const;

    /// Pictures are equal when size, channels and every byte match.
    friend bool operator==(const Image&, const Image&) = default;

  private:
    std::size_t offsetOf(int x, int y) const {
        return static_cast<std::size_t>(y) * rowBytes() +
               static_cast<std::size_t>(x) * static_cast<std::size_t>(channels);
    }
};

} // namespace eng
