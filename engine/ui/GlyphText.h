#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/ui/TextRenderer.h"

// What the font backends share once their font has turned code points into coverage bitmaps:
// decoding UTF-8, laying glyphs out in lines, painting a laid-out text into a picture, and keeping the
// pictures made last.
namespace eng::glyphtext {

/// Decodes UTF-8; malformed bytes become U+FFFD so that bad text still shows something.
std::vector<std::uint32_t> decodeUtf8(std::string_view s);

/// One glyph's coverage bitmap (a byte per pixel) and where it sits against the pen.
struct Glyph {
    int width = 0, height = 0; // coverage bitmap size
    int offsetX = 0;           // left edge relative to the pen position
    int advance = 0;
    std::vector<std::uint8_t> coverage;
};

/// A text's glyphs placed in lines, with each line's extent in pixels.
struct Layout {
    struct Placed {
        const Glyph* glyph;
        int x;
        int line;
    };
    std::vector<Placed> glyphs;
    std::vector<int> lineLeft, lineRight;
    int width = 0, height = 0, lineSkip = 0, lineHeight = 0;
};

/// Lays `utf8` out in lines broken at '\n' ('\r' is dropped). `glyphOf(cp)` gives a code point's glyph
/// (it must stay where it is while the layout is used), `kerning(prev, cp)` the pen's shift between two.
template <class GlyphOf, class Kerning>
Layout layOut(std::string_view utf8, int lineSkip, int lineHeight, GlyphOf&& glyphOf, Kerning&& kerning) {
    Layout l;
    l.lineSkip = lineSkip;
    l.lineHeight = lineHeight;
    int line = 0, pen = 0, left = 0, right = 0;
    std::uint32_t prev = 0;
    auto endLine = [&] {
        l.lineLeft.push_back(left);
        l.lineRight.push_back(right);
        l.width = std::max(l.width, right - left);
    };
    for (std::uint32_t cp : decodeUtf8(utf8)) {
        if (cp == '\r')
            continue;
        if (cp == '\n') {
            endLine();
            ++line;
            pen = left = right = 0;
            prev = 0;
            continue;
        }
        if (prev)
            pen += kerning(prev, cp);
        const Glyph& g = glyphOf(cp);
        const int x = pen + g.offsetX;
        l.glyphs.push_back({&g, x, line});
        left = std::min(left, x);
        right = std::max({right, x + g.width, pen + g.advance});
        pen += g.advance;
        prev = cp;
    }
    endLine();
    l.height = l.lineSkip * line + l.lineHeight;
    return l;
}

/// Paints a laid-out text into a new picture of its size (straight alpha: the colour in every pixel,
/// the glyphs' coverage times the colour's alpha in alpha), its lines lined up as asked. Null when the
/// text has no extent.
Ref<Texture> paint(const Layout& layout, Color colour, TextLineAlignment lines);

/// The pictures made last, found again by text, size, colour and alignment; the oldest goes first.
class RecentTexts {
  public:
    explicit RecentTexts(std::size_t capacity) : capacity_(capacity) {}

    /// The kept picture of that text, or null; a found one becomes the most recent.
    Ref<Texture> find(std::string_view utf8, int pixelSize, Color colour, TextLineAlignment lines);
    /// Keeps a picture as the most recent.
    void keep(std::string_view utf8, int pixelSize, Color colour, TextLineAlignment lines, Ref<Texture> picture);

  private:
    using Key = std::tuple<std::string, int, std::uint32_t, int>;
    static Key keyOf(std::string_view utf8, int pixelSize, Color colour, TextLineAlignment lines);

    std::list<std::pair<Key, Ref<Texture>>> recent_;
    std::size_t capacity_;
};

/// A text renderer whose font lays texts out as glyph coverage: measuring, painting and keeping the
/// pictures made last are the same for every such font; the font gives only the layout.
class LaidOutTextRenderer : public TextRenderer {
  public:
    /// Renders the text; kept pictures are shared (do not modify them).
    Ref<Texture> renderText(std::string_view utf8, int pixelSize, Color colour,
                            TextLineAlignment lines = TextLineAlignment::Left) override;
    /// Size of the text in pixels.
    Vec2 measureText(std::string_view utf8, int pixelSize) override;

  protected:
    /// The font's layout of a text at a pixel size (already clamped to the sizes a font is drawn at).
    virtual Layout layout(std::string_view utf8, int pixelSize) = 0;

  private:
    static constexpr int kMinPixelSize = 1;
    static constexpr int kMaxPixelSize = 512;
    RecentTexts recent_{64};
};

} // namespace eng::glyphtext
