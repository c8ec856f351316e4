#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class CBezier;
class ControlTail;

// The hair dryer on a tail strand: on "BlowHairs" the end and the second handle swing away from the
// pointer in two opposite sine waves whose speed and size depend on the distance, then the tail
// limits apply.
class BlowHairTail : public eng::Component {
    ENG_COMPONENT(BlowHairTail)
  public:
    static void bindMessages(eng::MessageTable<BlowHairTail>& t);

    eng::Handle<CBezier> cbezier;
    eng::Handle<ControlTail> controltail;
    eng::Vec2 direction;
    eng::Vec2 direction2;
    float distance = 0.0f;
    float randoms = 0.0f;

    void start() override;

    /// One frame of blowing.
    void BlowHairs();
};
