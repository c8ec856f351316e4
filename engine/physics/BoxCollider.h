#pragma once
#include <array>

#include "engine/physics/Collider.h"
#include "engine/physics/Intersect.h"

namespace eng {

/// A box given by its centre and size in the object's local space.
///
/// Under rotation and non-uniform scale the box becomes an oriented box in world space (a sheared
/// parent transform is approximated by the nearest oriented box).
class BoxCollider final : public Collider {
    ENG_COMPONENT(BoxCollider)

  public:
    /// A unit box centred on the object.
    BoxCollider() = default;
    /// A box with the given local centre and size.
    BoxCollider(Vec3 center, Vec3 size) : center_(center), size_(size) {}

    /// Centre in local space.
    Vec3 center() const { return center_; }
    /// Sets the centre in local space.
    void setCenter(Vec3 c);
    /// Full size in local space.
    Vec3 size() const { return size_; }
    /// Sets the full size in local space.
    void setSize(Vec3 s);

  private:
    Bounds computeWorldBounds(const Mat4& localToWorld) const override;
    void rebuildWorld(const Mat4& localToWorld) override;
    bool raycastWorld(const Ray& ray, float maxDistance, RaycastHit& out) const override;
    bool sphereCastWorld(const Ray& ray, float radius, float maxDistance, RaycastHit& out) const override;
    bool overlapsSphereWorld(Vec3 center, float radius) const override;

    Vec3 center_{0, 0, 0};
    Vec3 size_{1, 1, 1};

    // World-space oriented box and its faces as triangles (for swept spheres).
    Vec3 worldCenter_;
    std::array<Vec3, 3> axes_{};
    Vec3 half_;
    std::array<intersect::Triangle, 12> faces_{};
};

} // namespace eng
