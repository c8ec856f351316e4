#pragma once
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

// Rubs a painted layer away with the sponge (tool 11): where the pointer ray meets the object named
// like cleanbodyname, the stroke from the previous hit to this one is stamped with the brush, each
// stamp lowering the alpha of the texels under the brush. No messages.
class Paint_Body : public eng::Component {
    ENG_COMPONENT(Paint_Body)
  public:
    /// The brush mask (64 x 64; its 63 x 63 corner block is the brush).
    eng::Ref<eng::Texture> img;
    /// The texture being painted (keeps its CPU pixels).
    eng::Ref<eng::Texture> drawimg;
    /// The brush, read once from img in row order.
    std::vector<eng::Color> pixels;
    eng::RaycastHit hit;
    eng::Vec2 hituv;
    /// The block being edited.
    std::vector<eng::Color> getc;
    /// Texture coordinate of this frame's hit, and that of the previous frame ((0, 0): none).
    eng::Vec2 startto;
    eng::Vec2 pre;
    /// The object whose name identifies the painted object.
    eng::Handle<eng::Object> cleanbodyname;

    void update() override;
    void lateUpdate() override;

    /// Stamps the line from startto to pre into drawimg (the caller applies the texture). Returns the
    /// number of stamps made.
    int DrawSet();
    /// Reads the brush from img unless it was read already.
    void readBrush();
};

// The texel of a texture coordinate in a W x H paint texture, shared by the two painting components:
// u is limited to 0..1, v is not; both round to the nearest integer, ties to even.
namespace paint {

struct Texel {
    int x = 0;
    int y = 0;
};

inline Texel texelOf(eng::Vec2 uv, int w, int h) {
    const float u = std::clamp(uv.x, 0.0f, 1.0f);
    return {static_cast<int>(std::nearbyint(u * static_cast<float>(w))),
            static_cast<int>(std::nearbyint(uv.y * static_cast<float>(h)))};
}

/// v limited to lo .. hi; a texture smaller than the block gives lo.
inline int limitTo(int v, int lo, int hi) { return std::max(lo, std::min(v, hi)); }

} // namespace paint
