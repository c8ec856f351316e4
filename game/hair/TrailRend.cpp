/*
 * Moves its object to the pointer while the scissors are held down, and otherwise leaves it at its
 * last place.
 */
#include "game/hair/TrailRend.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "game/core/NewPub.h"
#include "game/core/PlayPointer.h"
#include "game/core/ToolNumbers.h"
#include "game/core/ToolbarLayout.h"

namespace {
constexpr float kDepth = 8.0f; // in front of the camera
} // namespace

void TrailRend::update() {
    if (NewPub::toolnum != tools::Scissors)
        return;
    if (eng::Input::touchCount() == 0 && !eng::Input::getMouseButton(0))
        return;
    eng::Camera* cam = eng::Camera::main();
    if (!cam)
        return;
    if (play::pointerWorldPoint(*cam).y < toolbarlayout::kToolbarTop)
        return;
    eng::Vec3 p = eng::Input::mousePosition();
    // screenToWorldPoint takes z as the distance from the camera, so the pointer's own z has to be
    // replaced first.
    p.z = kDepth;
    transform().setPosition(cam->screenToWorldPoint(p));
}
