#include "engine/backends/ttf/TtfTextRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <fstream>

#include "engine/core/Log.h"

namespace eng {

namespace {

constexpr std::size_t kRecentPictures = 64;
constexpr int kMinPixelSize = 1;
constexpr int kMaxPixelSize = 512;

// Decodes UTF-8; malformed bytes become U+FFFD so that bad text still shows something.
std::vector<std::uint32_t> decodeUtf8(std::string_view s) {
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

} // namespace

std::unique_ptr<TtfTextRenderer> TtfTextRenderer::create(const std::string& fontPath, long faceIndex) {
    if (TTF_Init() != 0) {
        logError(std::string("TtfTextRenderer: the font library does not start: ") + TTF_GetError());
        return nullptr;
    }
    std::unique_ptr<TtfTextRenderer> r(new TtfTextRenderer());
    r->path_ = fontPath;
    r->face_ = faceIndex;
    // The font (a large collection) opens at its first text, not at start; a missing or unreadable file
    // is still refused here. The destructor balances TTF_Init.
    if (std::ifstream probe(fontPath, std::ios::binary); !probe || probe.peek() == std::ifstream::traits_type::eof()) {
        logError("TtfTextRenderer: cannot open font \"" + fontPath + "\"");
        return nullptr;
    }
    return r;
}

TtfTextRenderer::~TtfTextRenderer() {
    for (auto& [size, f] : fonts_)
        if (f)
            TTF_CloseFont(f);
    TTF_Quit();
}

TTF_Font* TtfTextRenderer::font(int pixelSize) {
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end())
        return it->second;
    TTF_Font* f = TTF_OpenFontIndex(path_.c_str(), pixelSize, face_);
    if (!f)
        logError("TtfTextRenderer: cannot open font \"" + path_ + "\": " + TTF_GetError());
    else
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    fonts_.emplace(pixelSize, f);
    return f;
}

const TtfTextRenderer::Glyph& TtfTextRenderer::glyph(TTF_Font* f, int pixelSize, std::uint32_t codepoint) {
    auto key = std::make_pair(pixelSize, codepoint);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end())
        return it->second;
    Glyph g;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(f, codepoint, &minx, &maxx, &miny, &maxy, &advance) == 0)
        g.advance = advance;
    SDL_Surface* s = TTF_RenderGlyph32_Blended(f, codepoint, SDL_Color{255, 255, 255, 255});
    if (s) {
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
        if (rgba) {
            g.width = rgba->w;
            g.height = rgba->h;
            // The glyph picture starts left of the pen when the glyph reaches back over it.
            g.offsetX = std::min(0, minx);
            g.coverage.resize(static_cast<std::size_t>(g.width) * g.height);
            SDL_LockSurface(rgba);
            for (int y = 0; y < g.height; ++y) {
                const auto* row =
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch;
                for (int x = 0; x < g.width; ++x)
                    g.coverage[static_cast<std::size_t>(y) * g.width + x] = row[x * 4 + 3];
            }
            SDL_UnlockSurface(rgba);
            SDL_FreeSurface(rgba);
        }
    }
    return glyphs_.emplace(key, std::move(g)).first->second;
}

TtfTextRenderer::Layout TtfTextRenderer::layout(std::string_view utf8, int pixelSize) {
    Layout l;
    TTF_Font* f = font(pixelSize);
    if (!f)
        return l;
    l.lineSkip = TTF_FontLineSkip(f);
    l.lineHeight = TTF_FontHeight(f);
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
            pen += TTF_GetFontKerningSizeGlyphs32(f, prev, cp);
        const Glyph& g = glyph(f, pixelSize, cp);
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

Vec2 TtfTextRenderer::measureText(std::string_view utf8, int pixelSize) {
    if (utf8.empty())
        return {};
    Layout l = layout(utf8, std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize));
    return {static_cast<float>(l.width), static_cast<float>(l.height)};
}

Ref<Texture> TtfTextRenderer::renderText(std::string_view utf8, int pixelSize, Color colour, TextLineAlignment lines) {
    if (utf8.empty())
        return nullptr;
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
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
    if (recent_.size() > kRecentPictures)
        recent_.pop_back();
    return tex;
}

} // namespace eng
