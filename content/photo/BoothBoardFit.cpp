#include "content/photo/BoothBoardFit.h"

#include "content/SceneKit.h"
#include "content/play/PlayLayout.h"
#include "engine/platform/Screen.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace ms::content {

namespace {

// A board is at rest below the view once its move has ended within this of the hidden height.
constexpr float kBoothBoardRestSlack = 0.01f;

} // namespace

void BoothBoardFit::start() { lateUpdate(); }

void BoothBoardFit::fit(float centerX, float halfWidth) {
    using namespace layout;
    const float w = 2.0f * (halfWidth + kBoardSideMargin);
    const float h = kBoardTop - kBoardBottom;
    // The board's own y is its height while shown (the booth moves it there), so the picture hangs
    // from it by the view's offset.
    const float dy = 0.5f * (kBoardTop + kBoardBottom) - kBoardShownY;
    if (auto* f = object().getComponent<eng::MeshFilter>())
        f->setMesh(eng::Ref<eng::Mesh>::make(croppedQuad({w, h}, {0, 0}, {1, 1}, {0, dy})));
    eng::Vec3 p = object().position();
    p.x = centerX;
    object().setPosition(p);
    const float cx = 0.5f * w - kBoardCornerInset;
    const float cy = 0.5f * h - kBoardCornerInset;
    const eng::Vec2 at[4] = {{-cx, dy + cy}, {cx, dy + cy}, {-cx, dy - cy}, {cx, dy - cy}};
    for (std::size_t i = 0; i < corners.size() && i < 4; ++i)
        if (eng::Object* c = corners[i].get())
            c->setLocalPosition({at[i].x, at[i].y, c->localPosition().z});
}

void BoothBoardFit::lateUpdate() {
    const int w = eng::Screen::width();
    const int h = eng::Screen::height();
    if (w != width_ || h != height_) {
        width_ = w;
        height_ = h;
        const layout::ViewFit view = layout::fitScreen();
        fit(view.center.x, view.halfWidth());
    }
    const bool shown = object().position().y > layout::kBoardHiddenY + kBoothBoardRestSlack;
    if (shown != shown_)
        showRenderers(shown);
}

void BoothBoardFit::showRenderers(bool on) {
    shown_ = on;
    if (auto* r = object().getComponent<eng::Renderer>())
        r->setEnabled(on);
    for (const auto& c : corners)
        if (eng::Object* o = c.get())
            if (auto* r = o->getComponent<eng::Renderer>())
                r->setEnabled(on);
}

} // namespace ms::content
