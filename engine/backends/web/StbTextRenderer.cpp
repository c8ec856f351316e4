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

constexpr std::size_t kStbRecentPictures = 64;
constexpr int kStbMinPixelSize = 1;
constexpr int kStbMaxPixelSize = 512;

// Decodes UTF-8; malformed bytes become U+FFFD so that bad text still shows something.
std::vector<std::uint32_t> stbDecodeUtf8(std::string_view s) {
    std::vector<std::uint32_t> out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        if (len == 0 || i + len > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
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
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(len);
    }
    return out;
}

struct StbLineMetrics {
    float scale = 0;
    int ascent = 0, lineHeight = 0, lineSkip = 0;
};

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
    r->data_.assign(bytes->begin(), bytes->end());
    r->font_ = std::make_unique<stbtt_fontinfo>();
    const int offset = stbtt_GetFontOffsetForIndex(r->data_.data(), 0);
    if (offset < 0 || !stbtt_InitFont(r->font_.get(), r->data_.data(), offset)) {
        logError("StbTextRenderer: \"" + fontPath + "\" is not a font this renderer reads");
        return nullptr;
    }
    return r;
}

StbTextRenderer::~StbTextRenderer() = default;

const StbTextRenderer::Glyph& StbTextRenderer::glyph(int pixelSize, std::uint32_t codepoint) {
    auto key = std::make_pair(pixelSize, codepoint);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end())
        return it->second;
    const StbLineMetrics m = stbMetrics(*font_, pixelSize);
    Glyph g;
    const int index = stbtt_FindGlyphIndex(font_.get(), static_cast<int>(codepoint));
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(font_.get(), index, &advance, &bearing);
    g.advance = static_cast<int>(std::lround(static_cast<float>(advance) * m.scale));
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(font_.get(), index, m.scale, m.scale, &x0, &y0, &x1, &y1);
    // A line-high picture with the glyph on the baseline, starting at the pen or where the glyph
    // reaches back over it.
    g.offsetX = std::min(0, x0);
    g.width = std::max({g.advance, x1, 1}) - g.offsetX;
    g.height = m.lineHeight;
    g.coverage.assign(static_cast<std::size_t>(g.width) * g.height, 0);
    const int gw = x1 - x0, gh = y1 - y0;
    if (gw > 0 && gh > 0) {
        std::vector<unsigned char> bitmap(static_cast<std::size_t>(gw) * gh);
        stbtt_MakeGlyphBitmap(font_.get(), bitmap.data(), gw, gh, gw, m.scale, m.scale, index);
        for (int y = 0; y < gh; ++y) {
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
    Layout l;
    const StbLineMetrics m = stbMetrics(*font_, pixelSize);
    l.lineSkip = m.lineSkip;
    l.lineHeight = m.lineHeight;
    int line = 0, pen = 0, left = 0, right = 0;
    std::uint32_t prev = 0;
    auto endLine = [&] {
        l.lineLeft.push_back(left);
        l.lineRight.push_back(right);
        l.width = std::max(l.width, right - left);
    };
    for (std::uint32_t cp : stbDecodeUtf8(utf8)) {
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
            pen += static_cast<int>(std::lround(static_cast<float>(stbtt_GetCodepointKernAdvance(
                                                    font_.get(), static_cast<int>(prev), static_cast<int>(cp))) *
                                                m.scale));
        const Glyph& g = glyph(pixelSize, cp);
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

Vec2 StbTextRenderer::measureText(std::string_view utf8, int pixelSize) {
    if (utf8.empty())
        return {};
    Layout l = layout(utf8, std::clamp(pixelSize, kStbMinPixelSize, kStbMaxPixelSize));
    return {static_cast<float>(l.width), static_cast<float>(l.height)};
}

Ref<Texture> StbTextRenderer::renderText(std::string_view utf8, int pixelSize, Color colour, TextLineAlignment lines) {
    if (utf8.empty())
        return nullptr;
    pixelSize = std::clamp(pixelSize, kStbMinPixelSize, kStbMaxPixelSize);
    const std::uint32_t rgba = (std::uint32_t{Texture::toByte(colour.r)} << 24) |
                               (std::uint32_t{Texture::toByte(colour.g)} << 16) |
                               (std::uint32_t{Texture::toByte(colour.b)} << 8) | Texture::toByte(colour.a);
    TextKey key{std::string(utf8), pixelSize, rgba, static_cast<int>(lines)};
    for (auto it = recent_.begin(); it != recent_.end(); ++it)
        if (it->first == key) {
            recent_.splice(recent_.begin(), recent_, it);
            return recent_.front().second;
        }

    Layout l = layout(utf8, pixelSize);
    if (l.width <= 0 || l.height <= 0)
        return nullptr;
    auto tex = Ref<Texture>::make(l.width, l.height, TextureFormat::RGBA32);
    tex->setName("text");
    tex->setWrapMode(TextureWrap::Clamp);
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
        int shift = -l.lineLeft[li];
        if (lines == TextLineAlignment::Center)
            shift += (l.width - lineWidth) / 2;
        else if (lines == TextLineAlignment::Right)
            shift += l.width - lineWidth;
        const int ox = p.x + shift;
        const int oy = p.line * l.lineSkip;
        for (int y = 0; y < p.glyph->height; ++y) {
            const int ty = oy + y;
            if (ty < 0 || ty >= l.height)
                continue;
            for (int x = 0; x < p.glyph->width; ++x) {
                const int tx = ox + x;
                if (tx < 0 || tx >= l.width)
                    continue;
                const std::uint8_t c = p.glyph->coverage[static_cast<std::size_t>(y) * p.glyph->width + x];
                std::uint8_t& a = px[(static_cast<std::size_t>(ty) * l.width + tx) * 4 + 3];
                a = std::max(a, static_cast<std::uint8_t>(static_cast<float>(c) * alpha + 0.5f));
            }
        }
    }
    tex->apply();
    recent_.emplace_front(std::move(key), tex);
    if (recent_.size() > kStbRecentPictures)
        recent_.pop_back();
    return tex;
}

} // namespace eng
