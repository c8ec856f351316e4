/*
 * Opens a scene when a press and its release both hit the same tile. The press is remembered in
 * pressed_ and the ray is cast again on release, so sliding off the tile cancels the tap.
 */
#include "content/menu/DevMenuButton.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/Layers.h"

namespace ms::content {

namespace {

constexpr float kHeldScale = 0.96f;
// Must span the distance from the menu camera at z -100 to the tiles at -10.
constexpr float kRayLength = 200.0f;

} // namespace

bool DevMenuButton::underPointer() const {
    eng::Camera* cam = eng::Camera::main();
    if (!cam)
        return false;
    eng::RaycastHit hit;
    if (!eng::Physics::raycast(cam->screenPointToRay(eng::Input::pointerPosition()), hit, kRayLength,
                               layers::mask(layers::UI)))
        return false;
    return hit.object() == &object();
}

void DevMenuButton::update() {
    if (eng::Input::pointerDown()) {
        pressed_ = underPointer();
        if (pressed_)
            object().setLocalScale(object().localScale() * kHeldScale);
    }
    if (!eng::Input::pointerUp() || !pressed_)
        return;
    pressed_ = false;
    // Undone before the second hit test, so the tile regains its size even when the pointer is
    // released elsewhere.
    object().setLocalScale(object().localScale() * (1.0f / kHeldScale));
    if (!underPointer())
        return;
    eng::World& world = eng::World::current();
    if (!world.hasScene(scene)) {
        eng::logWarning("DevMenuButton: no scene \"" + scene + "\"");
        return;
    }
    world.loadScene(scene);
}

} // namespace ms::content
