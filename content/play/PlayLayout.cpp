#include "content/play/PlayLayout.h"

#include <algorithm>

#include "engine/platform/Screen.h"

namespace ms::content::layout {

namespace {

// Width of the strip beside the left edge: its x inset (a share of the screen height) plus the
// dab's inset and half its size.
float stripWidth(float halfHeight) { return kStripEdge * 2.0f * halfHeight + kSwatchInset + kSwatchSize * 0.5f; }

constexpr float kMinAspect = 0.2f; // guards the division; tall screens simply get a taller view

} // namespace

ViewFit fitView(float aspect) {
    ViewFit f;
    f.aspect = std::max(aspect, kMinAspect);
    // Across: the toolbar frame, and the pony with the swatch strip on its left. The strip's width
    // grows with the view's height, so its share is solved for directly.
    const float ponySpan = kPonyRight - kPonyLeft + kSwatchInset + kSwatchSize * 0.5f;
    const float forPony = ponySpan / (2.0f * f.aspect - 2.0f * kStripEdge);
    const float forToolbar = kFrameHalfWidth / f.aspect;
    f.halfHeight = std::max({kWideHalfHeight, forPony, forToolbar});
    f.center.y = kViewTop - f.halfHeight;
    // Sideways: as near x 0 as keeps the tail inside the right edge and the strip clear of the muzzle.
    const float lo = kPonyRight - f.halfWidth();
    const float hi = kPonyLeft - stripWidth(f.halfHeight) + f.halfWidth();
    f.center.x = lo <= hi ? std::clamp(0.0f, lo, hi) : 0.5f * (lo + hi);
    return f;
}

ViewFit fitScreen() {
    const float w = static_cast<float>(eng::Screen::width());
    const float h = static_cast<float>(eng::Screen::height());
    return fitView(h > 0 ? w / h : 16.0f / 9.0f);
}

float hoseX(const ViewFit& fit) {
    const float buttonLeft = fit.right() - kButtonInset * 2.0f * fit.halfHeight - 0.5f * kButtonSize;
    return std::min(kHoseWideX, buttonLeft - kHoseClearance);
}

float swatchStripRight(const ViewFit& fit) { return fit.left() + stripWidth(fit.halfHeight); }

} // namespace ms::content::layout
