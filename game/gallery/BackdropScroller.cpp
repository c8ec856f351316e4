/*
 * Turns pointer movement over the backdrop into camera movement, frame by frame. A press stores
 * the hit point, and each held frame steps by the distance from the point that lateUpdate stored
 * last. Release either tweens back to a soft border or lets cameraSpeed die away through
 * CameraAutoMove. Drag and glide share step, and refresh runs ahead of the tests in both.
 */
#include "game/gallery/BackdropScroller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/gallery/GalleryNames.h"

eng::Object* BackdropScroller::cameraObject() {
    eng::Camera* cam = eng::Camera::main();
    return cam ? &cam->object() : nullptr;
}

float BackdropScroller::borderX(const eng::Handle<eng::Object>& marker) const {
    if (const eng::Object* o = marker.get())
        return o->position().x;
    if (!warned_) {
        warned_ = true;
        eng::logWarning(std::string(typeName()) + ": a camera border marker is not set; it counts as x 0");
    }
    return 0.0f;
}

bool BackdropScroller::backdropHit() {
    eng::Camera* cam = eng::Camera::main();
    if (!cam)
        return false;
    ray = cam->screenPointToRay(eng::Input::pointerPosition());
    eng::RaycastHit h;
    // On a miss, or a hit on something else, hit keeps the last backdrop point; only ray changes.
    if (!eng::Physics::raycast(ray, h) || !h.object() || !h.object()->compareTag(tags::GalleryBG))
        return false;
    hit = h;
    return true;
}

void BackdropScroller::step(float speed) {
    eng::Object* cam = cameraObject();
    if (!cam)
        return;
    // The cap comes before the softening: a drag of 5 becomes 2, and 0.2 in a soft zone. Release
    // reads the result as the glide's starting speed.
    cameraSpeed = std::clamp(speed, -kMaxStep, kMaxStep);
    if (bTest() || cTest())
        cameraSpeed *= kSoftFactor;
    cam->translate(cam->right() * cameraSpeed);
    const float x = cam->position().x;
    const float lower = borderX(cameraBorderPosD);
    const float upper = borderX(cameraBorderPosA);
    cameraX = x < lower ? lower : (x > upper ? upper : x);
    cam->setPosition({cameraX, cam->position().y, kCameraZ});
}

bool BackdropScroller::springBack() {
    eng::Object* cam = cameraObject();
    if (!cam)
        return false;
    float target = 0;
    if (bTest())
        target = bTarget();
    else if (cTest())
        target = cTarget();
    else
        return false;
    // The glide belongs to this object and the spring to the camera, so both are cancelled;
    // otherwise an old tween would go on moving x against the new one.
    eng::Tween::cancelAll(&object());
    eng::Tween::cancelAll(cam);
    eng::Tween::moveX(cam, target, 1.0f).speed(kSpringSpeed).ease(eng::Ease::OutCirc);
    return true;
}

void BackdropScroller::update() {
    refresh();
    if (eng::Input::pointerDown()) {
        dragging_ = backdropHit();
        if (dragging_) {
            eng::Tween::cancelAll(&object());
            if (eng::Object* cam = cameraObject())
                eng::Tween::cancelAll(cam);
            lateHitPoint = hit.point;
            cameraSpeed = 0;
        }
    } else if (eng::Input::pointerHeld() && dragging_) {
        if (backdropHit())
            step(hit.point.x - lateHitPoint.x);
    }
    if (eng::Input::pointerUp()) {
        dragging_ = false;
        if (!springBack() && cameraSpeed != 0.0f) {
            const float from = cameraSpeed;
            eng::Tween::value(&object(), from, 0.0f, 1.0f, [this](float v) { CameraAutoMove(v); })
                .speed(kGlideSpeed)
                .ease(eng::Ease::OutCirc);
        }
    }
}

// Casts the ray again after the camera has moved. Keeping the point from update would count the
// camera's own shift as pointer movement in the next frame.
void BackdropScroller::lateUpdate() {
    if (eng::Input::pointerHeld() && dragging_ && backdropHit())
        lateHitPoint = hit.point;
}

void BackdropScroller::CameraAutoMove(float value) {
    refresh();
    // Once a soft-border test holds, springBack cancels the glide that is calling here and takes
    // over the camera.
    if (springBack())
        return;
    step(value);
}
