#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"

namespace eng {

class PhysicsSystem;

/// Base of the shapes that physics queries hit.
///
/// A collider follows its object's world transform (position, rotation and scale). It is in its world's
/// query registry while it is enabled and its object is active in the hierarchy; a disabled collider, a
/// collider of an inactive object and a destroyed collider are never hit. World-space data is cached
/// and rebuilt lazily when the object's local-to-world matrix or the shape changed.
class Collider : public Component {
  public:
    /// A collider not yet attached to an object.
    Collider() = default;
    /// A copy starts outside any registry; it joins one when it is enabled in a scene.
    Collider(const Collider& other);
    /// Leaves the registry if still in it.
    ~Collider() override;

    /// The object this collider is attached to.
    Object& attachedObject() const { return object(); }
    /// World-space axis-aligned bounds of the shape.
    const Bounds& bounds() const;
    /// True while the collider is in its world's query registry.
    bool isRegistered() const { return registry_ != nullptr; }

    /// Joins the query registry.
    void onEnable() override;
    /// Leaves the query registry.
    void onDisable() override;
    /// Leaves the query registry.
    void onDestroy() override;

  protected:
    /// Call when the local shape changed, so that the world-space data is rebuilt before the next query.
    void markShapeChanged() { shapeDirty_ = true; }
    /// Bounds of a local box under a matrix (conservative for rotated, scaled boxes).
    static Bounds transformBounds(const Bounds& local, const Mat4& m);

  private:
    friend class PhysicsSystem;

    /// World bounds of the shape under the given local-to-world matrix (cheap; no per-triangle work).
    virtual Bounds computeWorldBounds(const Mat4& localToWorld) const = 0;
    /// Rebuilds the world-space data used by the tests below from the local shape and the matrix.
    virtual void rebuildWorld(const Mat4& localToWorld) = 0;
    /// Nearest ray hit within maxDistance on the world data; fills point, normal, distance, uv.
    virtual bool raycastWorld(const Ray& ray, float maxDistance, RaycastHit& out) const = 0;
    /// First contact of a swept sphere within maxDistance; distance 0 when it overlaps at the start.
    virtual bool sphereCastWorld(const Ray& ray, float radius, float maxDistance, RaycastHit& out) const = 0;
    /// True when the sphere touches or overlaps the shape.
    virtual bool overlapsSphereWorld(Vec3 center, float radius) const = 0;

    /// Brings the world bounds up to date with the object's transform.
    void refreshBounds();
    /// Brings the full world-space data up to date; queries call it only once the bounds test passed.
    void refreshShape();

    PhysicsSystem* registry_ = nullptr;
    Mat4 cachedMatrix_;
    Bounds worldBounds_;
    bool shapeDirty_ = true; // local shape changed since the last bounds refresh
    bool worldDirty_ = true; // world data older than the bounds
};

} // namespace eng
