#pragma once
#include <string>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/ui/TextRenderer.h"

namespace eng {

/// Where a text's picture sits relative to its object's origin.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// A UI text element: a string drawn as a textured quad, in world space (pixelsPerUnit pixels per world
/// unit, seen by cameras) or in screen space (one pixel per unit, drawn over everything, origin bottom-left).
/// Its colour is its material's "_Color", so colour and fade tweens work on it; the glyphs come from the
/// installed TextRenderer (without one nothing is drawn).
class Text : public Renderer {
    ENG_COMPONENT(Text)
  public:
    /// Text with the default look: 32 px, white, centred.
    Text();
    /// Text showing the string.
    explicit Text(std::string text);

    /// The string (UTF-8).
    const std::string& text() const { return text_; }
    /// Changes the string.
    void setText(std::string t);
    /// Glyph size in pixels.
    int fontSize() const { return fontSize_; }
    /// Sets the glyph size.
    void setFontSize(int px);
    /// Text colour (the material's "_Color").
    Color color() const { return tint(); }
    /// Sets the text colour.
    void setColor(Color c) { setTint(c); }
    /// Anchor of the picture and alignment of its lines.
    TextAnchor alignment() const { return anchor_; }
    /// Sets the anchor.
    void setAlignment(TextAnchor a);
    /// Picture pixels per world unit (world space only).
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    /// Sets the pixels per world unit.
    void setPixelsPerUnit(float ppu);
    /// Size of the drawn quad in units (world units, or pixels in screen space).
    Vec2 size();

    /// The text quad, rebuilt when the string or its look changed.
    const Mesh* drawMesh() override;

  private:
    void rebuild();

    std::string text_;
    int fontSize_ = 32;
    TextAnchor anchor_ = TextAnchor::MiddleCenter;
    float pixelsPerUnit_ = 100.0f;
    Mesh mesh_;
    Ref<Texture> picture_;
    bool dirty_ = true;
    bool builtScreenSpace_ = false;
    TextRenderer* builtWith_ = nullptr;
};

} // namespace eng
