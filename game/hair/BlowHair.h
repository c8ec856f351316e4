#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class CBezier;
class ControlHair;

// The hair dryer on a mane strand: on "BlowHairs" the strand jitters and is pushed away from the
// pointer (the dryer), then the mane limits apply.
class BlowHair : public eng::Component {
    ENG_COMPONENT(BlowHair)
  public:
    static void bindMessages(eng::MessageTable<BlowHair>& t);

    eng::Handle<CBezier> cbezier;
    eng::Handle<ControlHair> controlhair;
    eng::Vec2 direction;
    float p1p = 0.5f;
    float p3p = 1.5f;
    float p1ylow = 0.9f;
    float p3ylow = 0.9f;

    void start() override;

    /// One frame of blowing.
    void BlowHairs();
};
