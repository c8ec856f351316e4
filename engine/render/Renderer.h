#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Tintable.h"
#include "engine/scene/Component.h"

namespace eng {

class Camera;

/// Base of every component that draws something: one material, a sorting order and a tint.
///
/// sharedMaterial() is the material as assigned (possibly shared with other renderers); material() makes a
/// copy of it for this renderer on first access, so changing it affects this object only. The enabled
/// flag of the component turns drawing on and off. Its tint is the "_Color" of its own material, which is
/// what colour and fade tweens change.
class Renderer : public Component, public Tintable {
  public:
    /// A renderer without a material.
    Renderer() = default;
    /// Copies the settings; the copy shares the original's material until material() is used on it.
    Renderer(const Renderer& other);

    /// The assigned material (may be shared), or null.
    const Ref<Material>& sharedMaterial() const { return material_; }
    /// Assigns a material that may be shared; the next material() call copies it again.
    void setSharedMaterial(Ref<Material> m);
    /// This renderer's own material: copies the shared one (named "<name> (Instance)") on first access,
    /// or makes a default material when there is none.
    Ref<Material> material();
    /// Makes m this renderer's own material (no copy is made).
    void setMaterial(Ref<Material> m);
    /// True once material() made or was given an own material.
    bool hasOwnMaterial() const { return ownMaterial_; }

    /// Order among transparent objects at the same view depth (lower first).
    int sortingOrder() const { return sortingOrder_; }
    /// Sets the sorting order.
    void setSortingOrder(int order) { sortingOrder_ = order; }
    /// True when drawn in the screen overlay in pixel units (origin bottom-left) instead of by cameras.
    bool screenSpace() const { return screenSpace_; }
    /// Moves the renderer into or out of the screen overlay.
    void setScreenSpace(bool on) { screenSpace_ = on; }

    /// The "_Color" of the material (white without one).
    Color tint() const override;
    /// Sets "_Color" on this renderer's own material.
    void setTint(Color c) override;

    /// The mesh to draw now, in the space given by drawMatrix(); null or empty draws nothing.
    /// Called after the object's onWillRenderObject hooks for the drawing camera.
    virtual const Mesh* drawMesh() = 0;
    /// Mesh space to world (or to screen pixels for screen-space renderers).
    virtual Mat4 drawMatrix() const;
    /// World-space box around the drawn mesh (used for sorting), or the object position when empty.
    Bounds worldBounds();

  private:
    Ref<Material> material_;
    bool ownMaterial_ = false;
    int sortingOrder_ = 0;
    bool screenSpace_ = false;
};

} // namespace eng
