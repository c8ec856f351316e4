#pragma once
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace eng {

/// Holds the mesh that a MeshRenderer on the same object draws (and a mesh collider may use).
class MeshFilter : public Component {
    ENG_COMPONENT(MeshFilter)
  public:
    /// A filter without a mesh.
    MeshFilter() = default;
    /// A filter holding the given mesh.
    explicit MeshFilter(Ref<Mesh> mesh) : mesh_(std::move(mesh)) {}

    /// The mesh (shared with copies of the object), or null.
    const Ref<Mesh>& mesh() const { return mesh_; }
    /// Sets the mesh.
    void setMesh(Ref<Mesh> mesh) { mesh_ = std::move(mesh); }
    /// Same as mesh().
    const Ref<Mesh>& sharedMesh() const { return mesh_; }

  private:
    Ref<Mesh> mesh_;
};

} // namespace eng
