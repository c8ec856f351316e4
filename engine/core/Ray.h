#pragma once
#include "engine/core/Math.h"

namespace eng {

/// A half-line: an origin and a unit direction.
struct Ray {
    Vec3 origin;             ///< start point in world space
    Vec3 direction{0, 0, 1}; ///< unit direction (zero only when built from a zero vector)

    /// A ray from the origin along +z.
    constexpr Ray() = default;
    /// A ray from origin along dir; dir is normalised.
    Ray(Vec3 origin_, Vec3 dir) : origin(origin_), direction(dir.normalized()) {}
    /// The point at distance t along the ray.
    constexpr Vec3 pointAt(float t) const { return origin + direction * t; }
};

} // namespace eng
