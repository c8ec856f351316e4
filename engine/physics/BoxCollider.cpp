#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

namespace {

// Corner k of the box has bit 0 set on the +x side, bit 1 on +y and bit 2 on +z.
constexpr int kFaceCorners[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};

Vec3 anyPerpendicular(Vec3 v) {
    Vec3 other = std::fabs(v.x) < 0.9f ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
    return Vec3::cross(v, other).normalized();
}

} // namespace

void BoxCollider::setCenter(Vec3 c) {
    center_ = c;
    markShapeChanged();
}

void BoxCollider::setSize(Vec3 s) {
    size_ = s;
    markShapeChanged();
}

Bounds BoxCollider::computeWorldBounds(const Mat4& m) const {
    Vec3 half{std::fabs(size_.x) * 0.5f, std::fabs(size_.y) * 0.5f, std::fabs(size_.z) * 0.5f};
    return transformBounds({center_, half}, m);
}

void BoxCollider::rebuildWorld(const Mat4& m) {
    worldCenter_ = m.transformPointAffine(center_);
    const Vec3 cols[3] = {m.transformVector({1, 0, 0}), m.transformVector({0, 1, 0}), m.transformVector({0, 0, 1})};
    float len[3] = {cols[0].length(), cols[1].length(), cols[2].length()};

    // Orthonormal frame from the matrix columns, longest first, so that a zero or tiny scale on one
    // axis (a flat box) still gets a well-defined axis.
    int order[3] = {0, 1, 2};
    std::sort(order, order + 3, [&](int a, int b) { return len[a] > len[b]; });
    const int i0 = order[0], i1 = order[1], i2 = order[2];
    axes_[i0] = len[i0] > 1e-12f ? cols[i0] / len[i0] : Vec3{1, 0, 0};
    Vec3 c1 = cols[i1] - axes_[i0] * Vec3::dot(cols[i1], axes_[i0]);
    float c1len = c1.length();
    axes_[i1] = c1len > 1e-6f * std::max(len[i0], 1e-12f) ? c1 / c1len : anyPerpendicular(axes_[i0]);
    axes_[i2] = Vec3::cross(axes_[i0], axes_[i1]);
    if (Vec3::dot(axes_[i2], cols[i2]) < 0)
        axes_[i2] = -axes_[i2];
    for (int i = 0; i < 3; ++i)
        half_[i] = std::fabs(size_[i]) * 0.5f * len[i];

    Vec3 corners[8];
    for (int k = 0; k < 8; ++k) {
        Vec3 p = worldCenter_;
        for (int i = 0; i < 3; ++i)
            p += axes_[i] * (((k >> i) & 1) ? half_[i] : -half_[i]);
        corners[k] = p;
    }
    for (std::size_t f = 0; f < 6; ++f) {
        const int* q = kFaceCorners[f];
        faces_[2 * f] = intersect::Triangle::make(corners[q[0]], corners[q[1]], corners[q[2]]);
        faces_[2 * f + 1] = intersect::Triangle::make(corners[q[0]], corners[q[2]], corners[q[3]]);
    }
}

bool BoxCollider::raycastWorld(const Ray& ray, float maxDistance, RaycastHit& out) const {
    // Slabs in the box's own frame; the frame is orthonormal, so distances are world distances.
    float tmin = -std::numeric_limits<float>::infinity();
    float tmax = std::numeric_limits<float>::infinity();
    int axis = -1;
    float sign = 0;
    Vec3 rel = ray.origin - worldCenter_;
    for (int i = 0; i < 3; ++i) {
        float o = Vec3::dot(rel, axes_[i]), d = Vec3::dot(ray.direction, axes_[i]), h = half_[i];
        if (std::fabs(d) < 1e-12f) {
            if (std::fabs(o) > h)
                return false;
            continue;
        }
        float t1 = (-h - o) / d, t2 = (h - o) / d, s = -1.0f;
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1.0f;
        }
        if (t1 > tmin) {
            tmin = t1;
            axis = i;
            sign = s;
        }
        tmax = std::min(tmax, t2);
    }
    // A ray that starts inside the box does not hit it.
    if (axis < 0 || tmin > tmax || tmin < 0 || tmin > maxDistance)
        return false;
    out.distance = tmin;
    out.point = ray.pointAt(tmin);
    out.normal = axes_[axis] * sign;
    return true;
}

bool BoxCollider::overlapsSphereWorld(Vec3 center, float radius) const {
    Vec3 rel = center - worldCenter_;
    float d2 = 0;
    for (int i = 0; i < 3; ++i) {
        float o = Vec3::dot(rel, axes_[i]);
        float excess = std::fabs(o) - half_[i];
        if (excess > 0)
            d2 += excess * excess;
    }
    return d2 <= radius * radius;
}

bool BoxCollider::sphereCastWorld(const Ray& ray, float radius, float maxDistance, RaycastHit& out) const {
    if (overlapsSphereWorld(ray.origin, radius)) {
        out.distance = 0;
        return true;
    }
    // Outside at the start, the first contact with the solid box is the first contact with its surface.
    bool hit = false;
    float best = maxDistance;
    intersect::SweepHit sweep;
    for (const auto& tri : faces_) {
        if (intersect::sweepSphereTriangle(ray, radius, best, tri, sweep)) {
            hit = true;
            best = sweep.t;
            out.distance = sweep.t;
            out.point = sweep.point;
            out.normal = sweep.normal;
        }
    }
    return hit;
}

} // namespace eng
