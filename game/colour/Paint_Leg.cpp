/*
 * Draws a level stripe even when the pointer wavers up and down. A press takes the colour and
 * makes a short first stroke; while the pointer is held, update passes each new hit to DrawSet,
 * and lateUpdate keeps it as the far end of the next stroke. hity holds the stripe's row until
 * release. A held frame without a hit leaves startto as it was, so the stripe resumes from the
 * last hit.
 */
#include "game/colour/Paint_Leg.h"

#include <cstdlib>

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/colour/Paint_Body.h"
#include "game/core/NewPub.h"
#include "game/core/ToolNumbers.h"

namespace {

constexpr float kLegRayLength = 100.0f;
constexpr int kLegBrushSize = 31;  // the brush block
constexpr int kLegBrushReach = 32; // stamps stay this far inside the right and top edges
constexpr int kLegBrushHalf = 16;
constexpr int kLegRowBelow = 10;         // the stripe's block starts this many rows below the first touch
constexpr float kLegFirstStripe = 0.01f; // a first touch already draws from this far to its right
constexpr float kLegSideRay = 30.0f;     // pixels right and left of the pointer tried when it misses
constexpr int kLegSteepness = 4;         // at least this many texels sideways per texel up or down

bool legTouched(eng::Vec2 v) { return v.x != 0.0f || v.y != 0.0f; }

} // namespace

void Paint_Leg::readBrush() {
    if (!pixels.empty() || img.empty() || !img.front())
        return;
    pixels = img.front()->getPixels(0, 0, kLegBrushSize, kLegBrushSize);
}

bool Paint_Leg::hitPaint(eng::Vec3 screenPoint) {
    eng::Camera* cam = eng::Camera::main();
    if (!cam || !eng::Physics::raycast(cam->screenPointToRay(screenPoint), hit, kLegRayLength, paintleglayer))
        return false;
    return true;
}

void Paint_Leg::update() {
    if (eng::Input::pointerUp()) {
        startto = {};
        pre = {};
        hity = 0;
        return;
    }
    if (NewPub::toolnum != tools::LegTape)
        return;
    const eng::Vec3 at = eng::Input::mousePosition();
    auto onPaint = [this] {
        const eng::Object* o = hit.object();
        return o && o->name() == paint_name;
    };
    if (eng::Input::pointerDown()) {
        readBrush();
        // Taken at the press alone, so a stripe keeps one colour until the next press.
        tocolor = NewPub::select_color_paintleg;
        if (hitPaint(at) && onPaint()) {
            startto = hit.textureCoord;
            // Gives a mere tap some length: on a 512-texel width, 0.50 and 0.51 fall on texels 256
            // and 261, which makes five stamps.
            if (!legTouched(pre))
                pre = {std::clamp(startto.x + kLegFirstStripe, 0.0f, 1.0f), startto.y};
            if (DrawSet() && drawimg)
                drawimg->apply();
        }
        return;
    }
    if (!eng::Input::pointerHeld())
        return;
    // The side rays keep the stripe going when the pointer is just off the leg. The tries stop at
    // the first ray that meets the layer, and the name test then looks at that one hit.
    const bool any =
        hitPaint(at) || hitPaint({at.x + kLegSideRay, at.y, at.z}) || hitPaint({at.x - kLegSideRay, at.y, at.z});
    if (!any || !onPaint())
        return;
    startto = hit.textureCoord;
    if (!legTouched(pre))
        pre = startto;
    if (DrawSet() && drawimg)
        drawimg->apply();
}

void Paint_Leg::lateUpdate() { pre = startto; }

bool Paint_Leg::DrawSet() {
    eng::Texture* tex = drawimg.get();
    if (!tex || pixels.size() < static_cast<std::size_t>(kLegBrushSize * kLegBrushSize))
        return false;
    const int w = tex->width();
    const int h = tex->height();
    const paint::Texel a = paint::texelOf(startto, w, h);
    const paint::Texel b = paint::texelOf(pre, w, h);
    const int dx = b.x - a.x;
    const int dy = b.y - a.y;
    // Set before the steepness test, so even a refused stroke settles the row. A first touch at
    // row 200 gives 190, and the 31-row block covers rows 190 to 220.
    if (hity == 0)
        hity = paint::limitTo(a.y - kLegRowBelow, 0, h - kLegBrushReach + 1);
    // With a dy of 3, a dx of 12 passes and 11 is refused. lateUpdate moves pre on all the same,
    // so a refused piece is not made up later.
    if (std::abs(dx) < kLegSteepness * std::abs(dy))
        return false;
    const int step = dx > 0 ? 1 : -1;
    const int n = std::abs(dx);
    getc.resize(pixels.size());
    for (int i = 0; i < n; ++i) {
        const int x = paint::limitTo(a.x - kLegBrushHalf + step * i, 0, w - kLegBrushReach + 1);
        tex->readBlock(x, hity, kLegBrushSize, kLegBrushSize, getc);
        // The colour replaces the texel, alpha included, without blending. Texels with alpha 0 are
        // skipped, which confines the stripe to the area that already holds some alpha.
        for (std::size_t k = 0; k < getc.size(); ++k)
            if (pixels[k].a != 0.0f && getc[k].a != 0.0f)
                getc[k] = tocolor;
        tex->writeBlock(x, hity, kLegBrushSize, kLegBrushSize, getc);
    }
    return n > 0;
}
