/*
 * Keeps a private, index-checked copy of a mesh and answers ray, sweep and overlap tests against a
 * world-space version of it. Both setters and the rebuild call end in one copy step, which marks
 * the shape changed; the base class later asks for new world triangles before a query tests them.
 * Triangle i has the same number in the index list and in the world list, so a hit found in one
 * can look up its texture coordinates through the other.
 */
#include "engine/physics/MeshCollider.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace eng {

void MeshCollider::setMesh(const Mesh& mesh) {
    sharedMesh_.reset();
    copyFrom(mesh);
}

// A null mesh is valid and empties the collider.
void MeshCollider::setSharedMesh(Ref<Mesh> mesh) {
    sharedMesh_ = std::move(mesh);
    if (sharedMesh_) {
        copyFrom(*sharedMesh_);
    } else {
        copyFrom(Mesh{});
    }
}

bool MeshCollider::rebuild() {
    if (!sharedMesh_)
        return false;
    copyFrom(*sharedMesh_);
    return true;
}

void MeshCollider::copyFrom(const Mesh& mesh) {
    positions_ = mesh.vertices;
    uv_ = mesh.uv;
    // uvAt indexes uv_ with position indices, so both arrays must have the same length; a
    // mismatched set is replaced by zeros as a whole.
    if (uv_.size() != positions_.size())
        uv_.assign(positions_.size(), Vec2{});
    indices_.clear();
    indices_.reserve(mesh.triangles.size() - mesh.triangles.size() % 3);
    const std::size_t n = positions_.size();
    int skipped = 0;
    // A trailing partial triangle is ignored: with 7 indices, i takes 0 and 3, then stops because
    // 6 + 2 is not below 7.
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        std::uint32_t a = mesh.triangles[i], b = mesh.triangles[i + 1], c = mesh.triangles[i + 2];
        // Skipped triangles leave no gap, so later ones move down: if the second of three is
        // dropped, the third is reported as triangleIndex 1.
        if (a >= n || b >= n || c >= n) {
            ++skipped;
            continue;
        }
        indices_.insert(indices_.end(), {a, b, c});
    }
    if (skipped > 0)
        logWarning("MeshCollider: skipped " + std::to_string(skipped) + " triangles with vertex indices out of range");
    // Bounds of the vertices that triangles use; an empty collider gets an empty box.
    localBounds_ = {};
    if (!indices_.empty()) {
        Vec3 lo = positions_[indices_[0]], hi = lo;
        for (std::uint32_t i : indices_) {
            const Vec3& p = positions_[i];
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        }
        // Stored as centre and half size: lo.x 2 and hi.x 6 give centre 4 and extent 2.
        localBounds_ = {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
    }
    builtVersion_ = mesh.version();
    // Without this, an object that has not moved would keep its old world triangles, since the
    // matrix comparison alone sees no change.
    markShapeChanged();
}

Vec2 MeshCollider::uvAt(int triangle, Vec3 w) const {
    const std::uint32_t* idx = &indices_[static_cast<std::size_t>(triangle) * 3];
    return uv_[idx[0]] * w.x + uv_[idx[1]] * w.y + uv_[idx[2]] * w.z;
}

Bounds MeshCollider::computeWorldBounds(const Mat4& m) const { return transformBounds(localBounds_, m); }

void MeshCollider::rebuildWorld(const Mat4& m) {
    worldPositions_.resize(positions_.size());
    for (std::size_t i = 0; i < positions_.size(); ++i)
        worldPositions_[i] = m.transformPointAffine(positions_[i]);

    const std::size_t triCount = indices_.size() / 3;
    // Degenerate triangles stay in the list, as dropping them would break the shared numbering.
    worldTriangles_.resize(triCount);
    for (std::size_t t = 0; t < triCount; ++t)
        worldTriangles_[t] =
            intersect::Triangle::make(worldPositions_[indices_[3 * t]], worldPositions_[indices_[3 * t + 1]],
                                      worldPositions_[indices_[3 * t + 2]]);
}

