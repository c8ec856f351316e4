#include "game/hair/Bezier.h"

namespace {

constexpr float kSameSqrDistance = 1e-10f; // two control vectors closer than this count as unchanged

bool moved(eng::Vec3 a, eng::Vec3 b) { return (a - b).sqrLength() >= kSameSqrDistance; }

} // namespace

Bezier::Bezier(eng::Vec3 v0, eng::Vec3 v1, eng::Vec3 v2, eng::Vec3 v3) : p0(v0), p1(v1), p2(v2), p3(v3) {}

eng::Vec3 Bezier::GetPointAtTime(float t) {
    CheckConstant();
    const float t2 = t * t;
    const float t3 = t2 * t;
    return {Ax * t3 + Bx * t2 + Cx * t + p0.x, Ay * t3 + By * t2 + Cy * t + p0.y, Az * t3 + Bz * t2 + Cz * t + p0.z};
}

void Bezier::SetConstant() {
    // Absolute control points: the handles are relative to their ends.
    const eng::Vec3 c1 = p0 + p1;
    const eng::Vec3 c2 = p3 + p2;
    Cx = 3.0f * (c1.x - p0.x);
    Bx = 3.0f * (c2.x - c1.x) - Cx;
    Ax = p3.x - p0.x - Cx - Bx;
    Cy = 3.0f * (c1.y - p0.y);
    By = 3.0f * (c2.y - c1.y) - Cy;
    Ay = p3.y - p0.y - Cy - By;
    Cz = 3.0f * (c1.z - p0.z);
    Bz = 3.0f * (c2.z - c1.z) - Cz;
    Az = p3.z - p0.z - Cz - Bz;
}

void Bezier::CheckConstant() {
    // Sampling asks for many points of an unchanged curve: an exact match is the quick answer.
    if (p0 == b0 && p1 == b1 && p2 == b2 && p3 == b3)
        return;
    if (moved(p0, b0) || moved(p1, b1) || moved(p2, b2) || moved(p3, b3)) {
        SetConstant();
        b0 = p0;
        b1 = p1;
        b2 = p2;
        b3 = p3;
    }
}
