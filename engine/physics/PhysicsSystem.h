#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/World.h"

namespace eng {

class Collider;

/// The world's registry of colliders that queries can hit, and the queries themselves.
///
/// Colliders join while they are enabled on an active object and leave when disabled, deactivated or
/// destroyed, so a query only looks at live colliders. Each query tests a collider's world bounds before
/// its shape. Results point at colliders that stay valid until the end of the frame.
class PhysicsSystem final : public System {
  public:
    /// Nothing to step: the registry is kept up to date by the colliders' hooks.
    void onPhase(FramePhase, World&) override {}

    /// Adds a collider (no-op when already present).
    void add(Collider& c);
    /// Removes a collider (no-op when absent).
    void remove(Collider& c);
    /// Registered colliders in registration order.
    const std::vector<Collider*>& colliders() const { return colliders_; }

    /// Nearest hit of the ray within maxDistance on the layers in mask.
    bool raycast(const Ray& ray, RaycastHit& out, float maxDistance, std::uint32_t mask);
    /// The nearest hit on every collider the ray meets, nearest first.
    std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance, std::uint32_t mask);
    /// First contact of a swept sphere within maxDistance.
    bool sphereCast(const Ray& ray, float radius, RaycastHit& out, float maxDistance, std::uint32_t mask);
    /// The first contact with every collider the swept sphere meets, nearest first.
    std::vector<RaycastHit> sphereCastAll(const Ray& ray, float radius, float maxDistance, std::uint32_t mask);
    /// Colliders touching or overlapping the sphere, in registration order.
    std::vector<Collider*> overlapSphere(Vec3 center, float radius, std::uint32_t mask);

  private:
    template <class Fn> void forEachCandidate(std::uint32_t mask, Fn&& fn);

    std::vector<Collider*> colliders_;
};

} // namespace eng
