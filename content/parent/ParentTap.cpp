/*
 * Turns a pointer press and release into a tap on one object, found by a ray from the camera under
 * the object's root, or else from the main camera. Both ends must hit the control itself.
 */
#include "content/parent/ParentTap.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "game/core/Layers.h"

namespace ms::content {

namespace {
constexpr float kParentTapRayLength = 200.0f;

bool parentTapOn(const eng::Object& control) { return parentScreensHit(parentScreensCamera(control)) == &control; }
} // namespace

eng::Camera* parentScreensCamera(const eng::Object& any) {
    eng::Camera* cam = const_cast<eng::Object&>(any).root().getComponentInChildren<eng::Camera>();
    return cam ? cam : eng::Camera::main();
}

eng::Object* parentScreensHit(eng::Camera* cam) {
    if (!cam)
        return nullptr;
    eng::RaycastHit hit;
    if (!eng::Physics::raycast(cam->screenPointToRay(eng::Input::pointerPosition()), hit, kParentTapRayLength,
                               layers::mask(layers::UI)))
        return nullptr;
    return hit.object();
}

void ParentTap::setHeld(eng::Object& control, bool held) const {
    // Scaling by the inverse on release restores whatever scale the control had: 0.8 becomes 0.744
    // at 0.93, then 0.8 again.
    const float k = held ? heldScale_ : 1.0f / heldScale_;
    control.setLocalScale(control.localScale() * k);
}

bool ParentTap::tapped(eng::Object& control) {
    if (eng::Input::pointerDown()) {
        pressed_ = parentTapOn(control);
        if (pressed_)
            setHeld(control, true);
    }
    if (!eng::Input::pointerUp() || !pressed_)
        return false;
    // Undone before the final test, so a release away from the control restores its size without
    // counting as a tap.
    pressed_ = false;
    setHeld(control, false);
    return parentTapOn(control);
}

} // namespace ms::content
