/*
 * Supplies glyph pictures, line metrics and kerning from SDL_ttf to the shared glyphtext layout
 * code. layout() gets the font for a pixel size from font(), then passes glyphtext::layOut
 * callbacks that reach glyph() and the kerning query. Both helpers fill caches that last as long
 * as the renderer.
 */
#include "engine/backends/ttf/TtfTextRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <fstream>

#include "engine/core/Log.h"

namespace eng {

std::unique_ptr<TtfTextRenderer> TtfTextRenderer::create(const std::string& fontPath, long faceIndex) {
    if (TTF_Init() != 0) {
        logError(std::string("TtfTextRenderer: the font library does not start: ") + TTF_GetError());
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot be used. From here on, an early
    // return destroys r and so also calls TTF_Quit.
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

// Fonts must be closed before TTF_Quit shuts the library down. Sizes that failed to open are
// stored as null and skipped.
TtfTextRenderer::~TtfTextRenderer() {
    for (auto& [size, f] : fonts_)
        if (f)
            TTF_CloseFont(f);
    TTF_Quit();
}

// Opens one font per pixel size on first use. A failed open is cached as null too, so it is logged
// once for that size and not tried again.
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

// The key holds only size and codepoint, so f must be the font opened for pixelSize. A glyph that
// cannot be rendered is cached with no coverage. The returned reference stays valid as the cache
// grows, because std::map does not move its entries.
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
        // RGBA32 fixes the byte order in memory on any endianness, which puts alpha, the glyph's
        // coverage, at byte x * 4 + 3.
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
                // Rows are pitch bytes apart, which can be more than width * 4.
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
    TTF_Font* f = font(pixelSize);
    if (!f)
        return {};
    return glyphtext::layOut(
        utf8, TTF_FontLineSkip(f), TTF_FontHeight(f),
        [&](std::uint32_t cp) -> const Glyph& { return glyph(f, pixelSize, cp); },
        [&](std::uint32_t prev, std::uint32_t cp) { return TTF_GetFontKerningSizeGlyphs32(f, prev, cp); });
}

} // namespace eng
