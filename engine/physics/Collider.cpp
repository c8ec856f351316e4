#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace eng {

Collider::Collider(const Collider& other) : Component(other) {}

Collider::~Collider() {
    // Hooks normally unregister first; this covers a collider freed without its disable hook.
    if (registry_)
        registry_->remove(*this);
}

const Bounds& Collider::bounds() const {
    // The cache is not part of the observable state; components are never const objects.
    const_cast<Collider*>(this)->refreshBounds();
    return worldBounds_;
}

void Collider::onEnable() { World::current().ensureSystem<PhysicsSystem>().add(*this); }

void Collider::onDisable() {
    if (registry_)
        registry_->remove(*this);
}

void Collider::onDestroy() {
    if (registry_)
        registry_->remove(*this);
}

void Collider::refreshBounds() {
    const Mat4& m = object().localToWorld();
    if (!shapeDirty_ && m.m == cachedMatrix_.m)
        return;
    cachedMatrix_ = m;
    shapeDirty_ = false;
    worldDirty_ = true;
    worldBounds_ = computeWorldBounds(m);
}

void Collider::refreshShape() {
    refreshBounds();
    if (!worldDirty_)
        return;
    // The world copy is rebuilt only for colliders a query comes near, so a moving crowd of
    // colliders costs one bounds update each until one of them is actually tested.
    worldDirty_ = false;
    rebuildWorld(cachedMatrix_);
}

Bounds Collider::transformBounds(const Bounds& local, const Mat4& m) {
    Vec3 extents;
    for (int r = 0; r < 3; ++r)
        extents[r] = std::fabs(m.at(r, 0)) * local.extents.x + std::fabs(m.at(r, 1)) * local.extents.y +
                     std::fabs(m.at(r, 2)) * local.extents.z;
    return {m.transformPointAffine(local.center), extents};
}

} // namespace eng
