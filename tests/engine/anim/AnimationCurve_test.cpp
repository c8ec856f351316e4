/*
 * Checks how a curve turns a time into a value and which events a clip reports for a stretch of
 * play time. Curves are built from small key lists and evaluated at chosen times. The event tests
 * go through eventTimes(), which reduces the events found between two play times to their clip
 * times. Play time is unwrapped: it grows past the clip length, and the wrap mode folds it back.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"

using namespace eng;

TEST(AnimationCurve, EvaluatesEachInterpolation) {
    struct Case {
        Interpolation mode;
        float t;
        float expected;
    };
    // Keys (0, 0), (1, 10), (2, 0): the middle key is a maximum, so smooth tangents are flat there.
    const Case cases[] = {
        {Interpolation::Constant, -1.0f, 0.0f},  {Interpolation::Constant, 0.5f, 0.0f},
        {Interpolation::Constant, 1.0f, 10.0f},  {Interpolation::Constant, 1.99f, 10.0f},
        {Interpolation::Linear, 0.25f, 2.5f},    {Interpolation::Linear, 1.5f, 5.0f},
        {Interpolation::Linear, 3.0f, 0.0f},     {Interpolation::Smooth, 0.5f, 5.0f},
        {Interpolation::Smooth, 0.25f, 1.5625f}, {Interpolation::Smooth, 1.0f, 10.0f},
    };
    // Times outside the keys hold the nearest key's value, as at -1 and 3. Smooth at 0.25 with
    // flat tangents gives 10 * (3t^2 - 2t^3) = 10 * (0.1875 - 0.03125) = 1.5625.
    for (const auto& c : cases) {
        AnimationCurve curve = AnimationCurve::fromPairs({{0.0f, 0.0f}, {1.0f, 10.0f}, {2.0f, 0.0f}}, c.mode);
        EXPECT_NEAR(curve.evaluate(c.t), c.expected, 1e-4f) << "mode " << static_cast<int>(c.mode) << " t " << c.t;
    }
}

TEST(AnimationCurve, SmoothCurveFollowsASlopeWithoutOvershooting) {
    // A rising staircase: the inner keys get the slope of their neighbours, and no value leaves [0, 3].
    AnimationCurve curve =
        AnimationCurve::fromPairs({{0.0f, 0.0f}, {1.0f, 1.0f}, {2.0f, 2.0f}, {3.0f, 3.0f}}, Interpolation::Smooth);
    float previous = -1.0f;
    for (float t = 0.0f; t <= 3.0f; t += 0.05f) {
        float v = curve.evaluate(t);
        EXPECT_GE(v, previous - 1e-5f) << t;
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 3.0f);
        previous = v;
    }
    // Straight through the middle segment, because both inner tangents equal the line's slope.
    EXPECT_NEAR(curve.evaluate(1.5f), 1.5f, 1e-5f);
}

TEST(AnimationCurve, AddKeyKeepsOrderAndReplacesSameTime) {
    AnimationCurve curve;
    // Keys arrive out of order and time 1 comes twice: the later value 10 replaces 5, so three
    // keys remain. Halfway from 10 to 20 is then 15.
    curve.addKey(2.0f, 20.0f).addKey(0.0f, 0.0f).addKey(1.0f, 5.0f).addKey(1.0f, 10.0f);
    ASSERT_EQ(curve.keys().size(), 3u);
    EXPECT_EQ(curve.keys()[1].value, 10.0f);
    EXPECT_FLOAT_EQ(curve.evaluate(1.5f), 15.0f);
    EXPECT_FLOAT_EQ(curve.duration(), 2.0f);
    EXPECT_EQ(AnimationCurve().evaluate(1.0f), 0.0f);
}

TEST(AnimationClip, FlagCurvesAreForcedToSteps) {
    AnimationClip clip("c");
    // The curve goes in as linear, yet 0.9 still reads 0, because an active flag has no in-between
    // value. No length is given here, so the length of 1 comes from the curve.
    clip.addActiveCurve("A", AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f));
    const auto& curve = clip.bindings().at(0).curve;
    EXPECT_EQ(curve.evaluate(0.9f), 0.0f);
    EXPECT_EQ(curve.evaluate(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(clip.length(), 1.0f);
}

namespace {

// Keeps the order in which the events are passed, so one time can appear more than once.
std::vector<float> eventTimes(const AnimationClip& clip, double from, double to, WrapMode mode, bool includeStart,
                              int maxPasses = 64) {
    std::vector<const ClipEvent*> out;
    clip.eventsBetween(from, to, mode, includeStart, out, maxPasses);
    std::vector<float> times;
    for (auto* e : out)
        times.push_back(e->time);
    return times;
}

} // namespace

TEST(AnimationClip, EventsArePassedOncePerCrossing) {
    AnimationClip clip("c", 1.0f, true);
    clip.addEvent(0.5f, "Mid").addEvent(0.0f, "Start").addEvent(1.0f, "End");
    using V = std::vector<float>;
    struct Case {
        const char* what;
        double from, to;
        WrapMode mode;
        bool includeStart;
        V expected;
    };
    // Without includeStart a range excludes its start and includes its end, so consecutive frames
    // do not share an event. Landing on the wrap at 1.0 reports both End and Start, and the next
    // frame neither. Ping-pong from 0.9 to 1.6 runs up to 1.0 and back down to 0.4, passing 0.5.
    const Case cases[] = {
        {"first frame includes the start", 0.0, 0.1, WrapMode::Loop, true, V{0.0f}},
        {"later frames exclude their start", 0.0, 0.1, WrapMode::Loop, false, V{}},
        {"an event exactly at the frame end", 0.4, 0.5, WrapMode::Loop, false, V{0.5f}},
        {"the next frame does not repeat it", 0.5, 0.6, WrapMode::Loop, false, V{}},
        {"a loop wrap passes end and start", 0.9, 1.1, WrapMode::Loop, false, V{1.0f, 0.0f}},
        {"a step that lands on the wrap", 0.9, 1.0, WrapMode::Loop, false, V{1.0f, 0.0f}},
        {"after landing on the wrap", 1.0, 1.1, WrapMode::Loop, false, V{}},
        {"a big step crosses every loop", 0.6, 2.6, WrapMode::Loop, false, V{1.0f, 0.0f, 0.5f, 1.0f, 0.0f, 0.5f}},
        {"a clip played once stops at its end", 0.6, 5.0, WrapMode::Once, false, V{1.0f}},
        {"nothing after the end", 1.0, 2.0, WrapMode::Once, false, V{}},
        {"ping-pong turns once at the end", 0.9, 1.6, WrapMode::PingPong, false, V{1.0f, 0.5f}},
        {"ping-pong turns once at the start", 1.9, 2.1, WrapMode::PingPong, false, V{0.0f}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(eventTimes(clip, c.from, c.to, c.mode, c.includeStart), c.expected) << c.what;
}

TEST(AnimationClip, VeryLongStepsAreCappedToTheLatestPasses) {
    AnimationClip clip("c", 0.1f, true);
    clip.addEvent(0.05f, "Tick");
    // 100 s of a 0.1 s clip is about 1000 passes with one Tick in each; the limit of 8 passes
    // leaves 8 events.
    EXPECT_EQ(eventTimes(clip, 0.0, 100.0, WrapMode::Loop, false, 8).size(), 8u);
}
