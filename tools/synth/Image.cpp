/*
 * Draws into an in-memory RGB picture and encodes it with libpng. Pixels lie row by row from the
 * top, three bytes each without padding, and the drawing methods and the PNG writer all depend on
 * that layout. Shapes and blends write through set, whose bounds check clips whatever falls
 * outside.
 */
#include "tools/synth/Image.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <png.h>

namespace synth {

Image::Image(int width, int height, Rgb fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height * 3) {
    for (std::size_t i = 0; i < pixels_.size(); i += 3) {
        pixels_[i] = fill.r;
        pixels_[i + 1] = fill.g;
        pixels_[i + 2] = fill.b;
    }
}

void Image::set(int x, int y, Rgb c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    // In a picture 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 3 = 69. Widening y first
    // keeps the product from overflowing int.
    const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 3;
    pixels_[i] = c.r;
    pixels_[i + 1] = c.g;
    pixels_[i + 2] = c.b;
}

void Image::blend(int x, int y, Rgb c, float a) {
    // Outside the picture this reads black, but set then drops the result.
    const Rgb o = get(x, y);
    auto mix = [a](std::uint8_t from, std::uint8_t to) {
        // Clamping the opacity keeps the result between both colours, so it fits a byte: 100
        // towards 200 at 0.25 gives 125.
        return static_cast<std::uint8_t>(std::lround(from + (to - from) * std::clamp(a, 0.0f, 1.0f)));
    };
    set(x, y, Rgb{mix(o.r, c.r), mix(o.g, c.g), mix(o.b, c.b)});
}

Rgb Image::get(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return Rgb{0, 0, 0};
    }
    const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 3;
    return Rgb{pixels_[i], pixels_[i + 1], pixels_[i + 2]};
}

void Image::fill(int x, int y, int w, int h, Rgb c) {
    // A zero or negative width or height draws nothing.
    for (int yy = y; yy < y + h; ++yy) {
        for (int xx = x; xx < x + w; ++xx) {
            set(xx, yy, c);
        }
    }
}

// Bresenham's integer line, for any direction and with both ends drawn. dy is kept negative so
// that one error term steers both axes: (0,0) to (4,2) visits (1,1), (2,1) and (3,2) on the way.
// Equal end points give a single pixel.
void Image::line(int x0, int y0, int x1, int y1, Rgb c) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        set(x0, y0, c);
        if (x0 == x1 && y0 == y1) {
            break;
        }
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

bool Image::savePng(const std::string& path, std::string& error) const {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        error = "cannot write " + path;
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    // libpng reports errors by jumping back to this setjmp, so a failure in any later png call
    // also lands in this cleanup. The null tests must come first, because png_jmpbuf needs a valid
    // struct.
    if (png == nullptr || info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        error = "PNG encoding failed for " + path;
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width_), static_cast<png_uint_32>(height_), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height_; ++y) {
        png_write_row(png, const_cast<png_bytep>(pixels_.data() + static_cast<std::size_t>(y) * width_ * 3));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(f) == 0;
}

} // namespace synth
