#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/scene/Object.h"

namespace eng {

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
    ownMaterial_ = static_cast<bool>(material_);
}

Color Renderer::tint() const { return material_ ? material_->color() : Color::white(); }

void Renderer::setTint(Color c) { material()->setColor(c); }

Mat4 Renderer::drawMatrix() const { return object().localToWorld(); }

Bounds Renderer::worldBounds() {
    const Mesh* mesh = drawMesh();
    Mat4 m = drawMatrix();
    if (!mesh || mesh->vertices.empty())
        return {m.transformPointAffine({}), {}};
    Bounds local = mesh->bounds();
    Vec3 lo = local.min(), hi = local.max();
    Vec3 wlo{1e30f, 1e30f, 1e30f}, whi{-1e30f, -1e30f, -1e30f};
    for (int i = 0; i < 8; ++i) {
        Vec3 c{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
        Vec3 w = m.transformPointAffine(c);
        wlo = {std::min(wlo.x, w.x), std::min(wlo.y, w.y), std::min(wlo.z, w.z)};
        whi = {std::max(whi.x, w.x), std::max(whi.y, w.y), std::max(whi.z, w.z)};
    }
    return {(wlo + whi) * 0.5f, (whi - wlo) * 0.5f};
}

} // namespace eng
