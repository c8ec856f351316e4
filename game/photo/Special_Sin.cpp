#include "game/photo/Special_Sin.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/NewPub.h"
#include "game/core/ToolNumbers.h"
#include "game/photo/PhotoMessages.h"
#include "game/photo/Special_Switch.h"

namespace {
constexpr float kQuarterTurn = 1.570796f; // one step of the phase index
constexpr float kSwingRate = 3.0f;        // a full swing takes 2 pi / 3 units of the clock
constexpr float kSpeedTime = 0.55f;
} // namespace

void Special_Sin::bindMessages(eng::MessageTable<Special_Sin>& t) {
    t.on(msg::Speed_High, &Special_Sin::Speed_High);
    t.on(msg::Speed_Slow, &Special_Sin::Speed_Slow);
    t.on(msg::Reset, &Special_Sin::Reset);
    t.on(msg::ResetTime, &Special_Sin::ResetTime);
    t.on(msg::SetSpeed, &Special_Sin::SetSpeed);
}

float Special_Sin::heightAt(float clock) const {
    return positiony + std::sin((clock + static_cast<float>(sinvalue) * kQuarterTurn) * kSwingRate);
}

void Special_Sin::place(float y) {
    eng::Vec3 p = object().position();
    p.y = y;
    object().setPosition(p);
    values = y - positiony;
}

void Special_Sin::awake() {
    // Taken when the figure is created: the booth may show the ride and restart its clocks in one frame,
    // before the figures' first frame.
    positiony = object().position().y;
}

void Special_Sin::start() {
    speed = 0;
    timer = 0;
    place(heightAt(timer));
}

void Special_Sin::lateUpdate() {
    if (NewPub::toolnum != tools::PhotoBooth || !Special_Switch::switchonoff)
        return;
    timer += eng::World::current().time().deltaTime * speed;
    place(heightAt(timer));
}

void Special_Sin::speedTo(float from, float to) {
    speedTween_.cancel();
    speedTween_ = eng::Tween::value(&object(), from, to, kSpeedTime, msg::SetSpeed).ease(eng::Ease::InOutSine);
}

void Special_Sin::Speed_High() { speedTo(0.0f, 1.0f); }

void Special_Sin::Speed_Slow() { speedTo(1.0f, 0.0f); }

void Special_Sin::SetSpeed(float a) { speed = a; }

void Special_Sin::ResetTime() {
    // A speed change still under way would undo the stop.
    speedTween_.cancel();
    timer = 0;
    speed = 0;
    place(heightAt(timer));
}

void Special_Sin::Reset() {
    speedTween_.cancel();
    speed = 0;
    values = std::sin(static_cast<float>(sinvalue) * kQuarterTurn * kSwingRate);
    place(positiony + values);
    eng::Object* parent = object().parent();
    eng::Object* ride = parent ? parent->parent() : nullptr;
    if (!ride) {
        eng::logWarning("Special_Sin: " + object().name() + " has no ride two levels up to hide");
        return;
    }
    ride->setActive(false);
}
