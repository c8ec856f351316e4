/*
 * Collects the controls called during a frame and turns them into overlay quads at its end. Each
 * call to button or label appends a record to controls_; the Input phase empties that list, and
 * LateUpdate walks it in call order, submitting a background quad for a button and then a text
 * quad when there is text to show. Quads come from a pool of pieces reused from frame to frame.
 * Rects arrive with a top-left origin and are flipped for hit tests and drawing.
 */
#include "engine/ui/Gui.h"

#include <cmath>

#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/TextRenderer.h"

namespace eng {

namespace {

constexpr int kLabelPixels = 16;
constexpr Color kButtonColor{0.18f, 0.18f, 0.2f, 0.85f};
constexpr Color kButtonHotColor{0.32f, 0.32f, 0.38f, 0.9f};

// Top-left-origin rect to a bottom-left-origin one.
Rect toScreen(Rect r) { return {r.x, static_cast<float>(Screen::height()) - r.y - r.height, r.width, r.height}; }

void makeQuad(Mesh& m, Rect r) {
    m.vertices = {{r.x, r.y, 0}, {r.x + r.width, r.y, 0}, {r.x + r.width, r.y + r.height, 0}, {r.x, r.y + r.height, 0}};
    m.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    m.colors.clear();
    m.normals.clear();
    m.triangles = {0, 2, 1, 0, 3, 2};
    m.markChanged();
}

} // namespace

Gui& Gui::get() { return World::current().ensureSystem<Gui>(); }

bool button(Rect rect, std::string_view label) { return Gui::get().button(rect, label); }

bool Gui::button(Rect rect, std::string_view label) {
    InputSystem& in = InputSystem::get();
    const bool over = toScreen(rect).contains(in.mousePosition());
    controls_.push_back({rect, std::string(label), true, over && in.mouseButton(0)});
    return over && in.mouseButtonUp(0);
}

void Gui::label(Rect rect, std::string_view text) { controls_.push_back({rect, std::string(text), false, false}); }

// Hands out the next pooled quad, growing the pool only when all are in use. Pieces are held by
// unique_ptr because submitOverlay receives addresses inside them, which must survive pieces_
// reallocating later in the same pass.
Gui::Piece& Gui::piece() {
    if (piecesUsed_ == pieces_.size())
        pieces_.push_back(std::make_unique<Piece>());
    return *pieces_[piecesUsed_++];
}

void Gui::onPhase(FramePhase phase, World&) {
    if (phase == FramePhase::Input) {
        controls_.clear();
        piecesUsed_ = 0;
    } else if (phase == FramePhase::LateUpdate) {
        submit();
    }
}

void Gui::submit() {
    RenderSystem* rs = RenderSystem::current();
    if (!rs)
        return;
    TextRenderer* tr = TextRenderer::get();
    for (const Control& c : controls_) {
        const Rect r = toScreen(c.rect);
        if (c.isButton) {
            Piece& bg = piece();
            makeQuad(bg.mesh, r);
            // A reused piece may still carry the text picture it showed in an earlier frame.
            bg.material.setMainTexture(nullptr);
            bg.material.setColor(c.hot ? kButtonHotColor : kButtonColor);
            rs->submitOverlay({&bg.mesh, &bg.material, Mat4::identity(), 1.0f, true, BlendMode::Alpha});
        }
        if (!tr || c.text.empty())
            continue;
        Ref<Texture> t = tr->renderText(c.text, kLabelPixels, Color::white(), TextLineAlignment::Center);
        if (!t)
            continue;
        Piece& p = piece();
        const float w = static_cast<float>(t->width()), h = static_cast<float>(t->height());
        // Buttons centre their label; labels start at the rect's top-left.
        const float x = c.isButton ? r.x + (r.width - w) * 0.5f : r.x;
        // With y upwards, a 30-pixel rect at y 560 puts 20-pixel text at 565 in a button and 570
        // in a label.
        const float y = c.isButton ? r.y + (r.height - h) * 0.5f : r.y + r.height - h;
        makeQuad(p.mesh, {std::round(x), std::round(y), w, h});
        p.material.setMainTexture(t);
        p.material.setColor(Color::white());
        rs->submitOverlay({&p.mesh, &p.material, Mat4::identity(), 1.0f, true, BlendMode::Alpha});
    }
}

} // namespace eng
