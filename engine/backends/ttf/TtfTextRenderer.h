#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/GlyphText.h"
#include "engine/ui/TextRenderer.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

/// Text pictures drawn with SDL2_ttf from one font file (a collection face index may be given).
///
/// Each glyph is rasterised once per pixel size into a coverage cache; a text is composed from cached
/// glyphs with the font's kerning, and recently made pictures are kept for reuse.
class TtfTextRenderer : public glyphtext::LaidOutTextRenderer {
  public:
    /// The CJK sans font shipped with the desktop build's system fonts.
    static constexpr const char* kDefaultFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

    /// Opens the font (a first size is loaded to check it); null with a log line when it cannot be read.
    static std::unique_ptr<TtfTextRenderer> create(const std::string& fontPath = kDefaultFont, long faceIndex = 0);
    /// Closes the fonts.
    ~TtfTextRenderer() override;

    /// Number of glyphs rasterised so far (cache statistics for tests).
    std::size_t cachedGlyphCount() const { return glyphs_.size(); }

  private:
    using Glyph = glyphtext::Glyph;
    using Layout = glyphtext::Layout;

    TtfTextRenderer() = default;
    TTF_Font* font(int pixelSize);
    const Glyph& glyph(TTF_Font* f, int pixelSize, std::uint32_t codepoint);
    Layout layout(std::string_view utf8, int pixelSize) override;

    std::string path_;
    long face_ = 0;
    std::map<int, TTF_Font*> fonts_;
    std::map<std::pair<int, std::uint32_t>, Glyph> glyphs_;
};

} // namespace eng
