#pragma once
#include "engine/physics/Collider.h"

namespace eng {

/// A sphere given by its centre and radius in the object's local space.
///
/// Under non-uniform scale the sphere stays a sphere whose radius is scaled by the largest axis scale.
class SphereCollider final : public Collider {
    ENG_COMPONENT(SphereCollider)

  public:
    /// A sphere of radius 0.5 centred on the object.
    SphereCollider() = default;
    /// A sphere with the given local centre and radius.
    SphereCollider(Vec3 center, float radius) : center_(center), radius_(radius) {}

    /// Centre in local space.
    Vec3 center() const { return center_; }
    /// Sets the centre in local space.
    void setCenter(Vec3 c);
    /// Radius in local units.
    float radius() const { return radius_; }
    /// Sets the radius in local units.
    void setRadius(float r);

  private:
    Bounds computeWorldBounds(const Mat4& localToWorld) const override;
    void rebuildWorld(const Mat4& localToWorld) override;
    bool raycastWorld(const Ray& ray, float maxDistance, RaycastHit& out) const override;
    bool sphereCastWorld(const Ray& ray, float radius, float maxDistance, RaycastHit& out) const override;
    bool overlapsSphereWorld(Vec3 center, float radius) const override;

    Vec3 center_{0, 0, 0};
    float radius_ = 0.5f;

    Vec3 worldCenter_;
    float worldRadius_ = 0;
};

} // namespace eng
