#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace synth {

/// An 8-bit RGB colour.
struct Rgb {
    std::uint8_t r, g, b;
};

/// A plain RGB picture that can be drawn into and saved as PNG.
class Image {
  public:
    /// A picture of the given size filled with a colour.
    Image(int width, int height, Rgb fill);

    /// Width in pixels.
    int width() const { return width_; }
    /// Height in pixels.
    int height() const { return height_; }
    /// Sets one pixel; outside the picture nothing happens.
    void set(int x, int y, Rgb c);
    /// Blends a colour over one pixel with opacity a (0..1).
    void blend(int x, int y, Rgb c, float a);
    /// Colour of a pixel (black outside).
    Rgb get(int x, int y) const;
    /// Fills a rectangle.
    void fill(int x, int y, int w, int h, Rgb c);
    /// Draws a straight line.
    void line(int x0, int y0, int x1, int y1, Rgb c);
    /// Saves as PNG; false with a message on failure.
    bool savePng(const std::string& path, std::string& error) const;

  private:
    int width_, height_;
    std::vector<std::uint8_t> pixels_;
};

} // namespace synth
