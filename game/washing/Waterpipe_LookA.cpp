#include "game/washing/Waterpipe_LookA.h"

#include <cmath>

namespace {
constexpr float kDegrees = 57.29578f;
} // namespace

void Waterpipe_LookA::lateUpdate() {
    eng::Object* t = tar.get();
    if (!t)
        return;
    const eng::Vec3 d = t->position() - transform().position();
    if (d.x * d.x + d.y * d.y < 1e-10f)
        return;
    // A turn of a about z carries +y to (-sin a, cos a); solve for the turn that carries it onto d.
    const float a = std::atan2(-d.x, d.y) * kDegrees;
    transform().setEulerAngles({0.0f, 0.0f, a});
}
