/*
 * Turns a list of points into a camera-facing strip of quads. The setters store values and mark
 * the ribbon as out of date only when something differs; the draw callback then brings the camera
 * into local space and rebuilds if the points or that eye position changed. SetVertexCount has to
 * come before the other setters, which touch existing points only. The triangle list is kept apart
 * from the rest, since it changes with the point count alone.
 */
#include "game/hair/CustomLineRenderer.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/Object.h"

namespace {

// Unit vector of v, or zero when v is shorter than 1e-5 (one division for the three components).
inline eng::Vec3 normalise(eng::Vec3 v) {
    const float l = v.length();
    // Coinciding points, such as the collapsed ones on a cut piece, make segments of zero length;
    // without this test the division would put infinities or NaN into the mesh.
    if (l <= 1e-5f)
        return {};
    const float inv = 1.0f / l;
    return {v.x * inv, v.y * inv, v.z * inv};
}

} // namespace

CustomLineRenderer::CustomLineRenderer() : m_Mesh(eng::Ref<eng::Mesh>::make()) {}

// The mesh is duplicated because a shared one would let a copy's rebuild overwrite the ribbon it
// was copied from. pointsChanged_ and builtFor_ are left at their defaults, so the copy builds its
// own ribbon at the first update.
CustomLineRenderer::CustomLineRenderer(const CustomLineRenderer& other)
    : eng::Component(other), m_Mesh(eng::Ref<eng::Mesh>::make(*other.m_Mesh)), m_Indices(other.m_Indices),
      m_UVs(other.m_UVs), m_Points(other.m_Points), colors(other.colors), trianglesFor_(other.trianglesFor_) {
    m_Mesh->markChanged();
}

void CustomLineRenderer::attachToFilter() {
    auto* filter = object().getComponent<eng::MeshFilter>();
    if (!filter)
        filter = &object().addComponent<eng::MeshFilter>();
    // The filter has to hold the mesh that the builds write to, because HairShaping::AddM takes
    // the collider's shape from the filter.
    if (filter->mesh() != m_Mesh)
        filter->setMesh(m_Mesh);
}

void CustomLineRenderer::awake() {
    attachToFilter();
    // Building here fills the mesh before the first draw; without a main camera this waits for a
    // later update.
    if (eng::Camera* cam = eng::Camera::main())
        UpdateMesh(*cam);
}

void CustomLineRenderer::start() {
    if (eng::Camera* cam = eng::Camera::main())
        UpdateMesh(*cam);
}

void CustomLineRenderer::onWillRenderObject(eng::Camera& cam) { UpdateMesh(cam); }

float CustomLineRenderer::along(int k) const {
    const int n = static_cast<int>(m_Points.size());
    if (n <= 1)
        return 0.0f;
    // With 5 points, k = 1 gives 1 / 4 = 0.25 and k = 4 gives 1.
    return eng::clamp01(static_cast<float>(k) / static_cast<float>(n - 1));
}

// Points below the new count keep their position, colour and width, while the mesh arrays are
// blanked until the next build. A negative count becomes 0.
void CustomLineRenderer::SetVertexCount(int aCount) {
    const int n = std::clamp(aCount, 0, kMaxPoints);
    m_Points.resize(static_cast<std::size_t>(n));
    const auto vertices = static_cast<std::size_t>(2 * n);
    m_Mesh->vertices.assign(vertices, eng::Vec3{});
    m_Mesh->normals.assign(vertices, eng::Vec3{});
    m_Mesh->colors.assign(vertices, eng::Color::clear());
    m_Mesh->triangles.clear();
    // No point count equals -1, so the next build writes the triangles again even if the count has
    // not changed.
    trianglesFor_ = -1;
    m_Indices.resize(vertices);
    for (std::size_t i = 0; i < vertices; ++i)
        m_Indices[i] = static_cast<int>(i);
    m_UVs.resize(vertices);
    for (int k = 0; k < n; ++k) {
        // along divides by the size of m_Points, so the list must already have its new size here.
        const float u = along(k);
        m_UVs[static_cast<std::size_t>(2 * k)] = {u, 0.0f};
        m_UVs[static_cast<std::size_t>(2 * k + 1)] = {u, 1.0f};
    }
    m_Mesh->uv = m_UVs;
    m_Mesh->markChanged();
    pointsChanged_ = true;
}

void CustomLineRenderer::SetPosition(int aIndex, eng::Vec3 aPosition) {
    if (aIndex < 0 || aIndex >= static_cast<int>(m_Points.size()))
        return;
    markIfChanged(m_Points[static_cast<std::size_t>(aIndex)].position, aPosition);
}

void CustomLineRenderer::SetWidth(float aStartWidth, float aEndWidth) {
    // Going from 1 to 0 over 5 points sets the widths 1, 0.75, 0.5, 0.25 and 0.
    for (int k = 0; k < static_cast<int>(m_Points.size()); ++k)
        markIfChanged(m_Points[static_cast<std::size_t>(k)].width, aStartWidth + (aEndWidth - aStartWidth) * along(k));
}

