#pragma once
#include <atomic>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

/// Triangle mesh data: positions, normals, colours, texture coordinates and a triangle index list.
/// Renderers upload it when its version changes; colliders build their triangles from it.
class Mesh {
  public:
    std::vector<Vec3> vertices;           ///< positions in the object's local space
    std::vector<Vec3> normals;            ///< optional, one per vertex
    std::vector<Color> colors;            ///< optional, one per vertex (white when absent)
    std::vector<Vec2> uv;                 ///< optional, one per vertex
    std::vector<std::uint32_t> triangles; ///< three indices per triangle

    /// Empties every array.
    void clear() {
        vertices.clear();
        normals.clear();
        colors.clear();
        uv.clear();
        triangles.clear();
        markChanged();
    }
    /// Bounds of the vertices (zero box when empty).
    Bounds bounds() const {
        if (vertices.empty())
            return {};
        Vec3 lo = vertices[0], hi = vertices[0];
        for (const Vec3& v : vertices) {
            lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
            hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
        }
        return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
    }
    /// Call after changing the arrays so that GPU copies are refreshed.
    void markChanged() { version_ = nextVersion(); }
    /// Content stamp renewed by markChanged(); unique across all meshes, so (address, version) names one content.
    std::uint64_t version() const { return version_; }

    /// A unit quad in the xy plane centred on the origin, facing -z (towards the camera), uv 0..1.
    static Mesh quad(float width = 1.0f, float height = 1.0f) {
        Mesh m;
        float hw = width * 0.5f, hh = height * 0.5f;
        m.vertices = {{-hw, -hh, 0}, {hw, -hh, 0}, {hw, hh, 0}, {-hw, hh, 0}};
        m.normals = {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}};
        m.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        m.triangles = {0, 2, 1, 0, 3, 2};
        m.markChanged();
        return m;
    }

  private:
    static std::uint64_t nextVersion() {
        static std::atomic<std::uint64_t> counter{0};
        return ++counter;
    }
    std::uint64_t version_ = nextVersion();
};

} // namespace eng
