#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

// Paints a horizontal stripe of the chosen leg colour into a leg's paint texture while the leg tape is
// the tool (65): the pointer ray meets the paint object's collider (named paint_name on the layers of
// paintleglayer), and the stroke from the previous hit to this one is stamped with the brush along
// the row of the stroke's first touch. A stroke steeper than one texel up per four sideways draws
// nothing. No messages.
class Paint_Leg : public eng::Component {
    ENG_COMPONENT(Paint_Leg)
  public:
    /// The first is the brush mask (32 x 32; its 31 x 31 corner block is the brush).
    std::vector<eng::Ref<eng::Texture>> img;
    /// The texture being painted (keeps its CPU pixels).
    eng::Ref<eng::Texture> drawimg;
    /// The brush, read once from img[0] in row order.
    std::vector<eng::Color> pixels;
    eng::RaycastHit hit;
    eng::Vec2 hituv;
    /// The block being edited.
    std::vector<eng::Color> getc;
    eng::Color tocolor{0.5f, 0.5f, 0.5f, 1};
    /// Texture coordinate of this frame's hit, and that of the previous frame ((0, 0): none).
    eng::Vec2 startto;
    eng::Vec2 pre;
    /// Name of the paint object's collider.
    std::string paint_name = "SPORTY:SPORTY_frontLeg_Paint";
    /// Row of the current stripe, 0 when none.
    int hity = 0;
    std::uint32_t paintleglayer = 0;

    void update() override;
    void lateUpdate() override;

    /// Stamps the stripe from startto to pre into drawimg (the caller applies the texture). Returns
    /// true when at least one stamp was made.
    bool DrawSet();
    /// Reads the brush from img[0] unless it was read already.
    void readBrush();

  private:
    bool hitPaint(eng::Vec3 screenPoint);
};
