/*
 * Implements the rotation and matrix arithmetic behind the Math.h types. Angles enter and leave in
 * degrees and are converted to radians only inside. Vectors are columns, so in a product the
 * right-hand factor acts first, for quaternions and matrices alike. Rotating a vector and
 * inverting a quaternion assume unit length, while eulerAngles normalises its own copy. Degenerate
 * input to normalized() and to the matrix inverse yields the identity instead of a division by
 * almost zero.
 */
#include "engine/core/Math.h"

namespace eng {

// A unit quaternion stores the half angle: 90 degrees about +y gives (0, 0.707, 0, 0.707). The
// axis may have any length but must not be near zero, because it would then normalise to zero and
// the result would not be a unit quaternion.
Quat Quat::angleAxis(float angleDeg, Vec3 axis) {
    Vec3 a = axis.normalized();
    float h = angleDeg * kDeg2Rad * 0.5f;
    float s = std::sin(h);
    return {a.x * s, a.y * s, a.z * s, std::cos(h)};
}

Quat Quat::euler(float xDeg, float yDeg, float zDeg) {
    // z is applied first, then x, then y: q = qy * qx * qz.
    Quat qx = angleAxis(xDeg, {1, 0, 0});
    Quat qy = angleAxis(yDeg, {0, 1, 0});
    Quat qz = angleAxis(zDeg, {0, 0, 1});
    return qy * qx * qz;
}

// Expands q * v * inverse(q) into two cross products, which holds only for a unit quaternion. With
// 90 degrees about +y, (0, 0, 1) gives t = (1.414, 0, 0) and ends as (1, 0, 0).
Vec3 Quat::operator*(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = Vec3::cross(u, v) * 2.0f;
    return v + t * w + Vec3::cross(u, t);
}

Quat Quat::normalized() const {
    float l = std::sqrt(x * x + y * y + z * z + w * w);
    if (l < 1e-8f)
        return identity();
    return {x / l, y / l, z / l, w / l};
}

Quat Quat::slerp(Quat a, Quat b, float t) {
    t = clamp01(t);
    float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation, so flipping one end makes the blend take the shorter arc.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Close to parallel, sin(th) nears zero and the division below loses precision. A dot of
    // 0.9995 means rotations about 3.6 degrees apart, where a normalised straight blend is
    // practically the same.
    if (d > 0.9995f) {
        return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
            .normalized();
    }
    float th = std::acos(d);
    float s = std::sin(th);
    float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

float Quat::angle(Quat a, Quat b) {
    // atan2 of the relative rotation stays accurate for tiny angles, where acos of the dot does not.
    Quat r = a.inverse() * b;
    float v = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
    // Taking the absolute w treats q and -q alike, so the result lies between 0 and 180.
    return 2.0f * std::atan2(v, std::fabs(r.w)) * kRad2Deg;
}

namespace {
float wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0)
        r += 360.0f;
    // A tiny negative remainder plus 360 can round to exactly 360, which must become 0 to keep the
    // range half-open.
    if (r >= 360.0f)
        r -= 360.0f;
    return r;
}
} // namespace

Vec3 Quat::eulerAngles() const {
    // Rotation matrix entries of R = Ry * Rx * Rz (row, column).
    Quat q = normalized();
    float m02 = 2 * (q.x * q.z + q.w * q.y);
    float m12 = 2 * (q.y * q.z - q.w * q.x);
    float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
    float m10 = 2 * (q.x * q.y + q.w * q.z);
    float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
    float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
    float m20 = 2 * (q.x * q.z - q.w * q.y);
    // For this order m12 is -sin(x). Rounding can push it slightly past 1, where asin would return
    // NaN.
    float sx = clampf(-m12, -1.0f, 1.0f);
    float ex, ey, ez;
    if (std::fabs(sx) > 0.99999f) {
        // Gimbal lock: y and z turn about the same axis, so z is folded into y.
        ex = std::asin(sx);
        // cos(x) is almost zero here, so the entries used in the other branch carry no usable
        // direction. At x = 90 these two give y - z: euler(90, 30, 10) comes back as (90, 20, 0),
        // the same rotation.
        ey = std::atan2(-m20, m00);
        ez = 0;
    } else {
        ex = std::asin(sx);
        // m02 and m22 are sin(y) and cos(y), both times cos(x). That common factor is positive and
        // cancels in atan2, and m10 and m11 give z likewise.
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    }
    return {wrap360(ex * kRad2Deg), wrap360(ey * kRad2Deg), wrap360(ez * kRad2Deg)};
}

