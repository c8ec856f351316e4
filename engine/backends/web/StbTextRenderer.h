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
class StbTextRenderer : public TextRenderer {
  public:
    /// Reads the font; null with a log line when it cannot be read.
    static std::unique_ptr<StbTextRenderer> create(const std::string& fontPath);
    /// Frees the font.
    ~StbTextRenderer() override;

    /// Renders the text; cached pictures are shared (do not modify them).
    Ref<Texture> renderText(std::string_view utf8, int pixelSize, Color colour,
                            TextLineAlignment lines = TextLineAlignment::Left) override;
    /// Size of the text in pixels.
    Vec2 measureText(std::string_view utf8, int pixelSize) override;

  private:
    using Glyph = glyphtext::Glyph;
    using Layout = glyphtext::Layout;

    StbTextRenderer() = default;
    const Glyph& glyph(int pixelSize, std::uint32_t codepoint);
    Layout layout(std::string_view utf8, int pixelSize);

    std::vector<unsigned char> data_;
    std::unique_ptr<stbtt_fontinfo> font_;
    std::map<std::pair<int, std::uint32_t>, Glyph> glyphs_;
    glyphtext::RecentTexts recent_{64};
};

} // namespace eng
