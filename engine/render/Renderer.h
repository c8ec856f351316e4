#pragma once
#include <cstdint>
#include <vector>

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
    /// Leaves the live list if it is still on it.
    ~Renderer() override;

    /// Every renderer that is enabled on an object active in its hierarchy, in the order they became
    /// so; renderers of one object stand together. The renderer draws from this list instead of walking
    /// the scene.
    static const std::vector<Renderer*>& liveRenderers();
    /// Joins the live list (subclasses that override this call it).
    void onEnable() override;
    /// Leaves the live list (subclasses that override this call it).
    void onDisable() override;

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
    /// World-space box around the given mesh drawn with drawMatrix(); kept until the mesh changes or the
    /// object moves, so a renderer that stands still costs nothing.
    Bounds worldBoundsOf(const Mesh* mesh);

  private:
    void leaveLiveList();

    struct BoundsCache {
        const Mesh* mesh = nullptr;
        std::uint64_t version = 0;
        Mat4 matrix;
        Bounds local;
        Bounds world;
        bool valid = false;
    };
    Ref<Material> material_;
    bool ownMaterial_ = false;
    int sortingOrder_ = 0;
    bool screenSpace_ = false;
    bool live_ = false;
    BoundsCache bounds_;
};

} // namespace eng
