#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/hair/Bezier.h"

namespace eng {
class LineRenderer;
}

// The shower hose's curve, shaped like a strand: a cubic curve in the hose object's local x-y plane
// from its root, with handle p1 (relative to the root), handle p2 (relative to the end) and end p3,
// sampled every frame into the hose's ribbon; two markers ride on it near the nozzle end.
class Waterpipe : public eng::Component {
    ENG_COMPONENT(Waterpipe)
  public:
    Bezier myBezier;
    eng::Handle<eng::LineRenderer> line;
    eng::Ref<eng::Material> material;
    float p1xsl = 0.0f, p1ysl = -1.5f;
    float p2xsl = 0.0f, p2ysl = 2.2f;
    float p3xsl = 0.0f, p3ysl = -4.5f;
    /// The two markers: 0 at sample 16, 1 at sample 19 (the nozzle end).
    std::vector<eng::Handle<eng::Object>> cubes;
    int linecount = 20;
    std::vector<eng::Vec3> vec;

    void start() override;
    void update() override;

    /// The end point p3.
    eng::Vec2 p3() const { return {p3xsl, p3ysl}; }
    /// Sets the end point p3.
    void setP3(eng::Vec2 v) {
        p3xsl = v.x;
        p3ysl = v.y;
    }
};
