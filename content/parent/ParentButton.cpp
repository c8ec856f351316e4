/*
 * Sends a button's message upwards after a tap, and tests whether the parent screens lie under the
 * pointer.
 */
#include "content/parent/ParentButton.h"

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "game/parent_services/ParentServicesNames.h"

namespace ms::content {

void ParentButton::update() {
    if (tap_.tapped(object()))
        object().sendMessageUpwards(message, {}, eng::SendOptions::RequireReceiver);
}

bool parentScreensTakePointer() {
    // The clone name is tried first, then the template's own name; with neither present, the
    // pointer stays free.
    eng::Object* screens = eng::Object::find(parent_names::ParentScreensClone);
    if (!screens)
        screens = eng::Object::find(parent_names::ParentScreens);
    if (!screens)
        return false;
    return parentScreensHit(screens->getComponentInChildren<eng::Camera>()) != nullptr;
}

} // namespace ms::content
