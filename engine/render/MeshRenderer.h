#pragma once
#include "engine/render/Renderer.h"

namespace eng {

/// Draws the mesh of the MeshFilter on the same object with the renderer's material.
class MeshRenderer : public Renderer {
    ENG_COMPONENT(MeshRenderer)
  public:
    /// A renderer without a material (a default one is made on first use).
    MeshRenderer() = default;
    /// A renderer with the given (shared) material.
    explicit MeshRenderer(Ref<Material> material) { setSharedMaterial(std::move(material)); }

    /// The MeshFilter's mesh, or null.
    const Mesh* drawMesh() override;
};

} // namespace eng
