#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/GlyphText.h"
#include "engine/ui/TextRenderer.h"

struct stbtt_fontinfo;

namespace eng {

/// Text pictures drawn with stb_truetype from one font file, laid out as the desktop renderer lays them
/// out: each glyph is rasterised once per pixel size into a line-high coverage picture, texts are
/// composed with the font's kerning, and recently made pictures are kept for reuse.
class StbTextRenderer : public glyphtext::LaidOutTextRenderer {
  public:
    /// Reads the font; null with a log line when it cannot be read.
    static std::unique_ptr<StbTextRenderer> create(const std::string& fontPath);
    /// Frees the font.
    ~StbTextRenderer() override;

  private:
    using Glyph = glyphtext::Glyph;
    using Layout = glyphtext::Layout;

    StbTextRenderer() = default;
    const Glyph& glyph(int pixelSize, std::uint32_t codepoint);
    Layout layout(std::string_view utf8, int pixelSize) override;

    std::vector<unsigned char> data_;
    std::unique_ptr<stbtt_fontinfo> font_;
    std::map<std::pair<int, std::uint32_t>, Glyph> glyphs_;
};

} // namespace eng
