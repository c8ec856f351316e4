/*
 * Adds one step of dryer push to the curve vectors p1 and p3 of the CBezier on the same object.
 * BlowHairs first adds random jitter, then a clamped push taken from the offset between strand and
 * pointer, and last has ControlHair check the result. The changes add up in the CBezier from call
 * to call.
 */
#include "game/hair/BlowHair.h"

#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "game/core/PlayPointer.h"
#include "game/hair/CBezier.h"
#include "game/hair/ControlHair.h"
#include "game/hair/HairMessages.h"

namespace {
constexpr float kPushFar = 1.0f;         // the push is limited to about this in each axis...
constexpr float kPushLowJitter = 0.5f;   // ...with a random margin on the negative side
constexpr float kPushHighJitter = 0.05f; // ...and on the positive side
} // namespace

void BlowHair::bindMessages(eng::MessageTable<BlowHair>& t) { t.on(msg::BlowHairs, &BlowHair::BlowHairs); }

void BlowHair::start() {
    cbezier = object().getComponent<CBezier>();
    controlhair = object().getComponent<ControlHair>();
}

void BlowHair::BlowHairs() {
    CBezier* b = cbezier.get();
    if (!b)
        return;
    const float r1 = eng::Random::value();
    b->p1xsl += r1 * p1p;
    b->p1ysl += r1 * p1p;
    const float r2 = eng::Random::value();
    b->p3xsl += r2 * p1p;
    b->p3ysl += r2 * p1p;

    direction = (transform().position() - play::pointerWorldPoint()).xy();
    const float xLow = -kPushFar - kPushLowJitter * eng::Random::value();
    const float xHigh = kPushFar + kPushHighJitter * eng::Random::value();
    direction.x = eng::clampf(direction.x, xLow, xHigh);
    const float yLow = -kPushFar - kPushLowJitter * eng::Random::value();
    const float yHigh = kPushFar + kPushHighJitter * eng::Random::value();
    direction.y = eng::clampf(direction.y, yLow, yHigh);

    // With the default factors, a push of 1 on both axes moves p1 by -0.5 and 0.45 and p3 by -1.5
    // and 1.35, so the end moves three times as far as the handle.
    b->p1xsl -= direction.x * p1p;
    b->p1ysl += direction.y * p1p * p1ylow;
    b->p3xsl -= direction.x * p3p;
    b->p3ysl += direction.y * p3p * p3ylow;
    if (ControlHair* c = controlhair.get())
        c->CheckMaxDis();
}
