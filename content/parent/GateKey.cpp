#include "content/parent/GateKey.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "game/core/Layers.h"
#include "game/parent_services/ParentServicesMessages.h"

namespace ms::content {

namespace {
constexpr float kGateKeyHeldScale = 0.92f;
constexpr float kGateKeyRayLength = 200.0f;
} // namespace

bool GateKey::underPointer() const {
    // The gate screen brings its own camera, so the pad answers wherever the screen was opened.
    eng::Camera* cam = object().root().getComponentInChildren<eng::Camera>();
    if (!cam)
        cam = eng::Camera::main();
    if (!cam)
        return false;
    eng::RaycastHit hit;
    if (!eng::Physics::raycast(cam->screenPointToRay(eng::Input::pointerPosition()), hit, kGateKeyRayLength,
                               layers::mask(layers::UI)))
        return false;
    return hit.object() == &object();
}

void GateKey::setHeld(bool held) {
    const float k = held ? kGateKeyHeldScale : 1.0f / kGateKeyHeldScale;
    object().setLocalScale(object().localScale() * k);
}

void GateKey::update() {
    if (eng::Input::pointerDown()) {
        pressed_ = underPointer();
        if (pressed_)
            setHeld(true);
    }
    if (!eng::Input::pointerUp() || !pressed_)
        return;
    pressed_ = false;
    setHeld(false);
    if (!underPointer())
        return;
    if (digit.empty())
        object().sendMessageUpwards(msg::OnCloseClick, {}, eng::SendOptions::RequireReceiver);
    else
        object().sendMessageUpwards(msg::OnNumberClick, digit, eng::SendOptions::RequireReceiver);
}

} // namespace ms::content
