/*
 * Keeps the list of live renderers, hands out each renderer's material and works out its world
 * box. onEnable and onDisable move a renderer into and out of the list, guarded by live_; the
 * destructor leaves it too, so no dangling pointer stays behind. A material stays shared until
 * material() copies it, and a box is worked out again only when the mesh, its version or the
 * matrix changes.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/scene/Object.h"

namespace eng {

namespace {
std::vector<Renderer*>& liveList() {
    static std::vector<Renderer*> renderers;
    return renderers;
}
} // namespace

Renderer::~Renderer() { leaveLiveList(); }

const std::vector<Renderer*>& Renderer::liveRenderers() { return liveList(); }

void Renderer::onEnable() {
    if (live_)
        return;
    live_ = true;
    auto& list = liveList();
    // Next to another live renderer of the same object, so that its hooks run once per camera.
    auto at = list.end();
    for (Renderer* r : object().getComponents<Renderer>())
        if (r != this && r->live_)
            if (auto it = std::find(list.begin(), list.end(), r); it != list.end())
                at = it + 1;
    list.insert(at, this);
}

void Renderer::onDisable() { leaveLiveList(); }

void Renderer::leaveLiveList() {
    if (!live_)
        return;
    live_ = false;
    auto& list = liveList();
    // Recently enabled renderers (drops, foam) go first: search from the back.
    auto it = std::find(list.rbegin(), list.rend(), this);
    // base() of a reverse iterator points one past its element, so stepping on first gives the
    // forward iterator of this very entry.
    if (it != list.rend())
        list.erase(std::next(it).base());
}

// live_ and the bounds cache keep their defaults, so the copy joins the list only through its own
// onEnable.
Renderer::Renderer(const Renderer& other)
    : Component(other), Tintable(other), material_(other.material_), ownMaterial_(false),
      sortingOrder_(other.sortingOrder_), screenSpace_(other.screenSpace_) {}

void Renderer::setSharedMaterial(Ref<Material> m) {
    material_ = std::move(m);
    ownMaterial_ = false;
}

Ref<Material> Renderer::material() {
    if (!ownMaterial_) {
        if (material_) {
            auto copy = Ref<Material>::make(*material_);
            copy->setName(material_->name() + " (Instance)");
            material_ = copy;
        } else {
            material_ = Ref<Material>::make();
            material_->setName("Default (Instance)");
        }
        ownMaterial_ = true;
    }
    return material_;
}

void Renderer::setMaterial(Ref<Material> m) {
    material_ = std::move(m);
    // A null material is not an own one: the next material() call then makes a default.
    ownMaterial_ = static_cast<bool>(material_);
}

Color Renderer::tint() const { return material_ ? material_->color() : Color::white(); }

void Renderer::setTint(Color c) { material()->setColor(c); }

Mat4 Renderer::drawMatrix() const { return object().localToWorld(); }

Bounds Renderer::worldBounds() { return worldBoundsOf(drawMesh()); }

Bounds Renderer::worldBoundsOf(const Mesh* mesh) {
    const Mat4 m = drawMatrix();
    if (!mesh || mesh->vertices.empty())
        return {m.transformPointAffine({}), {}};
    BoundsCache& c = bounds_;
    // The version catches a mesh edited in place, where the pointer alone would look unchanged.
    const bool sameMesh = c.valid && c.mesh == mesh && c.version == mesh->version();
    if (sameMesh && c.matrix.m == m.m)
        return c.world;
    // When only the matrix changed, the local box is reused and just its corners are transformed
    // again.
    if (!sameMesh)
        c.local = mesh->bounds();
    c.mesh = mesh;
    c.version = mesh->version();
    c.matrix = m;
    c.valid = true;
    const Bounds local = c.local;
    Vec3 lo = local.min(), hi = local.max();
    Vec3 wlo{1e30f, 1e30f, 1e30f}, whi{-1e30f, -1e30f, -1e30f};
    // The bits of i pick a corner: 5 (binary 101) is hi.x, lo.y, hi.z. All eight are needed
    // because a rotation can make any of them the outermost.
    for (int i = 0; i < 8; ++i) {
        Vec3 c{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
        Vec3 w = m.transformPointAffine(c);
        wlo = {std::min(wlo.x, w.x), std::min(wlo.y, w.y), std::min(wlo.z, w.z)};
        whi = {std::max(whi.x, w.x), std::max(whi.y, w.y), std::max(whi.z, w.z)};
    }
    c.world = {(wlo + whi) * 0.5f, (whi - wlo) * 0.5f};
    return c.world;
}

} // namespace eng