// The first three columns are the rotated unit axes, each stretched by its own scale, and the last
// is the translation, so scale acts first and translation last.
Mat4 Mat4::trs(Vec3 t, Quat r, Vec3 s) {
    Mat4 out;
    Vec3 cx = r * Vec3{1, 0, 0} * s.x;
    Vec3 cy = r * Vec3{0, 1, 0} * s.y;
    Vec3 cz = r * Vec3{0, 0, 1} * s.z;
    out.m = {cx.x, cx.y, cx.z, 0, cy.x, cy.y, cy.z, 0, cz.x, cz.y, cz.z, 0, t.x, t.y, t.z, 1};
    return out;
}

// Maps nearZ to -1 and farZ to +1, so the two must differ: with 0 and 10, z = 5 becomes 5 * 0.2 -
// 1 = 0.
Mat4 Mat4::ortho(float halfHeight, float aspect, float nearZ, float farZ) {
    Mat4 o;
    float hw = halfHeight * aspect;
    o.m = {1.0f / hw,
           0,
           0,
           0,
           0,
           1.0f / halfHeight,
           0,
           0,
           0,
           0,
           2.0f / (farZ - nearZ),
           0,
           0,
           0,
           -(farZ + nearZ) / (farZ - nearZ),
           1};
    return o;
}

Mat4 Mat4::perspective(float fovYDeg, float aspect, float nearZ, float farZ) {
    Mat4 o;
    // f is the cotangent of half the vertical field of view. For depth, near 1 and far 3 give 2z -
    // 3 before the divide by z: z = 1 ends at -1 and z = 3 at +1.
    float f = 1.0f / std::tan(fovYDeg * kDeg2Rad * 0.5f);
    // View space looks along +z, so clip w = z and depth grows with z.
    o.m = {f / aspect,
           0,
           0,
           0,
           0,
           f,
           0,
           0,
           0,
           0,
           (farZ + nearZ) / (farZ - nearZ),
           1,
           0,
           0,
           -2.0f * farZ * nearZ / (farZ - nearZ),
           0};
    return o;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float s = 0;
            for (int k = 0; k < 4; ++k)
                s += at(row, k) * o.at(k, c);
            r.at(row, c) = s;
        }
    return r;
}

Vec4 Mat4::transform(Vec4 v) const {
    return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z + at(0, 3) * v.w,
            at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z + at(1, 3) * v.w,
            at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z + at(2, 3) * v.w,
            at(3, 0) * v.x + at(3, 1) * v.y + at(3, 2) * v.z + at(3, 3) * v.w};
}

Vec3 Mat4::transformPoint(Vec3 p) const {
    Vec4 r = transform({p, 1});
    // The divide is skipped when w is 1, as it would change nothing, and when w is almost zero,
    // where the undivided components are returned.
    if (std::fabs(r.w) > 1e-12f && r.w != 1.0f)
        return {r.x / r.w, r.y / r.w, r.z / r.w};
    return r.xyz();
}

Vec3 Mat4::transformPointAffine(Vec3 p) const { return transform({p, 1}).xyz(); }

Vec3 Mat4::transformVector(Vec3 v) const { return transform({v, 0}).xyz(); }

// Builds the adjugate from cofactors, then divides by the determinant, so it also handles
// projections and uneven scales.
Mat4 Mat4::inverse() const {
    const auto& a = m;
    std::array<float, 16> inv{};
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] -
              a[8] * a[2] * a[5];
    // The first column times the matching cofactors gives the determinant without further minors.
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    // The limit is absolute, so very small scales count as singular too: a uniform scale of 1e-7
    // has determinant 1e-21 and yields the identity.
    if (std::fabs(det) < 1e-20f)
        return identity();
    Mat4 r;
    for (int i = 0; i < 16; ++i)
        r.m[i] = inv[i] / det;
    return r;
}

} // namespace eng
