/*
 * Supplies the mane's limits and gains to the shared shaping code and runs its per-frame combing
 * steps.
 */
#include "game/hair/ControlHair.h"

const ShapingTuning ControlHair::kTuning{
    .p1Reach = 3.0f,
    .p1Box = false,
    .drag = {{{1.0f, 0.5f, 0.6f}, {0.4f, 1.0f, 0.6f}, {0.1f, -1.5f, 1.0f}}},
    .braidScissorsMin = 0.25f,
    .shaveControl = 0.1f,
    .shaveLength = 0.05f,
    .shaveHidesShampoo = false,
    .growBelow = 0.82f,
    .growP1 = {1.0f, 1.05f},
    .growP3 = {1.2f, 1.3f},
    .wetMovesP1 = true,
    .wet = {{{0.03f, -0.2f, 0.03f, -0.3f}, {0.05f, -0.25f, 0.05f, -0.6f}, {0.03f, -0.15f, 0.03f, -0.3f}}},
};

ControlHair::ControlHair() : HairShaping(kTuning) {}

void ControlHair::update() {
    if (!combing())
        return;
    // The limits come last so that they act on the dragged values; with another tool selected none
    // of these steps runs.
    Drag();
    releaseIfUp();
    CheckMaxDis();
}
