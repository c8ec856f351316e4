#include "game/hair/BlowHairTail.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/PlayPointer.h"
#include "game/hair/CBezier.h"
#include "game/hair/ControlTail.h"
#include "game/hair/HairMessages.h"

namespace {
constexpr float kNearest = 2.5f;      // distances below this count as this
constexpr float kSpeed = 300.0f;      // angular speed is kSpeed / distance (radians per second)...
constexpr float kSpeedJitter = 10.0f; // ...plus this times the random offset
constexpr float kSwingPerUnit = 0.05f;
constexpr float kSwingBase = 0.5f;
constexpr float kDroop = 0.2f;          // the push points down by this times the distance
constexpr float kCounterPhase = 180.0f; // the second wave's phase offset (in radians, as tuned)
} // namespace

void BlowHairTail::bindMessages(eng::MessageTable<BlowHairTail>& t) { t.on(msg::BlowHairs, &BlowHairTail::BlowHairs); }

void BlowHairTail::start() {
    cbezier = object().getComponent<CBezier>();
    controltail = object().getComponent<ControlTail>();
}

void BlowHairTail::BlowHairs() {
    CBezier* b = cbezier.get();
    if (!b)
        return;
    randoms = eng::Random::range(-0.5f, 0.5f);
    const eng::Vec2 away = (transform().position() - play::pointerWorldPoint()).xy();
    distance = std::max(kNearest, away.length());
    const float D = distance;
    const float t = eng::World::current().time().time;
    const eng::Vec2 u = away * (kNearest / D);
    const float omega = kSpeed / D + kSpeedJitter * randoms;
    const float A = kSwingPerUnit * D + kSwingBase + randoms;
    const float s1 = std::sin(t * omega);
    const float s2 = std::sin(t * omega + kCounterPhase);
    direction = {u.x + A * s1, u.y - kDroop * D + A * s1};
    direction2 = {u.x + A * s2, u.y - kDroop * D + A * s2};
    b->setP3({b->p3xsl - direction.x, b->p3ysl + direction.y});
    b->setP2({b->p2xsl - direction2.x, b->p2ysl + direction2.y});
    if (ControlTail* c = controltail.get())
        c->CheckMaxDis();
}
