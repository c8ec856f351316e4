/*
 * Supplies the tail's constants to the shared shaping code and adds a link from the first control
 * point to the end.
 */
#include "game/hair/ControlTail.h"

#include <cmath>

#include "game/hair/CBezier.h"

namespace {
constexpr float kFollowGain = 0.1f; // share of |p3.y| that the end moves per unit of p1.y change
}

const ShapingTuning ControlTail::kTuning{
    .p1Reach = 5.0f,
    .p1Box = true,
    .drag = {{{0.0f, 1.5f, 0.7f}, {0.0f, 1.15f, 0.6f}, {0.0f, -1.25f, 1.0f}}},
    .braidScissorsMin = 0.3f,
    .shaveControl = 0.3f,
    .shaveLength = 0.1f,
    .shaveHidesShampoo = true,
    .growBelow = 0.88f,
    .growP1 = {1.4f, 1.4f},
    .growP3 = {1.2f, 1.2f},
    .wetMovesP1 = false,
    .wet = {{{0.0f, 0.0f, 0.03f, -0.3f}, {0.0f, 0.0f, 0.035f, -0.35f}, {0.0f, 0.0f, 0.03f, -0.2f}}},
};

ControlTail::ControlTail() : HairShaping(kTuning) {}

void ControlTail::start() {
    // The base start finds mybezier and applies the limits, so the baseline taken next is the
    // limited p1.y.
    HairShaping::start();
    if (CBezier* b = mybezier.get())
        starty = toy = b->p1ysl;
}

void ControlTail::update() {
    if (combing()) {
        Drag();
        releaseIfUp();
    }
    // Runs before the limits, so an end moved too far is pulled back in the same frame.
    followUp();
    CheckMaxDis();
}

void ControlTail::followUp() {
    CBezier* b = mybezier.get();
    if (!b || b->p3ysl >= 0.0f)
        return;
    valuey = b->p1ysl - toy;
    starty = toy = b->p1ysl;
    // With p3.y at -4 and p1.y up by 0.5, the end rises by 0.1 * 4 * 0.5 = 0.2 to -3.8.
    b->p3ysl += std::fabs(kFollowGain * b->p3ysl) * valuey;
}