void CustomLineRenderer::SetWidth(int aIndex, float aWidth) {
    if (aIndex < 0 || aIndex >= static_cast<int>(m_Points.size()))
        return;
    markIfChanged(m_Points[static_cast<std::size_t>(aIndex)].width, aWidth);
}

void CustomLineRenderer::SetColor(eng::Color aStart, eng::Color aEnd) {
    for (int k = 0; k < static_cast<int>(m_Points.size()); ++k)
        markIfChanged(m_Points[static_cast<std::size_t>(k)].color, aStart + (aEnd - aStart) * along(k));
}

void CustomLineRenderer::SetColor(int aIndex, eng::Color aColor) {
    if (aIndex < 0 || aIndex >= static_cast<int>(m_Points.size()))
        return;
    markIfChanged(m_Points[static_cast<std::size_t>(aIndex)].color, aColor);
}

void CustomLineRenderer::UpdateMesh(const eng::Camera& aCamera) {
    if (m_Points.empty())
        return;
    // The points are local, so the eye must be too. Moving or turning the object therefore shifts
    // the local eye and triggers a rebuild, though no point was touched.
    UpdateMeshFor(object().inverseTransformPoint(aCamera.object().position()));
}

// Skips the work when neither points nor eye changed, otherwise writes two vertices per point and,
// for a new count, the triangles. A single point has no segment and yields no triangles.
void CustomLineRenderer::UpdateMeshFor(eng::Vec3 localEye) {
    const int n = static_cast<int>(m_Points.size());
    if (n == 0)
        return;
    // A second camera at the same place, or a strand at rest, sees the ribbon already built.
    if (!pointsChanged_ && builtFor_ && *builtFor_ == localEye)
        return;
    pointsChanged_ = false;
    builtFor_ = localEye;
    eng::Mesh& mesh = *m_Mesh;
    const auto vertices = static_cast<std::size_t>(2 * n);
    mesh.vertices.resize(vertices);
    mesh.normals.resize(vertices);
    mesh.colors.resize(vertices);

    // One pass: each point's side direction averages the sides of the segments on either side of it,
    // so neighbouring quads share their edge and the ribbon bends without gaps.
    eng::Vec3 previousSide{};
    for (int k = 0; k + 1 < n; ++k) {
        const CustomLineVertex& pt = m_Points[static_cast<std::size_t>(k)];
        const eng::Vec3 p = pt.position;
        const eng::Vec3 toEye = normalise(localEye - p);
        // The cross product is at right angles to both the segment and the line of sight, which
        // turns the quad's flat face to the viewer.
        const eng::Vec3 side =
            normalise(eng::Vec3::cross(m_Points[static_cast<std::size_t>(k + 1)].position - p, toEye));
        // At the first point previousSide is zero, so the result is simply the first segment's
        // side.
        const eng::Vec3 averaged = normalise(previousSide + side);
        const auto j = static_cast<std::size_t>(2 * k);
        const eng::Vec3 half = averaged * (pt.width * 0.5f);
        mesh.vertices[j] = p - half;
        mesh.vertices[j + 1] = p + half;
        mesh.normals[j] = mesh.normals[j + 1] = toEye;
        mesh.colors[j] = mesh.colors[j + 1] = pt.color;
        // The last point starts no segment of its own, so it borrows the side and normal of the
        // one that ends there.
        if (k == n - 2) {
            const CustomLineVertex& last = m_Points[static_cast<std::size_t>(n - 1)];
            const eng::Vec3 lastHalf = side * (last.width * 0.5f);
            mesh.vertices[j + 2] = last.position - lastHalf;
            mesh.vertices[j + 3] = last.position + lastHalf;
            mesh.normals[j + 2] = mesh.normals[j + 3] = toEye;
            mesh.colors[j + 2] = mesh.colors[j + 3] = last.color;
        }
        previousSide = side;
    }
    mesh.uv = m_UVs;
    // Holds two entries per point; HairShaping::cutAt relies on this and reads point k at index
    // 2k.
    colors = mesh.colors;

    // The triangle list depends on the number of points only: it is written once per count.
    const auto indices = static_cast<std::size_t>(6 * (n - 1));
    if (trianglesFor_ == n && m_Indices.size() == indices && mesh.triangles.size() == indices) {
        mesh.markChanged();
        return;
    }
    trianglesFor_ = n;
    m_Indices.resize(indices);
    mesh.triangles.resize(indices);
    for (int k = 0; k + 1 < n; ++k) {
        const int j = 2 * k;
        const auto at = static_cast<std::size_t>(6 * k);
        // Both triangles share the edge from j + 1 to j + 2 and wind the same way. For k = 1 they
        // are 2, 3, 4 and 3, 5, 4.
        const int tri[6] = {j, j + 1, j + 2, j + 1, j + 3, j + 2};
        for (int e = 0; e < 6; ++e) {
            m_Indices[at + static_cast<std::size_t>(e)] = tri[e];
            mesh.triangles[at + static_cast<std::size_t>(e)] = static_cast<std::uint32_t>(tri[e]);
        }
    }
    mesh.markChanged();
}
