/*
 * Checks the easing curves against known values and against the shape each family must have. Every
 * curve goes through one function, easeValue, which maps progress from 0 to 1 onto an eased value.
 * A table pins each curve at its ends and at two points, and the other tests cover whole
 * stretches: symmetry, steady rise and overshoot. Failures inside the loops are labelled with the
 * curve's name.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

namespace {

using eng::Ease;

// One row of expected values for a curve. For example OutQuad at t = 0.25 gives 1 - 0.75 * 0.75 =
// 0.4375, and InExpo at t = 0.9 gives 2^(9 - 10) = 0.5.
struct CurvePoint {
    Ease curve;
    float half; // value at t = 0.5
    float t;    // a characteristic point
    float atT;  // value there
};

// Values at the midpoint and at one telling point of each curve, worked out by hand from the textbook forms.
const CurvePoint kPoints[] = {
    {Ease::Linear, 0.5f, 0.25f, 0.25f},
    {Ease::InQuad, 0.25f, 0.25f, 0.0625f},
    {Ease::OutQuad, 0.75f, 0.25f, 0.4375f},
    {Ease::InOutQuad, 0.5f, 0.25f, 0.125f},
    {Ease::InCubic, 0.125f, 0.25f, 0.015625f},
    {Ease::OutCubic, 0.875f, 0.25f, 0.578125f},
    {Ease::InOutCubic, 0.5f, 0.25f, 0.0625f},
    {Ease::InQuart, 0.0625f, 0.25f, 0.00390625f},
    {Ease::OutQuart, 0.9375f, 0.25f, 0.68359375f},
    {Ease::InOutQuart, 0.5f, 0.25f, 0.03125f},
    {Ease::InQuint, 0.03125f, 0.25f, 0.0009765625f},
    {Ease::OutQuint, 0.96875f, 0.25f, 0.7626953125f},
    {Ease::InOutQuint, 0.5f, 0.25f, 0.015625f},
    {Ease::InSine, 0.29289322f, 1.0f / 3.0f, 0.13397460f},
    {Ease::OutSine, 0.70710678f, 1.0f / 3.0f, 0.5f},
    {Ease::InOutSine, 0.5f, 0.25f, 0.14644661f},
    {Ease::InExpo, 0.03125f, 0.9f, 0.5f},
    {Ease::OutExpo, 0.96875f, 0.1f, 0.5f},
    {Ease::InOutExpo, 0.5f, 0.25f, 0.015625f},
    {Ease::InCirc, 0.13397460f, 0.6f, 0.2f},
    {Ease::OutCirc, 0.86602540f, 0.4f, 0.8f},
    {Ease::InOutCirc, 0.5f, 0.25f, 0.0669873f},
    {Ease::InBack, -0.0876975f, 0.25f, -0.0641366f},
    {Ease::OutBack, 1.0876975f, 0.75f, 1.0641366f},
    {Ease::InOutBack, 0.5f, 0.25f, -0.0996818f},
    {Ease::InElastic, -0.015625f, 0.9f, -0.25f},
    {Ease::OutElastic, 1.015625f, 0.1f, 1.25f},
    {Ease::InOutElastic, 0.5f, 0.4f, -0.1174616f},
    {Ease::InBounce, 0.234375f, 1.0f - 1.0f / 2.75f, 0.0f},
    {Ease::OutBounce, 0.765625f, 1.0f / 2.75f, 1.0f},
    {Ease::InOutBounce, 0.5f, 0.25f, 0.1171875f},
    {Ease::Spring, 1.0510158f, 0.25f, 0.6633367f},
};

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndPassesItsKnownPoints) {
    // Count stands for the number of curves, so one added to the enum fails here until the table
    // has a row for it.
    ASSERT_EQ(std::size(kPoints), static_cast<std::size_t>(Ease::Count)) << "every curve has a row";
    for (const auto& p : kPoints) {
        SCOPED_TRACE(std::string(eng::easeName(p.curve)));
        // The ends are compared exactly, so an animation lands on its target without a remainder.
        // The inner points allow for rounding in the table and in float arithmetic.
        EXPECT_EQ(eng::easeValue(p.curve, 0.0f), 0.0f);
        EXPECT_EQ(eng::easeValue(p.curve, 1.0f), 1.0f);
        EXPECT_NEAR(eng::easeValue(p.curve, 0.5f), p.half, 2e-5f);
        EXPECT_NEAR(eng::easeValue(p.curve, p.t), p.atT, 2e-5f);
    }
}

TEST(Ease, ProgressOutsideTheUnitRangeIsClamped) {
    // The usual OutBack formula would give about -4.29 at t = -0.5, so an exact 0 can only come
    // from clamping.
    EXPECT_EQ(eng::easeValue(Ease::OutBack, -0.5f), 0.0f);
    EXPECT_EQ(eng::easeValue(Ease::InElastic, 1.5f), 1.0f);
}

TEST(Ease, InOutCurvesArePointSymmetricAboutTheMiddle) {
    for (Ease e : {Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint, Ease::InOutSine,
                   Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack, Ease::InOutElastic, Ease::InOutBounce}) {
        SCOPED_TRACE(std::string(eng::easeName(e)));
        // Only the lower half is stepped through, as 1 - t reaches the upper one. For InOutQuad, t
        // = 0.25 gives 0.125 and t = 0.75 gives 0.875, which add up to 1.
        for (float t = 0.05f; t < 0.5f; t += 0.05f)
            EXPECT_NEAR(eng::easeValue(e, t) + eng::easeValue(e, 1.0f - t), 1.0f, 1e-5f) << "t = " << t;
    }
}

TEST(Ease, PowerSineExpoAndCircCurvesNeverTurnBack) {
    // Walks the enum by number, so the order of the enumerators matters: a curve that overshoots
    // must not be placed between Linear and InOutCirc.
    for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutCirc); ++i) {
        Ease e = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(eng::easeName(e)));
        // Starting from 0 also rules out values below the start. Equal neighbours are allowed.
        float prev = 0.0f;
        for (int s = 1; s <= 200; ++s) {
            float v = eng::easeValue(e, s / 200.0f);
            EXPECT_GE(v, prev);
            EXPECT_LE(v, 1.0f);
            prev = v;
        }
    }
}

TEST(Ease, OvershootingCurvesReachTheirKnownExtremes) {
    auto extreme = [](Ease e, bool wantMax) {
        // Starts well outside the range of the curves, so the first sample replaces it.
        float best = wantMax ? -10.0f : 10.0f;
        for (int s = 0; s <= 10000; ++s) {
            float v = eng::easeValue(e, s / 10000.0f);
            best = wantMax ? std::max(best, v) : std::min(best, v);
        }
        return best;
    };
    EXPECT_NEAR(extreme(Ease::OutBack, true), 1.1f, 1e-3f); // the back constant gives a 10% overshoot
    EXPECT_NEAR(extreme(Ease::InBack, false), -0.1f, 1e-3f);
    EXPECT_NEAR(extreme(Ease::Spring, true), 1.0842f, 1e-3f);
    // Only a lower bound: t = 0.1 is among the samples and gives 1.25, but the true peak may lie
    // slightly beside it.
    EXPECT_GT(extreme(Ease::OutElastic, true), 1.25f - 1e-4f);
    EXPECT_LE(extreme(Ease::OutBounce, true), 1.0f + 1e-6f); // a bounce touches the end but never passes it
    // The bounce arcs land on the end at 1/2.75, 2/2.75 and 2.5/2.75 and rebound to 0.75 and 0.9375.
    EXPECT_NEAR(eng::easeValue(Ease::OutBounce, 2.0f / 2.75f), 1.0f, 1e-5f);
    EXPECT_NEAR(eng::easeValue(Ease::OutBounce, 2.5f / 2.75f), 1.0f, 1e-5f);
    // Each rebound is lowest midway between two landings: 1.5 lies between 1 and 2, and 2.25
    // between 2 and 2.5.
    EXPECT_NEAR(eng::easeValue(Ease::OutBounce, 1.5f / 2.75f), 0.75f, 1e-5f);
    EXPECT_NEAR(eng::easeValue(Ease::OutBounce, 2.25f / 2.75f), 0.9375f, 1e-5f);
}

// The loops above use these names as failure labels, so a name must match its enumerator for a
// failure to point at the right curve.
TEST(Ease, NamesReadLikeTheEnumerators) {
    EXPECT_EQ(eng::easeName(Ease::InOutQuart), "InOutQuart");
    EXPECT_EQ(eng::easeName(Ease::OutElastic), "OutElastic");
    EXPECT_EQ(eng::easeName(Ease::Spring), "Spring");
}

} // namespace
