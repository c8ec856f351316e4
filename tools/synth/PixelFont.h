#pragma once

#include <string_view>

#include "tools/synth/Image.h"

namespace synth {

/// A 5x7 pixel font (upper case, digits, a little punctuation) for labels in pictures.
class PixelFont {
  public:
    /// Draws text with its top-left corner at x, y; lower case prints as upper case. Returns the end x.
    static int draw(Image& image, int x, int y, std::string_view text, Rgb colour);
    /// Width in pixels of a text.
    static int width(std::string_view text) { return static_cast<int>(text.size()) * 6; }
};

} // namespace synth
