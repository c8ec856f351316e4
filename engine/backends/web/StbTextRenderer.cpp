/*
 * Rasterises glyphs with stb_truetype from a font file kept in memory and lays text out with them.
 * create() loads and checks the font; layout() then gives glyphtext::layOut one callback that goes
 * through the glyph() cache and one for kerning. Both paths take their scale from stbMetrics(), so
 * pictures, advances and line spacing agree for a pixel size.
 */
#include "engine/backends/web/StbTextRenderer.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
#undef STB_TRUETYPE_IMPLEMENTATION

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace eng {

namespace {

// scale turns font units into pixels; ascent is also the baseline's row, counted from the top of a
// line.
struct StbLineMetrics {
    float scale = 0;
    int ascent = 0, lineHeight = 0, lineSkip = 0;
};

// Descent is negative in the font, hence the sign change. With a scale of 0.02, ascent 880,
// descent -120 and gap 0, the rounded-up parts are 18 and 3, so lineHeight is 21. The plain sum
// rounds to 20, and max() raises lineSkip to 21 so lines do not overlap.
StbLineMetrics stbMetrics(const stbtt_fontinfo& f, int pixelSize) {
    StbLineMetrics m;
    m.scale = stbtt_ScaleForMappingEmToPixels(&f, static_cast<float>(pixelSize));
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&f, &ascent, &descent, &gap);
    m.ascent = static_cast<int>(std::ceil(static_cast<float>(ascent) * m.scale));
    const int desc = static_cast<int>(std::ceil(static_cast<float>(-descent) * m.scale));
    m.lineHeight = m.ascent + desc;
    m.lineSkip =
        std::max(m.lineHeight, static_cast<int>(std::lround(static_cast<float>(ascent - descent + gap) * m.scale)));
    return m;
}

} // namespace

std::unique_ptr<StbTextRenderer> StbTextRenderer::create(const std::string& fontPath) {
    auto bytes = Files::readAllBytes(FileLocation::absolute(fontPath));
    if (!bytes)
        return nullptr; // Files logged why
    std::unique_ptr<StbTextRenderer> r(new StbTextRenderer());
    // stbtt_InitFont keeps a pointer to these bytes instead of copying them, so data_ must stay
    // unchanged while font_ is in use.
    r->data_.assign(bytes->begin(), bytes->end());
    r->font_ = std::make_unique<stbtt_fontinfo>();
    const int offset = stbtt_GetFontOffsetForIndex(r->data_.data(), 0);
    if (offset < 0 || !stbtt_InitFont(r->font_.get(), r->data_.data(), offset)) {
        logError("StbTextRenderer: \"" + fontPath + "\" is not a font this renderer reads");
        return nullptr;
    }
    return r;
}

// stbtt_fontinfo is a complete type here, which a unique_ptr needs to delete it.
StbTextRenderer::~StbTextRenderer() = default;

const StbTextRenderer::Glyph& StbTextRenderer::glyph(int pixelSize, std::uint32_t codepoint) {
    auto key = std::make_pair(pixelSize, codepoint);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end())
        return it->second;
    const StbLineMetrics m = stbMetrics(*font_, pixelSize);
    Glyph g;
    // A codepoint the font lacks gives index 0, the font's missing-glyph shape, which is then
    // drawn and cached like the others.
    const int index = stbtt_FindGlyphIndex(font_.get(), static_cast<int>(codepoint));
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(font_.get(), index, &advance, &bearing);
    g.advance = static_cast<int>(std::lround(static_cast<float>(advance) * m.scale));
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(font_.get(), index, m.scale, m.scale, &x0, &y0, &x1, &y1);
    // A line-high picture with the glyph on the baseline, starting at the pen or where the glyph
    // reaches back over it.
    g.offsetX = std::min(0, x0);
    // With advance 10, x0 = -2 and x1 = 12, offsetX is -2 and the width 14. The 1 keeps the
    // picture at least a pixel wide when advance and box are empty.
    g.width = std::max({g.advance, x1, 1}) - g.offsetX;
    g.height = m.lineHeight;
    g.coverage.assign(static_cast<std::size_t>(g.width) * g.height, 0);
    const int gw = x1 - x0, gh = y1 - y0;
    // A space has an empty box; it keeps its blank picture and its advance.
    if (gw > 0 && gh > 0) {
        std::vector<unsigned char> bitmap(static_cast<std::size_t>(gw) * gh);
        stbtt_MakeGlyphBitmap(font_.get(), bitmap.data(), gw, gh, gw, m.scale, m.scale, index);
        for (int y = 0; y < gh; ++y) {
            // y0 counts from the baseline and is negative above it: ascent 18 and y0 = -14 start
            // the glyph at row 4. Rows outside the line are cut off.
            const int ty = m.ascent + y0 + y;
            if (ty < 0 || ty >= g.height)
                continue;
            for (int x = 0; x < gw; ++x) {
                const int tx = x0 + x - g.offsetX;
                if (tx >= 0 && tx < g.width)
                    g.coverage[static_cast<std::size_t>(ty) * g.width + tx] =
                        bitmap[static_cast<std::size_t>(y) * gw + x];
            }
        }
    }
    return glyphs_.emplace(key, std::move(g)).first->second;
}

StbTextRenderer::Layout StbTextRenderer::layout(std::string_view utf8, int pixelSize) {
    const StbLineMetrics m = stbMetrics(*font_, pixelSize);
    return glyphtext::layOut(
        utf8, m.lineSkip, m.lineHeight, [&](std::uint32_t cp) -> const Glyph& { return glyph(pixelSize, cp); },
        [&](std::uint32_t prev, std::uint32_t cp) {
            // Kerning comes in font units and is scaled and rounded like the advances.
            return static_cast<int>(std::lround(static_cast<float>(stbtt_GetCodepointKernAdvance(
                                                    font_.get(), static_cast<int>(prev), static_cast<int>(cp))) *
                                                m.scale));
        });
}

} // namespace eng
