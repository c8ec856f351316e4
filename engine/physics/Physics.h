#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace eng {

class Collider;

/// Physics queries against the colliders of the current world.
///
/// Layer masks have bit n set for layer n. Distances are measured along the ray's unit direction.
/// A ray that starts inside a box or sphere does not hit it; mesh triangles are hit from either side.
/// Sphere casts report colliders that already overlap the sphere at the start with distance 0, the ray
/// origin as point and the reversed ray direction as normal.
class Physics {
  public:
    /// Every layer.
    static constexpr std::uint32_t kDefaultRaycastLayers = 0xFFFFFFFFu;
    /// No distance limit.
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    /// Nearest hit of the ray; false when nothing is hit.
    static bool raycast(const Ray& ray, RaycastHit& out, float maxDistance = kInfinity,
                        std::uint32_t layerMask = kDefaultRaycastLayers);
    /// True when the ray hits anything.
    static bool raycast(const Ray& ray, float maxDistance = kInfinity, std::uint32_t layerMask = kDefaultRaycastLayers);
    /// The nearest hit on every collider the ray meets, nearest first.
    static std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              std::uint32_t layerMask = kDefaultRaycastLayers);
    /// First contact of a sphere of the given radius swept along the ray.
    static bool sphereCast(const Ray& ray, float radius, RaycastHit& out, float maxDistance = kInfinity,
                           std::uint32_t layerMask = kDefaultRaycastLayers);
    /// The first contact with every collider the swept sphere meets, nearest first.
    static std::vector<RaycastHit> sphereCastAll(const Ray& ray, float radius, float maxDistance = kInfinity,
                                                 std::uint32_t layerMask = kDefaultRaycastLayers);
    /// Colliders touching or overlapping the sphere.
    static std::vector<Collider*> overlapSphere(Vec3 center, float radius,
                                                std::uint32_t layerMask = kDefaultRaycastLayers);
};

} // namespace eng
