#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace eng {

/// Pi in single precision.
inline constexpr float kPi = 3.14159265358979323846f;
/// Degrees to radians factor.
inline constexpr float kDeg2Rad = kPi / 180.0f;
/// Radians to degrees factor.
inline constexpr float kRad2Deg = 180.0f / kPi;

/// Clamps v to [lo, hi].
constexpr float clampf(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
/// Clamps v to [0, 1].
constexpr float clamp01(float v) { return clampf(v, 0.0f, 1.0f); }
/// Linear interpolation with t clamped to [0, 1].
constexpr float lerpf(float a, float b, float t) { return a + (b - a) * clamp01(t); }
/// Linear interpolation without clamping t.
constexpr float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
/// True when a and b differ by less than a small relative tolerance.
inline bool approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f * 8.0f);
}
/// Rounds to the nearest integer with ties to even.
inline int roundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
/// Repeats t into [0, length).
inline float repeatf(float t, float length) { return clampf(t - std::floor(t / length) * length, 0.0f, length); }

/// Two-component vector.
struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;
    /// Euclidean length.
    float length() const { return std::sqrt(x * x + y * y); }
    /// Squared length.
    constexpr float sqrLength() const { return x * x + y * y; }
    /// Distance between two points.
    static float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
    /// Dot product.
    static constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
};

/// Three-component vector.
struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vec3& operator-=(Vec3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vec3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    /// The x and y components.
    constexpr Vec2 xy() const { return {x, y}; }
    /// Euclidean length.
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    /// Squared length.
    constexpr float sqrLength() const { return x * x + y * y + z * z; }
    /// Unit vector in the same direction (zero stays zero).
    Vec3 normalized() const {
        float l = length();
        return l > 1e-5f ? *this / l : Vec3{};
    }
    /// Component-wise product.
    static constexpr Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    /// Dot product.
    static constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    /// Cross product (left-handed frame, same formula as right-handed).
    static constexpr Vec3 cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    /// Distance between two points.
    static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
    /// Linear interpolation with t clamped.
    static constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * clamp01(t); }
    /// Linear interpolation without clamping.
    static constexpr Vec3 lerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    static constexpr Vec3 zero() { return {0, 0, 0}; }    ///< (0, 0, 0)
    static constexpr Vec3 one() { return {1, 1, 1}; }     ///< (1, 1, 1)
    static constexpr Vec3 up() { return {0, 1, 0}; }      ///< +y
    static constexpr Vec3 right() { return {1, 0, 0}; }   ///< +x
    static constexpr Vec3 forward() { return {0, 0, 1}; } ///< +z, the camera's viewing direction
};
constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

/// Four-component vector.
struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vec4() = default;
    constexpr Vec4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr Vec4(Vec3 v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}
    constexpr Vec3 xyz() const { return {x, y, z}; } ///< the first three components
    constexpr bool operator==(const Vec4&) const = default;
};

/// RGBA colour with float channels (usually 0..1).
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr bool operator==(const Color&) const = default;
    /// Linear interpolation with t clamped.
    static constexpr Color lerp(Color a, Color b, float t) { return a + (b - a) * clamp01(t); }
    static constexpr Color white() { return {1, 1, 1, 1}; } ///< opaque white
    static constexpr Color black() { return {0, 0, 0, 1}; } ///< opaque black
    static constexpr Color clear() { return {0, 0, 0, 0}; } ///< transparent black
};

/// Rotation as a unit quaternion.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    /// The identity rotation.
    static constexpr Quat identity() { return {}; }
    /// Rotation of angleDeg degrees about a unit axis.
    static Quat angleAxis(float angleDeg, Vec3 axis);
    /// Rotation from Euler angles in degrees, applied z first, then x, then y.
    static Quat euler(float xDeg, float yDeg, float zDeg);
    /// Same as euler(e.x, e.y, e.z).
    static Quat euler(Vec3 e) { return euler(e.x, e.y, e.z); }
    /// Euler angles in degrees, each in [0, 360), such that euler(result) equals this rotation.
    Vec3 eulerAngles() const;
    /// Hamilton product: applying o first, then this.
    constexpr Quat operator*(Quat o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    /// Rotates a vector.
    Vec3 operator*(Vec3 v) const;
    /// Inverse of a unit quaternion.
    constexpr Quat inverse() const { return {-x, -y, -z, w}; }
    /// Unit-length copy.
    Quat normalized() const;
    /// Spherical interpolation.
    static Quat slerp(Quat a, Quat b, float t);
    /// Angle in degrees between two rotations.
    static float angle(Quat a, Quat b);
};

/// 4x4 matrix, column-major (m[col*4 + row]) as OpenGL expects.
struct Mat4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    /// Element at row r, column c.
    constexpr float at(int r, int c) const { return m[c * 4 + r]; }
    /// Mutable element at row r, column c.
    constexpr float& at(int r, int c) { return m[c * 4 + r]; }
    /// The identity matrix.
    static constexpr Mat4 identity() { return {}; }
    /// Translation, rotation, scale composed as T * R * S.
    static Mat4 trs(Vec3 t, Quat r, Vec3 s);
    /// Orthographic projection for a left-handed view space (+z forward) into GL clip space.
    static Mat4 ortho(float halfHeight, float aspect, float nearZ, float farZ);
    /// Perspective projection (vertical field of view in degrees) for a left-handed view space.
    static Mat4 perspective(float fovYDeg, float aspect, float nearZ, float farZ);
    /// Matrix product.
    Mat4 operator*(const Mat4& o) const;
    /// Transforms a point (w = 1, with perspective divide).
    Vec3 transformPoint(Vec3 p) const;
    /// Transforms a point without the perspective divide.
    Vec3 transformPointAffine(Vec3 p) const;
    /// Transforms a direction (w = 0).
    Vec3 transformVector(Vec3 v) const;
    /// Transforms a homogeneous vector.
    Vec4 transform(Vec4 v) const;
    /// General inverse (identity when singular).
    Mat4 inverse() const;
};

/// Axis-aligned rectangle.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    /// True when the point lies inside (edges included).
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

/// Axis-aligned box given by centre and half extents.
struct Bounds {
    Vec3 center;                                            ///< centre of the box
    Vec3 extents;                                           ///< half size along each axis
    constexpr Vec3 min() const { return center - extents; } ///< smallest corner
    constexpr Vec3 max() const { return center + extents; } ///< largest corner
    constexpr Vec3 size() const { return extents * 2.0f; }  ///< full size
};

} // namespace eng
