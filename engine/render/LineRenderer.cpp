/*
 * Stores a polyline and turns it into a camera-facing ribbon of two vertices per point. The ribbon
 * is rebuilt in onWillRenderObject, before drawMesh hands it out, and one mesh is reused, so it
 * fits the camera that asked last.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace eng {

void LineRenderer::setPositionCount(int n) { points_.resize(static_cast<std::size_t>(std::max(0, n))); }

Vec3 LineRenderer::getPosition(int i) const {
    if (i < 0 || i >= positionCount())
        return {};
    return points_[static_cast<std::size_t>(i)];
}

void LineRenderer::setPosition(int i, Vec3 p) {
    if (i < 0 || i >= positionCount())
        return;
    points_[static_cast<std::size_t>(i)] = p;
}

Mat4 LineRenderer::drawMatrix() const { return worldSpace_ ? Mat4::identity() : object().localToWorld(); }

void LineRenderer::onWillRenderObject(Camera& camera) { rebuildFor(camera.object().position()); }

void LineRenderer::rebuildFor(Vec3 viewerWorldPosition) {
    // Cleared before the early return, so a line cut to fewer than two points leaves no old ribbon
    // behind.
    mesh_.clear();
    const std::size_t n = points_.size();
    if (n < 2)
        return;
    // The eye must be in the same space as the points for the cross product below to make sense.
    const Vec3 eye = worldSpace_ ? viewerWorldPosition : object().inverseTransformPoint(viewerWorldPosition);
    mesh_.vertices.reserve(n * 2);
    Vec3 lastSide{0, 1, 0};
    for (std::size_t k = 0; k < n; ++k) {
        const Vec3 p = points_[k];
        // Inner points use the direction between both neighbours, which smooths the bends; the end
        // points use their single segment.
        const Vec3 tangent = (points_[std::min(k + 1, n - 1)] - points_[k > 0 ? k - 1 : 0]).normalized();
        Vec3 side = Vec3::cross(tangent, (eye - p).normalized()).normalized();
        // Looking straight along the line there is no side; keep the previous one.
        if (side.sqrLength() < 1e-6f)
            side = lastSide;
        lastSide = side;
        const float t = static_cast<float>(k) / static_cast<float>(n - 1);
        const float half = lerpUnclamped(startWidth_, endWidth_, t) * 0.5f;
        const Color c = Color::lerp(startColor_, endColor_, t);
        mesh_.vertices.push_back(p - side * half);
        mesh_.vertices.push_back(p + side * half);
        mesh_.uv.push_back({t, 0});
        mesh_.uv.push_back({t, 1});
        mesh_.colors.push_back(c);
        mesh_.colors.push_back(c);
    }
    for (std::uint32_t k = 0; k + 1 < n; ++k) {
        const std::uint32_t j = k * 2;
        // Two triangles per segment: k = 1 gives 2, 3, 4 and 3, 5, 4.
        mesh_.triangles.insert(mesh_.triangles.end(), {j, j + 1, j + 2, j + 1, j + 3, j + 2});
    }
    mesh_.markChanged();
}

} // namespace eng
