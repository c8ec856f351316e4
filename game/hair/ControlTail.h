#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Object.h"
#include "game/hair/HairShaping.h"

// Shaping of a tail strand: the twin of ControlHair with the tail's constants. Its first handle
// follows up the end (a hanging tail swings its end with p1.y) and its limits apply every frame,
// whatever the tool. Answers the same events and messages as ControlHair.
class ControlTail : public HairShaping {
    ENG_COMPONENT(ControlTail)
  public:
    static void bindMessages(eng::MessageTable<ControlTail>& t) { bindShapingMessages(t); }

    ControlTail();
    ControlTail(const ControlTail&) = default;

    eng::Handle<eng::Object> testp3;
    eng::Handle<eng::Object> testp1;
    float xx = 0, yy = 0, xxp1 = 0, yyp1 = 0;
    float starty = 0.0f;
    float toy = 0.0f;
    float valuey = 0.0f;

    void start() override;
    void update() override;

    /// The tail's constants.
    static const ShapingTuning kTuning;

  private:
    void followUp();
};
