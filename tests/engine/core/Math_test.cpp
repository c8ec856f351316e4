/*
 * Pins down the conventions of the math types, the random ranges and the signal class, which other
 * code can depend on without noticing. The math tests compare rotated or transformed points within
 * a tolerance, since exact float equality would fail on rounding. The random tests reseed the
 * shared generator before drawing, so their draws repeat. The signal test records callback
 * arguments in one vector and reads the order and number of calls from it.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Signal.h"

using namespace eng;

namespace {
void expectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
} // namespace

TEST(Math, EulerAppliesZThenXThenY) {
    // z first: x axis turns to y; then x by 90: y turns to z; then y by 90: z turns to x.
    Quat q = Quat::euler(90, 90, 90);
    expectNear(q * Vec3{1, 0, 0}, Vec3{1, 0, 0});
    // Each single axis follows the usual sense in a left-handed, y-up frame.
    expectNear(Quat::euler(0, 90, 0) * Vec3::forward(), Vec3{1, 0, 0});
    // A positive x angle tips forward downwards, hence y = -1.
    expectNear(Quat::euler(90, 0, 0) * Vec3::forward(), Vec3{0, -1, 0});
    expectNear(Quat::euler(0, 0, 90) * Vec3::right(), Vec3{0, 1, 0});
}

TEST(Math, EulerAnglesRoundTrip) {
    const Vec3 cases[] = {{10, 20, 30}, {0, 180, 45}, {350, 5, 270}, {80, 300, 10}, {0, 0, 359}};
    for (Vec3 e : cases) {
        Quat q = Quat::euler(e);
        Vec3 back = q.eulerAngles();
        // Compares the rotations and not the angles, because different angle triples can describe
        // the same rotation.
        EXPECT_LT(Quat::angle(q, Quat::euler(back)), 0.05f) << e.x << "," << e.y << "," << e.z;
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
    }
}

TEST(Math, MatrixInverseUndoesTrs) {
    Mat4 m = Mat4::trs({1, 2, 3}, Quat::euler(30, 40, 50), {2, 0.5f, 3});
    Vec3 p{0.3f, -4, 7};
    expectNear(m.inverse().transformPointAffine(m.transformPointAffine(p)), p);
}

TEST(Math, RoundToIntTiesToEven) {
    EXPECT_EQ(roundToInt(0.5f), 0);
    EXPECT_EQ(roundToInt(1.5f), 2);
    EXPECT_EQ(roundToInt(2.5f), 2);
    // Both neighbours of -0.5 are equally near, and the even one is 0; 2.5 goes to 2 for the same
    // reason.
    EXPECT_EQ(roundToInt(-0.5f), 0);
    EXPECT_EQ(roundToInt(2.6f), 3);
}

TEST(Random, RangesHaveTheUsualEnds) {
    Random::seed(7);
    bool sawLow = false;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3); // exclusive top
        sawLow |= v == 0;
        float f = Random::range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_TRUE(sawLow);
    // An empty integer range yields its lower bound.
    EXPECT_EQ(Random::range(5, 5), 5);
    Random::seed(42);
    int a = Random::range(0, 1000);
    Random::seed(42);
    EXPECT_EQ(Random::range(0, 1000), a);
}

TEST(Signal, RemovalDuringRaiseIsSafe) {
    Signal<int> sig;
    std::vector<int> calls;
    Connection second;
    Connection first = sig.connect([&](int v) {
        calls.push_back(v);
        second.reset(); // removes a later callback mid-raise
    });
    second = sig.connect([&](int v) { calls.push_back(v * 10); });
    sig.raise(1);
    sig.raise(2);
    // The first raise would have added 10 from the second callback, had its removal taken effect
    // only afterwards.
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    first.reset();
    sig.raise(3);
    EXPECT_EQ(calls.size(), 2u);
    {
        Connection scoped = sig.connect([&](int v) { calls.push_back(v); });
        sig.raise(4);
    }
    sig.raise(5);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 4}));
}
