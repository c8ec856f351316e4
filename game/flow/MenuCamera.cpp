/*
 * Moves a strip by pointer drags and lets it glide after the release. start() picks the limits
 * from the screen shape; update() then takes either the touch or the mouse path. Both stop a
 * running glide on a press, move the strip through Limit(), and leave a start value in speedvalue
 * for startInertia(). The glide feeds its shrinking value to Moved(), so it obeys the same limits.
 */
#include "game/flow/MenuCamera.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/core/PlayPointer.h"
#include "game/flow/MenuNames.h"

void MenuCamera::start() {
    const float w = static_cast<float>(eng::Screen::width());
    const float h = static_cast<float>(eng::Screen::height());
    // Long side over short side makes the shape independent of orientation: 1920x1080 gives 1.78
    // (wide), 1024x768 gives 1.33 (narrow) and 960x640 gives 1.5 (middle). A zero size gives 1.0,
    // which also counts as narrow.
    values = std::min(w, h) > 0.0f ? std::max(w, h) / std::min(w, h) : 1.0f;
    if (values > kWideShape) {
        minp = kWideMin;
        maxp = kWideMax;
    } else if (values < kNarrowShape) {
        minp = kNarrowMin;
        maxp = kNarrowMax;
    } else {
        minp = kMiddleMin;
        maxp = kMiddleMax;
    }
    if (eng::Object* strip = movegm.get())
        strip->setPosition({minp, 0, 0});
    else
        eng::logWarning("MenuCamera on \"" + object().name() + "\": no strip to move (movegm is not set)");
}

bool MenuCamera::hitsDragArea(eng::Vec3 screenPoint) {
    eng::Camera* cam = eng::Camera::main();
    if (!cam)
        return false;
    eng::RaycastHit h;
    if (!eng::Physics::raycast(cam->screenPointToRay(screenPoint), h, kRayLength, toolbarlayer) || !h.object() ||
        h.object()->name() != menunames::Cube)
        return false;
    // Stored only on success, so a missed ray leaves the last accepted hit in place.
    hit = h;
    return true;
}

void MenuCamera::update() {
    if (!movegm)
        return;
    // A finger drives the touch path; the mouse (desktop) its own, as the finger also moves the mouse.
    if (eng::Input::touchCount() > 0)
        touchPath();
    else
        mousePath();
}

void MenuCamera::touchPath() {
    const eng::Touch t = eng::Input::getTouch(0);
    if (t.phase == eng::TouchPhase::Began) {
        // A glide left running would keep pushing the strip while the finger drags it.
        StopMove();
        speedvalue = 0;
        touchDeltaPosition = {};
        moved_ = false;
    }
    if (t.phase == eng::TouchPhase::Moved) {
        touchDeltaPosition = t.deltaPosition;
        if (hitsDragArea({t.position.x, t.position.y, 0})) {
            eng::Object* strip = movegm.get();
            // With a sign of 1, a movement of 10 pixels shifts the strip by -10 * 0.019 = -0.19
            // units.
            strip->setPosition({strip->position().x - fingerSign() * touchDeltaPosition.x * swipeSpeed, 0, 0});
            Limit();
            moved_ = true;
        }
    }
    if (eng::Input::pointerUp()) {
        // Only a finger that moved the strip flings it; a tap elsewhere keeps it still.
        speedvalue = moved_ ? swipeSpeed * -touchDeltaPosition.x * fingerSign() : 0.0f;
        moved_ = false;
        startInertia();
    }
}

float MenuCamera::fingerSign() {
    // x − movement × swipeSpeed lets the strip follow the finger under a camera that looks back along -z
    // (screen right is world -x); under one that looks along +z the strip would run against the finger,
    // while the mouse path follows the pointer's world point under either.
    const eng::Camera* cam = eng::Camera::main();
    return cam && cam->object().right().x > 0.0f ? -1.0f : 1.0f;
}

void MenuCamera::mousePath() {
    eng::Object* strip = movegm.get();
    const eng::Vec3 pointer = eng::Input::mousePosition();
    if (eng::Input::getMouseButtonDown(0)) {
        StopMove();
        speedvalue = 0;
        dragging_ = hitsDragArea(pointer);
        if (dragging_) {
            position = play::pointerWorldPoint();
            // Keeps the grab offset so the strip does not jump to the pointer: strip at 5 and
            // pointer at 3 give 2, and a pointer moved to 4 puts the strip at 6.
            temp = strip->position() - position;
        }
    }
    if (eng::Input::getMouseButton(0) && dragging_ && hitsDragArea(pointer)) {
        lastposition = strip->position();
        strip->setPosition(play::pointerWorldPoint() + temp);
        // Also resets y and z to 0, which the pointer's world point may have changed.
        Limit();
        // Measured after the clamp, so a strip already resting at its limit yields 0 and the
        // earlier speedvalue stays.
        tempx = strip->position().x - lastposition.x;
        if (tempx != 0.0f)
            speedvalue = tempx;
    }
    if (eng::Input::getMouseButtonUp(0)) {
        dragging_ = false;
        startInertia();
    }
}

void MenuCamera::startInertia() {
    eng::Object* strip = movegm.get();
    if (!strip || speedvalue == 0.0f)
        return;
    // The tween belongs to the strip and may outlive this component, hence the handle and the test
    // inside the callback.
    eng::Handle<MenuCamera> self(this);
    eng::Tween::value(strip, speedvalue, 0.0f, kInertiaSeconds, [self](float v) {
        if (self)
            self->Moved(v);
    }).ease(eng::Ease::OutCirc);
}

void MenuCamera::Moved(float v) {
    if (eng::Object* strip = movegm.get()) {
        strip->setPosition({strip->position().x + v, 0, 0});
        Limit();
    }
}

void MenuCamera::Limit() {
    eng::Object* strip = movegm.get();
    if (!strip)
        return;
    maxmin = std::clamp(strip->position().x, minp, maxp);
    strip->setPosition({maxmin, 0, 0});
}

// Cancels every tween on the strip, including ones started elsewhere.
void MenuCamera::StopMove() {
    if (eng::Object* strip = movegm.get())
        eng::Tween::cancelAll(strip);
}
