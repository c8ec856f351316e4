#include <gtest/gtest.h>

#include "game/hair/Bezier.h"

using eng::Vec3;

namespace {

struct CoefficientCase {
    const char* what;
    Vec3 p0, p1, p2, p3;
    Vec3 A, B, C;
};

// The Bernstein form with absolute control points, as an independent reference.
Vec3 bernstein(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    const Vec3 c1 = p0 + p1;
    const Vec3 c2 = p3 + p2;
    const float s = 1.0f - t;
    return p0 * (s * s * s) + c1 * (3 * s * s * t) + c2 * (3 * s * t * t) + p3 * (t * t * t);
}

} // namespace

TEST(Bezier, CoefficientsTreatTheHandlesAsRelativeToTheirEnds) {
    const CoefficientCase cases[] = {
        // P1 = (1, 0), P2 = (2, 3): C = 3 P1, B = 3 (P2 - P1) - C, A = P3 - C - B.
        {"bent", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, 2, 0}, {-1, -7, 0}, {0, 9, 0}, {3, 0, 0}},
        // Handles of zero length: the curve eases in and out along the chord.
        {"zero handles", {1, 1, 1}, {0, 0, 0}, {0, 0, 0}, {4, 1, 1}, {-6, 0, 0}, {9, 0, 0}, {0, 0, 0}},
        // Handles a third of the chord each way: a straight line at constant speed.
        {"even", {0, 0, 0}, {0, -1, 0}, {0, 1, 0}, {0, -3, 0}, {0, 0, 0}, {0, 0, 0}, {0, -3, 0}},
        {"depth", {0, 0, 1}, {0, 0, 2}, {0, 0, -1}, {0, 0, 3}, {0, 0, 5}, {0, 0, -9}, {0, 0, 6}},
    };
    for (const auto& c : cases) {
        Bezier b(c.p0, c.p1, c.p2, c.p3);
        b.GetPointAtTime(0.5f);
        EXPECT_FLOAT_EQ(b.Ax, c.A.x) << c.what;
        EXPECT_FLOAT_EQ(b.Ay, c.A.y) << c.what;
        EXPECT_FLOAT_EQ(b.Az, c.A.z) << c.what;
        EXPECT_FLOAT_EQ(b.Bx, c.B.x) << c.what;
        EXPECT_FLOAT_EQ(b.By, c.B.y) << c.what;
        EXPECT_FLOAT_EQ(b.Bz, c.B.z) << c.what;
        EXPECT_FLOAT_EQ(b.Cx, c.C.x) << c.what;
        EXPECT_FLOAT_EQ(b.Cy, c.C.y) << c.what;
        EXPECT_FLOAT_EQ(b.Cz, c.C.z) << c.what;
    }
}

TEST(Bezier, SampledPointsLieOnTheCurveFromStartToEnd) {
    const Vec3 p0{0.5f, 1, 0}, p1{-0.6f, 0.8f, 0}, p2{0.4f, 1.5f, 0}, p3{-1.2f, -4.5f, 0};
    Bezier b(p0, p1, p2, p3);
    for (float t : {0.0f, 0.05f, 0.25f, 0.5f, 0.75f, 0.95f, 1.0f}) {
        const Vec3 got = b.GetPointAtTime(t);
        const Vec3 want = bernstein(p0, p1, p2, p3, t);
        EXPECT_NEAR(got.x, want.x, 1e-5f) << "t " << t;
        EXPECT_NEAR(got.y, want.y, 1e-5f) << "t " << t;
    }
    EXPECT_EQ(b.GetPointAtTime(0.0f), p0);
    const Vec3 end = b.GetPointAtTime(1.0f);
    EXPECT_NEAR(end.x, p3.x, 1e-5f);
    EXPECT_NEAR(end.y, p3.y, 1e-5f);
}

TEST(Bezier, CoefficientsAreRecomputedOnlyWhenAVectorMoves) {
    Bezier b({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, 2, 0});
    b.GetPointAtTime(0.3f);
    EXPECT_EQ(b.b3, (Vec3{2, 2, 0}));
    EXPECT_FLOAT_EQ(b.Ax, -1.0f);

    // A move whose squared length is below 1e-10 counts as none: the old coefficients stay.
    b.p3.x += 5e-6f;
    b.GetPointAtTime(0.3f);
    EXPECT_FLOAT_EQ(b.Ax, -1.0f);
    EXPECT_EQ(b.b3, (Vec3{2, 2, 0}));

    b.p3.x = 3.0f;
    b.GetPointAtTime(0.3f);
    EXPECT_FLOAT_EQ(b.Ax, -3.0f); // P2 moves with the end: B = 3 (3 - 1) - 3, A = 3 - 3 - 3
    EXPECT_EQ(b.b3, (Vec3{3, 2, 0}));

    // Direct use of SetConstant refreshes the coefficients without touching the copies.
    b.p1 = {2, 0, 0};
    b.SetConstant();
    EXPECT_FLOAT_EQ(b.Cx, 6.0f);
    EXPECT_EQ(b.b1, (Vec3{1, 0, 0}));
}

TEST(Bezier, AllZeroCurveStaysAtTheOrigin) {
    Bezier b({0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(b.GetPointAtTime(0.7f), (Vec3{0, 0, 0}));
    Bezier empty;
    EXPECT_EQ(empty.GetPointAtTime(0.2f), (Vec3{0, 0, 0}));
}
