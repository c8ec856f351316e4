#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class CustomLineRenderer;

// The falling piece cut off a strand: a copy of the piece template with its own ribbon, which the
// cutter fills with the part of the strand beyond the cut. Keeps what it was made from as a record.
// Answers "ChangeHairTexture" (the "_MainTex" placement for `scalex`).
class CBezierClone : public eng::Component {
    ENG_COMPONENT(CBezierClone)
  public:
    static void bindMessages(eng::MessageTable<CBezierClone>& t);

    eng::Handle<CustomLineRenderer> line;
    float scalex = 1.0f;
    std::vector<eng::Color> newc;
    std::vector<eng::Vec3> vec;
    std::vector<eng::Vec3> setp;
    int numbers = 0;

    void awake() override;

    /// Shows the length band of `scalex` on the piece's own material.
    void ChangeHairTexture();
};
