#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Intersect.h"
#include "engine/render/Mesh.h"

namespace eng {

/// A triangle mesh collider. It keeps its own copy of a mesh's positions, texture coordinates and
/// triangles, taken when the mesh is set or rebuilt; later edits of the mesh do not move the collider
/// until rebuild() is called. Triangles are two-sided. Hits report the uv interpolated at the contact.
class MeshCollider final : public Collider {
    ENG_COMPONENT(MeshCollider)

  public:
    /// An empty collider (never hit until a mesh is set).
    MeshCollider() = default;
    /// A collider holding a copy of the mesh.
    explicit MeshCollider(const Mesh& mesh) { setMesh(mesh); }
    /// A collider built from a shared mesh, which rebuild() reads again.
    explicit MeshCollider(Ref<Mesh> mesh) { setSharedMesh(std::move(mesh)); }

    /// Copies the mesh's triangles; forgets any shared mesh.
    void setMesh(const Mesh& mesh);
    /// Keeps a reference to the mesh and copies its triangles now.
    void setSharedMesh(Ref<Mesh> mesh);
    /// The shared mesh set with setSharedMesh (null after setMesh).
    const Ref<Mesh>& sharedMesh() const { return sharedMesh_; }
    /// Copies the shared mesh's current triangles again; false when there is no shared mesh.
    bool rebuild();

    /// Number of triangles in the copy.
    int triangleCount() const { return static_cast<int>(indices_.size() / 3); }
    /// Number of vertices in the copy.
    int vertexCount() const { return static_cast<int>(positions_.size()); }
    /// Version of the mesh when it was last copied.
    std::uint64_t builtVersion() const { return builtVersion_; }

  private:
    void copyFrom(const Mesh& mesh);
    Vec2 uvAt(int triangle, Vec3 weights) const;

    Bounds computeWorldBounds(const Mat4& localToWorld) const override;
    void rebuildWorld(const Mat4& localToWorld) override;
    bool raycastWorld(const Ray& ray, float maxDistance, RaycastHit& out) const override;
    bool sphereCastWorld(const Ray& ray, float radius, float maxDistance, RaycastHit& out) const override;
    bool overlapsSphereWorld(Vec3 center, float radius) const override;

    Ref<Mesh> sharedMesh_;
    std::vector<Vec3> positions_;
    std::vector<Vec2> uv_;
    std::vector<std::uint32_t> indices_;
    std::uint64_t builtVersion_ = 0;
    Bounds localBounds_;

    std::vector<Vec3> worldPositions_;
    std::vector<intersect::Triangle> worldTriangles_;
};

} // namespace eng
