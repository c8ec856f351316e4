#pragma once
#include "engine/core/Math.h"

// One point of a strand ribbon: where it lies (local to the line's object), its colour and width.
class CustomLineVertex {
  public:
    eng::Vec3 position{0, 0, 0};
    eng::Color color{1, 1, 1, 1};
    float width = 1.0f;
};
