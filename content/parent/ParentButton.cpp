#include "content/parent/ParentButton.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "game/core/Layers.h"
#include "game/parent_services/ParentServicesNames.h"

namespace ms::content {

namespace {
constexpr float kParentButtonHeldScale = 0.93f;
constexpr float kParentButtonRay = 200.0f;

eng::Camera* parentScreensCamera(const eng::Object& any) {
    eng::Camera* cam = const_cast<eng::Object&>(any).root().getComponentInChildren<eng::Camera>();
    return cam ? cam : eng::Camera::main();
}

eng::Object* parentScreensHit(eng::Camera* cam) {
    if (!cam)
        return nullptr;
    eng::RaycastHit hit;
    if (!eng::Physics::raycast(cam->screenPointToRay(eng::Input::pointerPosition()), hit, kParentButtonRay,
                               layers::mask(layers::UI)))
        return nullptr;
    return hit.object();
}
} // namespace

bool ParentButton::underPointer() const { return parentScreensHit(parentScreensCamera(object())) == &object(); }

void ParentButton::setHeld(bool held) {
    const float k = held ? kParentButtonHeldScale : 1.0f / kParentButtonHeldScale;
    object().setLocalScale(object().localScale() * k);
}

void ParentButton::update() {
    if (eng::Input::pointerDown()) {
        pressed_ = underPointer();
        if (pressed_)
            setHeld(true);
    }
    if (!eng::Input::pointerUp() || !pressed_)
        return;
    pressed_ = false;
    setHeld(false);
    if (underPointer())
        object().sendMessageUpwards(message, {}, eng::SendOptions::RequireReceiver);
}

bool parentScreensTakePointer() {
    eng::Object* screens = eng::Object::find(parent_names::ParentScreensClone);
    if (!screens)
        screens = eng::Object::find(parent_names::ParentScreens);
    if (!screens)
        return false;
    return parentScreensHit(screens->getComponentInChildren<eng::Camera>()) != nullptr;
}

} // namespace ms::content
