/*
 * Rubs paint off a texture by lowering its alpha along the pointer's path. In each frame with a
 * hit, update puts the hit into startto and calls DrawSet, which stamps from there back towards
 * pre; lateUpdate then copies startto into pre for the next frame. Releasing the pointer or
 * leaving the target zeroes the coordinates, so the next contact starts a new stroke instead of a
 * line across the gap.
 */
#include "game/colour/Paint_Body.h"

#include <cstdlib>

#include "engine/input/Input.h"
#include "game/core/NewPub.h"
#include "game/core/PlayPointer.h"
#include "game/core/ToolNumbers.h"

namespace {

constexpr float kBodyRayLength = 100.0f;
constexpr int kBodyBrushSize = 63;  // the brush block
constexpr int kBodyBrushReach = 64; // the block corner sits this far below and left of the stroke
constexpr int kBodyBrushHalf = 32;
constexpr float kBodyFade = 0.03f; // alpha taken away by one stamp
// A rubbed texel keeps the faintest alpha it can hold instead of reaching 0, so a surface that is both
// painted and rubbed (the leg stripes) stays paintable where it was rubbed clean.
constexpr float kBodyKeepAlpha = 1.0f / 255.0f;

bool bodyTouched(eng::Vec2 v) { return v.x != 0.0f || v.y != 0.0f; }

} // namespace

void Paint_Body::readBrush() {
    if (!pixels.empty() || !img)
        return;
    pixels = img->getPixels(0, 0, kBodyBrushSize, kBodyBrushSize);
}

void Paint_Body::update() {
    if (eng::Input::pointerUp()) {
        startto = {};
        pre = {};
        return;
    }
    if (NewPub::toolnum != tools::Sponge)
        return;
    const eng::Object* target = cleanbodyname.get();
    if (!target)
        return;
    if (eng::Input::pointerDown() && play::raycastPointer(hit, kBodyRayLength, ~0u))
        if (const eng::Object* o = hit.object(); o && o->name() == target->name())
            startto = hit.textureCoord;
    if (!eng::Input::pointerHeld())
        return;
    const eng::Object* o = play::raycastPointer(hit, kBodyRayLength, ~0u) ? hit.object() : nullptr;
    if (!o || o->name() != target->name()) {
        startto = {};
        return;
    }
    startto = hit.textureCoord;
    // At the first contact both ends coincide, so DrawSet makes no stamp until the pointer has
    // moved by a texel.
    if (!bodyTouched(pre))
        pre = startto;
    if (DrawSet() > 0 && drawimg)
        drawimg->apply();
}

void Paint_Body::lateUpdate() { pre = startto; }

int Paint_Body::DrawSet() {
    readBrush();
    eng::Texture* tex = drawimg.get();
    if (!tex || pixels.size() < static_cast<std::size_t>(kBodyBrushSize * kBodyBrushSize))
        return 0;
    const int w = tex->width();
    const int h = tex->height();
    const paint::Texel a = paint::texelOf(startto, w, h);
    const paint::Texel b = paint::texelOf(pre, w, h);
    const int dx = b.x - a.x;
    const int dy = b.y - a.y;
    // The longer axis gets one stamp per texel and the other is interpolated in whole numbers.
    // From a (100, 100) to b (104, 98) that is four stamps, with corners (68, 68), (69, 68), (70,
    // 67) and (71, 67). The end b is left out, and with m = 0 the loop that divides by m does not
    // run.
    const bool alongX = std::abs(dx) >= std::abs(dy);
    const int m = alongX ? std::abs(dx) : std::abs(dy);
    const int stepX = dx > 0 ? 1 : -1;
    const int stepY = dy > 0 ? 1 : -1;
    const int cornerX = a.x - kBodyBrushHalf;
    const int cornerY = a.y - kBodyBrushHalf;
    getc.resize(pixels.size());
    for (int i = 0; i < m; ++i) {
        const int x = alongX ? cornerX + i * stepX : cornerX + dx * i / m;
        const int y = alongX ? cornerY + dy * i / m : cornerY + i * stepY;
        // For a width of 512 the upper limit is 449, where the 63-texel block ends exactly at the
        // edge.
        const int px = paint::limitTo(x, 0, w - kBodyBrushReach + 1);
        const int py = paint::limitTo(y, 0, h - kBodyBrushReach + 1);
        tex->readBlock(px, py, kBodyBrushSize, kBodyBrushSize, getc);
        // Neighbouring blocks overlap and are read afresh for each stamp, so the fade adds up
        // along a stroke. One stamp takes alpha 0.5 to 0.47 and stops 0.02 at 1/255; texels at 0
        // stay at 0.
        for (std::size_t k = 0; k < getc.size(); ++k)
            if (pixels[k].a != 0.0f && getc[k].a != 0.0f)
                getc[k].a = std::max(getc[k].a - kBodyFade, kBodyKeepAlpha);
        tex->writeBlock(px, py, kBodyBrushSize, kBodyBrushSize, getc);
    }
    return m;
}
