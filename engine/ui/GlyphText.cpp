/*
 * Turns UTF-8 text into pictures and keeps the latest ones for reuse. renderText() clamps the
 * size, looks for a kept picture and only on a miss runs the font's layout() and paint().
 * measureText() clamps and lays out in the same way but paints nothing, so its size is that of the
 * picture.
 */
#include "engine/ui/GlyphText.h"

namespace eng::glyphtext {

std::vector<std::uint32_t> decodeUtf8(std::string_view s) {
    std::vector<std::uint32_t> out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start
        // one, such as a stray continuation byte.
        int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        if (len == 0 || i + len > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask drops the length bits of the lead byte: C3 A9 gives 3, then (3 << 6) | 0x29 =
        // 0xE9.
        std::uint32_t cp = len == 1 ? b : (b & (0x7F >> len));
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80)
                ok = false;
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Skips only the lead byte, so a good character after a broken start survives: C3 41
            // gives U+FFFD and then 'A'.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(len);
    }
    return out;
}

Ref<Texture> paint(const Layout& l, Color colour, TextLineAlignment lines) {
    if (l.width <= 0 || l.height <= 0)
        return nullptr;
    auto tex = Ref<Texture>::make(l.width, l.height, TextureFormat::RGBA32);
    tex->setName("text");
    tex->setWrapMode(TextureWrap::Clamp);
    // Straight alpha: every pixel carries the text colour; coverage goes into alpha only.
    std::uint8_t* px = tex->data();
    const std::uint8_t cr = Texture::toByte(colour.r), cg = Texture::toByte(colour.g), cb = Texture::toByte(colour.b);
    for (std::size_t i = 0; i < tex->dataSize(); i += 4) {
        px[i] = cr;
        px[i + 1] = cg;
        px[i + 2] = cb;
        px[i + 3] = 0;
    }
    const float alpha = clamp01(colour.a);
    for (const auto& p : l.glyphs) {
        const std::size_t li = static_cast<std::size_t>(p.line);
        const int lineWidth = l.lineRight[li] - l.lineLeft[li];
        // Moves the line's leftmost pixel to 0 before aligning. In a layout 100 wide, a line from
        // -2 to 58 is 60 wide, so centring shifts it by 2 + 20 = 22.
        int shift = -l.lineLeft[li];
        if (lines == TextLineAlignment::Center)
            shift += (l.width - lineWidth) / 2;
        else if (lines == TextLineAlignment::Right)
            shift += l.width - lineWidth;
        const int ox = p.x + shift;
        const int oy = p.line * l.lineSkip;
        for (int y = 0; y < p.glyph->height; ++y) {
            // Glyph rows and columns outside the picture are dropped, which keeps the writes
            // inside its pixel data.
            const int ty = oy + y;
            if (ty < 0 || ty >= l.height)
                continue;
            for (int x = 0; x < p.glyph->width; ++x) {
                const int tx = ox + x;
                if (tx < 0 || tx >= l.width)
                    continue;
                const std::uint8_t c = p.glyph->coverage[static_cast<std::size_t>(y) * p.glyph->width + x];
                std::uint8_t& a = px[(static_cast<std::size_t>(ty) * l.width + tx) * 4 + 3];
                // Where bitmaps overlap, the stronger coverage wins; a sum could pass 255 and
                // wrap. Adding 0.5 rounds to the nearest byte.
                a = std::max(a, static_cast<std::uint8_t>(static_cast<float>(c) * alpha + 0.5f));
            }
        }
    }
    tex->apply();
    return tex;
}

RecentTexts::Key RecentTexts::keyOf(std::string_view utf8, int pixelSize, Color colour, TextLineAlignment lines) {
    // Colours are compared as bytes, so floats that round alike find the same picture.
    const std::uint32_t rgba = (std::uint32_t{Texture::toByte(colour.r)} << 24) |
                               (std::uint32_t{Texture::toByte(colour.g)} << 16) |
                               (std::uint32_t{Texture::toByte(colour.b)} << 8) | Texture::toByte(colour.a);
    return {std::string(utf8), pixelSize, rgba, static_cast<int>(lines)};
}

Ref<Texture> RecentTexts::find(std::string_view utf8, int pixelSize, Color colour, TextLineAlignment lines) {
    const Key key = keyOf(utf8, pixelSize, colour, lines);
    for (auto it = recent_.begin(); it != recent_.end(); ++it)
        if (it->first == key) {
            // Splicing relinks the node without copying it and keeps the list ordered by last use,
            // which keep() relies on when it drops the back.
            recent_.splice(recent_.begin(), recent_, it);
            return recent_.front().second;
        }
    return nullptr;
}

void RecentTexts::keep(std::string_view utf8, int pixelSize, Color colour, TextLineAlignment lines,
                       Ref<Texture> picture) {
    // Does not look for an equal key; renderText() calls it only after find() has missed.
    recent_.emplace_front(keyOf(utf8, pixelSize, colour, lines), std::move(picture));
    if (recent_.size() > capacity_)
        recent_.pop_back();
}

Vec2 LaidOutTextRenderer::measureText(std::string_view utf8, int pixelSize) {
    if (utf8.empty())
        return {};
    const Layout l = layout(utf8, std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize));
    return {static_cast<float>(l.width), static_cast<float>(l.height)};
}

Ref<Texture> LaidOutTextRenderer::renderText(std::string_view utf8, int pixelSize, Color colour,
                                             TextLineAlignment lines) {
    if (utf8.empty())
        return nullptr;
    // Clamped before the lookup, so sizes 600 and 512 share one kept picture.
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    if (Ref<Texture> kept = recent_.find(utf8, pixelSize, colour, lines))
        return kept;
    Ref<Texture> tex = paint(layout(utf8, pixelSize), colour, lines);
    // A null picture is not kept, because find() returns null for a miss.
    if (tex)
        recent_.keep(utf8, pixelSize, colour, lines, tex);
    return tex;
}

} // namespace eng::glyphtext
