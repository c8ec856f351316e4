/*
 * Finds the cameras in use and converts points between screen, viewport, camera and world space.
 * Enabling and disabling maintain a process-wide list of cameras, which main() and liveCameras()
 * filter by world, while allCameras() walks the scene to get scene order. The conversions are
 * chained: screen to viewport through the pixel rect, viewport to camera space through the lens
 * settings, then to world through the object's position and rotation. Matrices and rects are
 * computed on each call, so a changed setting takes effect at once.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/render/SceneWalk.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace eng {

namespace {
// Cameras that are enabled on active objects, so that main() need not walk the whole scene; it is
// asked many times a frame (every pointer ray) and the tag can move between cameras at any time.
std::vector<Camera*>& liveCameraList() {
    static std::vector<Camera*> cameras;
    return cameras;
}
} // namespace

void Camera::onEnable() { liveCameraList().push_back(this); }

void Camera::onDisable() { std::erase(liveCameraList(), this); }

Camera* Camera::main() {
    World* w = World::currentOrNull();
    if (!w)
        return nullptr;
    // Counts matches while remembering the last one. With a single match the order is irrelevant,
    // which spares the ordered search below.
    Camera* found = nullptr;
    int matches = 0;
    for (Camera* c : liveCameraList()) {
        Object& o = c->object();
        if (!c->enabled() || !o.compareTag(kMainTag) || !o.activeInHierarchy())
            continue;
        // The list is shared by the whole process, so cameras outside the current world's active
        // and persistent scenes are filtered out here.
        if (o.scene() != &w->activeScene() && o.scene() != &w->persistentScene())
            continue;
        found = c;
        ++matches;
    }
    // List order is the order of enabling, not scene order, so it cannot settle a tie between
    // several tagged cameras.
    if (matches <= 1)
        return found;
    // Several tagged cameras: the first in scene order wins.
    for (Object* o : Object::findGameObjectsWithTag(kMainTag))
        for (Camera* c : o->getComponents<Camera>())
            if (c->enabled())
                return c;
    return nullptr;
}

std::vector<Camera*> Camera::liveCameras(World& world) {
    std::vector<Camera*> out;
    for (Camera* c : liveCameraList()) {
        const Object& o = c->object();
        // An object already marked destroyed may still have its camera in the list, so both are
        // checked.
        if (!c->enabled() || c->isDestroyed() || o.isDestroyed())
            continue;
        if (o.scene() == &world.activeScene() || o.scene() == &world.persistentScene())
            out.push_back(c);
    }
    return out;
}

std::vector<Camera*> Camera::allCameras() {
    World* w = World::currentOrNull();
    return w ? allCameras(*w) : std::vector<Camera*>{};
}

std::vector<Camera*> Camera::allCameras(World& world) {
    std::vector<Camera*> out;
    forEachActiveObject(world, [&](Object& o) {
        for (Camera* c : o.getComponents<Camera>())
            if (c->enabled())
                out.push_back(c);
    });
    return out;
}

Vec2 Camera::targetSize() const {
    if (target_)
        return {static_cast<float>(target_->width()), static_cast<float>(target_->height())};
    // The minimum of one pixel keeps later divisions by the size finite.
    return {static_cast<float>(std::max(1, Screen::width())), static_cast<float>(std::max(1, Screen::height()))};
}

Rect Camera::pixelRect() const {
    Vec2 size = targetSize();
    // The edges are clamped, not the width. A rect with x = -0.5 and width 1 runs from 0 to 0.5,
    // which is 640 pixels on a 1280-pixel target.
    float x0 = clamp01(rect_.x), y0 = clamp01(rect_.y);
    float x1 = clamp01(rect_.x + rect_.width), y1 = clamp01(rect_.y + rect_.height);
    return {x0 * size.x, y0 * size.y, std::max(0.0f, x1 - x0) * size.x, std::max(0.0f, y1 - y0) * size.y};
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
    if (aspectOverride_ > 0)
        return aspectOverride_;
    Rect r = pixelRect();
    // An empty viewport reports a square aspect instead of dividing by zero.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

// The object's scale is left out, so scaling a camera or its parents does not stretch the view.
Mat4 Camera::cameraToWorldMatrix() const { return Mat4::trs(object().position(), object().rotation(), Vec3::one()); }

Mat4 Camera::worldToCameraMatrix() const { return cameraToWorldMatrix().inverse(); }

Mat4 Camera::projectionMatrix() const {
    return orthographic_ ? Mat4::ortho(orthoSize_, aspect(), near_, far_)
                         : Mat4::perspective(fov_, aspect(), near_, far_);
}

Vec3 Camera::viewportToCamera(Vec3 p) const {
    // Maps 0..1 to -1..1, which puts the viewport's centre on the camera's axis.
    float nx = p.x * 2.0f - 1.0f;
    float ny = p.y * 2.0f - 1.0f;
    float a = aspect();
    if (orthographic_)
        return {nx * orthoSize_ * a, ny * orthoSize_, p.z};
    // Half the visible height at distance 1. At 60 degrees it is about 0.577, so a point at z = 10
    // on the top edge lies about 5.77 units up.
    float t = std::tan(fov_ * kDeg2Rad * 0.5f);
    return {nx * t * a * p.z, ny * t * p.z, p.z};
}

Vec3 Camera::viewportToWorldPoint(Vec3 p) const {
    return cameraToWorldMatrix().transformPointAffine(viewportToCamera(p));
}

Vec3 Camera::screenToViewportPoint(Vec3 p) const {
    Rect r = pixelRect();
    return {r.width > 0 ? (p.x - r.x) / r.width : 0.0f, r.height > 0 ? (p.y - r.y) / r.height : 0.0f, p.z};
}

Vec3 Camera::viewportToScreenPoint(Vec3 p) const {
    Rect r = pixelRect();
    return {r.x + p.x * r.width, r.y + p.y * r.height, p.z};
}

Vec3 Camera::screenToWorldPoint(Vec3 p) const { return viewportToWorldPoint(screenToViewportPoint(p)); }

// Undoes viewportToCamera. For a point behind the camera z is negative and the perspective x and y
// come out mirrored, so callers must check the sign of z before using them.
Vec3 Camera::worldToViewportPoint(Vec3 p) const {
    Vec3 c = worldToCameraMatrix().transformPointAffine(p);
    float a = aspect();
    float nx, ny;
    if (orthographic_) {
        nx = c.x / (orthoSize_ * a);
        ny = c.y / orthoSize_;
    } else {
        float t = std::tan(fov_ * kDeg2Rad * 0.5f);
        // A point in the camera plane has no projection; keep it finite.
        float z = std::fabs(c.z) > 1e-6f ? c.z : 1e-6f;
        nx = c.x / (z * t * a);
        ny = c.y / (z * t);
    }
    return {nx * 0.5f + 0.5f, ny * 0.5f + 0.5f, c.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 p) const { return viewportToScreenPoint(worldToViewportPoint(p)); }

Ray Camera::viewportPointToRay(Vec3 p) const {
    // Replaces the caller's z with the near distance, so the ray starts on the near plane.
    Vec3 origin = viewportToWorldPoint({p.x, p.y, near_});
    if (orthographic_)
        return Ray(origin, object().forward());
    // Perspective rays fan out from the camera's position. This needs a near distance other than
    // zero, or both points coincide and the direction vanishes.
    return Ray(origin, origin - object().position());
}

Ray Camera::screenPointToRay(Vec3 p) const { return viewportPointToRay(screenToViewportPoint(p)); }

} // namespace eng
