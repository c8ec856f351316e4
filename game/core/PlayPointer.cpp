/*
 * Converts the current mouse position into rays, physics hits and world points, asking for the
 * main camera anew on each call so that no camera pointer is kept between calls.
 */
#include "game/core/PlayPointer.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace play {

bool pointerRay(eng::Ray& out) {
    eng::Camera* cam = eng::Camera::main();
    if (!cam)
        return false;
    out = cam->screenPointToRay(eng::Input::mousePosition());
    return true;
}

bool raycastPointer(eng::RaycastHit& hit, float maxDistance, std::uint32_t mask) {
    eng::Ray ray;
    return pointerRay(ray) && eng::Physics::raycast(ray, hit, maxDistance, mask);
}

eng::Vec3 pointerWorldPoint(const eng::Camera& cam) {
    eng::Vec3 p = eng::Input::mousePosition();
    // A depth of 0 puts the result on the camera's own plane, so its z says nothing about what
    // lies under the pointer.
    p.z = 0;
    return cam.screenToWorldPoint(p);
}

eng::Vec3 pointerWorldPoint() {
    eng::Camera* cam = eng::Camera::main();
    return cam ? pointerWorldPoint(*cam) : eng::Vec3{};
}

float distanceXY(eng::Vec3 a, eng::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

} // namespace play
