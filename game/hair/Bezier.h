#pragma once
#include "engine/core/Math.h"

// A cubic curve through p0 and p3 whose inner control points are given relative to the ends:
// P1 = p0 + p1 (a handle off the start) and P2 = p3 + p2 (a handle off the end). The polynomial
// coefficients are recomputed lazily, only when one of the four vectors moved since the last time.
class Bezier {
  public:
    eng::Vec3 p0;
    eng::Vec3 p1;
    eng::Vec3 p2;
    eng::Vec3 p3;
    float ti = 0.0f;
    // Copies of p0..p3 taken when the coefficients were last computed.
    eng::Vec3 b0;
    eng::Vec3 b1;
    eng::Vec3 b2;
    eng::Vec3 b3;
    float Ax = 0, Ay = 0, Az = 0;
    float Bx = 0, By = 0, Bz = 0;
    float Cx = 0, Cy = 0, Cz = 0;

    Bezier() = default;
    /// A curve from v0 to v3 with the handles v1 (relative to v0) and v2 (relative to v3).
    Bezier(eng::Vec3 v0, eng::Vec3 v1, eng::Vec3 v2, eng::Vec3 v3);

    /// The point at t (0 the start, 1 the end).
    eng::Vec3 GetPointAtTime(float t);
    /// Computes the coefficients from p0..p3.
    void SetConstant();
    /// Recomputes the coefficients when one of p0..p3 moved since they were computed.
    void CheckConstant();
};
