/*
 * Builds a textured quad for a string on demand. Setters store a changed value and set dirty_;
 * drawMesh rebuilds when that flag is set or the surroundings differ from those of the last build,
 * and size goes through drawMesh so that it measures current content. A rebuild asks the installed
 * TextRenderer for a picture and leaves picture_ null when there is nothing to draw.
 */
#include "engine/ui/Text.h"

#include <algorithm>

namespace eng {

Text::Text() { setMaterial(Ref<Material>::make("UI/Text")); }

Text::Text(std::string text) : Text() { text_ = std::move(text); }

void Text::setText(std::string t) {
    if (t == text_)
        return;
    text_ = std::move(t);
    dirty_ = true;
}

void Text::setFontSize(int px) {
    px = std::max(1, px);
    if (px == fontSize_)
        return;
    fontSize_ = px;
    dirty_ = true;
}

void Text::setAlignment(TextAnchor a) {
    if (a == anchor_)
        return;
    anchor_ = a;
    dirty_ = true;
}

void Text::setPixelsPerUnit(float ppu) {
    ppu = std::max(1e-3f, ppu);
    if (ppu == pixelsPerUnit_)
        return;
    pixelsPerUnit_ = ppu;
    dirty_ = true;
}

Vec2 Text::size() {
    drawMesh();
    if (!picture_)
        return {};
    const float unit = screenSpace() ? 1.0f : 1.0f / pixelsPerUnit_;
    return picture_->size() * unit;
}

void Text::rebuild() {
    // Cleared before the early returns, so a text that yields no picture is not rendered again on
    // every call.
    dirty_ = false;
    builtScreenSpace_ = screenSpace();
    TextRenderer* tr = TextRenderer::get();
    builtWith_ = tr;
    mesh_.clear();
    picture_ = nullptr;
    if (!tr || text_.empty())
        return;

    const int column = static_cast<int>(anchor_) % 3; // 0 left, 1 centre, 2 right
    const int row = static_cast<int>(anchor_) / 3;    // 0 upper, 1 middle, 2 lower
    const auto lines =
        column == 0 ? TextLineAlignment::Left : (column == 1 ? TextLineAlignment::Center : TextLineAlignment::Right);
    // Glyphs are drawn white and coloured by "_Color", so a colour change needs no new picture.
    picture_ = tr->renderText(text_, fontSize_, Color::white(), lines);
    if (!picture_)
        return;

    const float unit = builtScreenSpace_ ? 1.0f : 1.0f / pixelsPerUnit_;
    const float w = static_cast<float>(picture_->width()) * unit;
    const float h = static_cast<float>(picture_->height()) * unit;
    const float x0 = column == 0 ? 0.0f : (column == 1 ? -w * 0.5f : -w);
    // A 200 by 50 pixel picture at 100 pixels per unit is 2 by 0.5, so MiddleCenter starts at (-1,
    // -0.25).
    const float y0 = row == 2 ? 0.0f : (row == 1 ? -h * 0.5f : -h);
    mesh_.vertices = {{x0, y0, 0}, {x0 + w, y0, 0}, {x0 + w, y0 + h, 0}, {x0, y0 + h, 0}};
    mesh_.normals = {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}};
    mesh_.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    mesh_.triangles = {0, 2, 1, 0, 3, 2};
    mesh_.markChanged();
    material()->setMainTexture(picture_);
}

const Mesh* Text::drawMesh() {
    // Screen space and the installed renderer are not covered by dirty_, so both are compared with
    // the last build.
    if (dirty_ || builtScreenSpace_ != screenSpace() || builtWith_ != TextRenderer::get())
        rebuild();
    return picture_ ? &mesh_ : nullptr;
}

} // namespace eng
