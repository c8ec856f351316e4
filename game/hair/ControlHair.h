#pragma once
#include "game/hair/HairShaping.h"

// Shaping of a mane strand: with the comb or the brush the held handle ("HitP1".."HitP3") bends the
// strand by the pointer's movement, then the limits apply. Answers the scissors and razor events for
// its own strand, "HairLengthAdd", "HairDown" (with its delayed "HairDownAgain", "HairDownTwice"),
// "CheckMaxDis", "TooShort" and its own delayed "AddM" and "Setabc".
class ControlHair : public HairShaping {
    ENG_COMPONENT(ControlHair)
  public:
    static void bindMessages(eng::MessageTable<ControlHair>& t) { bindShapingMessages(t); }

    ControlHair();
    ControlHair(const ControlHair&) = default;

    void update() override;

    /// The mane's constants.
    static const ShapingTuning kTuning;
};