bool MeshCollider::raycastWorld(const Ray& ray, float maxDistance, RaycastHit& out) const {
    int bestTri = -1;
    float best = maxDistance, bestU = 0, bestV = 0;
    for (std::size_t i = 0; i < worldTriangles_.size(); ++i) {
        float t, u, v;
        // Passing best as the limit discards farther triangles early. A hit at exactly best still
        // passes, so the later of two equally near triangles wins.
        if (intersect::rayTriangle(ray, worldTriangles_[i], best, t, u, v)) {
            bestTri = static_cast<int>(i);
            best = t;
            bestU = u;
            bestV = v;
        }
    }
    if (bestTri < 0)
        return false;
    const auto& tri = worldTriangles_[static_cast<std::size_t>(bestTri)];
    out.distance = best;
    out.point = ray.pointAt(best);
    // Two-sided: the normal faces the side the ray came from.
    out.normal = Vec3::dot(tri.normal, ray.direction) > 0 ? -tri.normal : tri.normal;
    out.triangleIndex = bestTri;
    // u and v weight corners b and c, and a gets the rest: 0.25 and 0.5 leave 0.25.
    out.textureCoord = uvAt(bestTri, {1.0f - bestU - bestV, bestU, bestV});
    return true;
}

bool MeshCollider::sphereCastWorld(const Ray& ray, float radius, float maxDistance, RaycastHit& out) const {
    int bestTri = -1;
    float best = maxDistance;
    intersect::SweepHit sweep, bestSweep;
    float bestOverlap2 = 0;
    for (std::size_t i = 0; i < worldTriangles_.size(); ++i) {
        const auto& tri = worldTriangles_[i];
        // Most triangles of a collider lie far from the sweep; reject them before the full test.
        if (!intersect::segmentNearPoint(ray.origin, ray.direction, best, tri.sphereCenter, tri.sphereRadius + radius))
            continue;
        if (!intersect::sweepSphereTriangle(ray, radius, best, tri, sweep))
            continue;
        if (sweep.t <= 0) {
            // Overlapping at the start: the triangle nearest the sphere's centre gives the uv.
            float d2 = (sweep.point - ray.origin).sqrLength();
            // Among overlapping triangles a smaller squared distance wins: 0.04 replaces 0.09,
            // while an equal value keeps the earlier triangle. An overlap always replaces a hit
            // farther along the sweep.
            if (bestTri >= 0 && best <= 0 && d2 >= bestOverlap2)
                continue;
            bestOverlap2 = d2;
        } else if (bestTri >= 0 && sweep.t >= best) {
            continue;
        }
        bestTri = static_cast<int>(i);
        best = sweep.t;
        bestSweep = sweep;
    }
    if (bestTri < 0)
        return false;
    const auto& tri = worldTriangles_[static_cast<std::size_t>(bestTri)];
    out.distance = bestSweep.t;
    out.point = bestSweep.point;
    out.normal = bestSweep.normal;
    out.triangleIndex = bestTri;
    // The sweep returns no weights, so they are derived from the contact point; a degenerate
    // triangle yields corner a's uv.
    out.textureCoord = uvAt(bestTri, intersect::barycentric(bestSweep.point, tri));
    return true;
}

// Tests the surface only: a sphere wholly inside a closed mesh, touching no triangle, does not
// overlap it.
bool MeshCollider::overlapsSphereWorld(Vec3 center, float radius) const {
    for (const auto& tri : worldTriangles_) {
        if ((center - tri.sphereCenter).sqrLength() > (tri.sphereRadius + radius) * (tri.sphereRadius + radius))
            continue;
        if ((intersect::closestPointOnTriangle(center, tri) - center).sqrLength() <= radius * radius)
            return true;
    }
    return false;
}

} // namespace eng
