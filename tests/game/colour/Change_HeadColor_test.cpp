/*
 * Runs a table of colours and rule numbers through the head colour shading and compares each
 * channel with the expected one to within 1e-4, naming the row when it differs.
 */
#include <gtest/gtest.h>

#include "game/colour/Change_HeadColor.h"

namespace {

void expectNear(eng::Color got, eng::Color want, const char* what) {
    EXPECT_NEAR(got.r, want.r, 1e-4f) << what;
    EXPECT_NEAR(got.g, want.g, 1e-4f) << what;
    EXPECT_NEAR(got.b, want.b, 1e-4f) << what;
    EXPECT_NEAR(got.a, want.a, 1e-4f) << what;
}

} // namespace

TEST(Change_HeadColor, EachRuleScalesTheValueAndKeepsHueAndSaturation) {
    struct Case {
        const char* what;
        eng::Color in;
        int needdark;
        eng::Color out;
    };
    // Rule 1 halves each channel, rule 2 multiplies by 1.5 and rule 3 divides by 1.5, with an
    // alpha of 1 expected; 0 and 4 return the input untouched, even out of range. The limit
    // applies per channel after scaling: 0.8 becomes 1.2 and then 1, while 0.2 becomes 0.3, not
    // 0.25.
    const Case cases[] = {
        {"lighter is limited to one", {0.8f, 0.2f, 0.2f, 1}, 2, {1.0f, 0.3f, 0.3f, 1}},
        {"darker halves", {0.8f, 0.2f, 0.2f, 1}, 1, {0.4f, 0.1f, 0.1f, 1}},
        {"slightly darker", {0.8f, 0.2f, 0.2f, 1}, 3, {0.8f / 1.5f, 0.2f / 1.5f, 0.2f / 1.5f, 1}},
        {"green hue", {0.2f, 0.6f, 0.3f, 1}, 1, {0.1f, 0.3f, 0.15f, 1}},
        {"blue hue", {0.2f, 0.4f, 0.6f, 1}, 2, {0.3f, 0.6f, 0.9f, 1}},
        {"magenta hue", {0.6f, 0.1f, 0.5f, 1}, 1, {0.3f, 0.05f, 0.25f, 1}},
        {"grey stays grey", {0.5f, 0.5f, 0.5f, 1}, 2, {0.75f, 0.75f, 0.75f, 1}},
        {"black stays black", {0, 0, 0, 1}, 2, {0, 0, 0, 1}},
        {"alpha becomes one", {0.8f, 0.2f, 0.2f, 0.3f}, 1, {0.4f, 0.1f, 0.1f, 1}},
        {"white lighter", {1, 1, 1, 1}, 2, {1, 1, 1, 1}},
        {"no rule", {0.8f, 0.2f, 0.2f, 0.3f}, 0, {0.8f, 0.2f, 0.2f, 0.3f}},
        {"unknown rule", {-0.1f, 1.4f, 0.2f, 1}, 4, {-0.1f, 1.4f, 0.2f, 1}},
    };
    for (const Case& c : cases)
        expectNear(Change_HeadColor::shaded(c.in, c.needdark), c.out, c.what);
}
