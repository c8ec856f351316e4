// Fades of a canvas group: a fade ends at its value and calls back once; a newer fade or a set alpha
// stops the running one without its call back.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "game/parent_services/FadeableCanvasGroup.h"

namespace {

using LarkhollowUtils::FadeableCanvasGroup;

// Frame length in seconds; at this step 0.25 s of fading spans about five frames, enough to catch
// the alpha midway.
constexpr float kFadeDt = 0.05f;

class FadeableGroupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world.registerScene("fade", [] {});
        world.loadScene("fade");
        eng::Object& o = eng::Object::create("Page");
        group = &o.addComponent<eng::CanvasGroup>();
        fade = &o.addComponent<FadeableCanvasGroup>();
    }
    void run(float seconds) {
        // The summed float can land just short of the target and add one more frame, so the checks
        // in these tests leave room around the expected end.
        for (float t = 0; t < seconds; t += kFadeDt)
            world.step(kFadeDt);
    }

    eng::World world;
    eng::CanvasGroup* group = nullptr;
    FadeableCanvasGroup* fade = nullptr;
    std::vector<const char*> done;
};

TEST_F(FadeableGroupTest, AFadeEndsAtItsValueAndCallsBackOnce) {
    fade->FadeOut([this] { done.push_back("out"); });
    run(0.25f);
    EXPECT_GT(group->alpha(), 0.2f);
    EXPECT_LT(group->alpha(), 0.8f);
    run(0.5f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_EQ(done, (std::vector<const char*>{"out"}));
    fade->FadeTo(0.5f, 0.2f, [this] { done.push_back("half"); });
    run(0.4f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    EXPECT_EQ(done.size(), 2u);
}

TEST_F(FadeableGroupTest, ANewerFadeOrASetAlphaStopsTheRunningOneWithoutItsCallBack) {
    fade->FadeOut([this] { done.push_back("out"); });
    run(0.25f);
    fade->FadeIn([this] { done.push_back("in"); });
    // Long enough for both fades to have finished, so a replaced fade that still called back would
    // leave "out" in the list.
    run(0.7f);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_EQ(done, (std::vector<const char*>{"in"}));

    fade->FadeOut([this] { done.push_back("out again"); });
    run(0.2f);
    fade->SetAlpha(0.3f);
    // Runs past the end of the fade out; if it were still running, the alpha would be 0 instead of
    // 0.3.
    run(0.7f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.3f);
    EXPECT_EQ(done, (std::vector<const char*>{"in"}));
}

TEST_F(FadeableGroupTest, WithoutACanvasGroupAFadeIsLoggedAndNothingElseHappens) {
    eng::LogCapture log;
    auto& bare = eng::Object::create("Bare").addComponent<FadeableCanvasGroup>();
    // The object "Bare" has no CanvasGroup beside the fade, unlike the one from SetUp, so there is
    // no alpha to drive and the call back must stay unused.
    bare.FadeIn([this] { done.push_back("in"); });
    run(0.7f);
    EXPECT_TRUE(log.contains(eng::LogLevel::Warning, "No canvas group"));
    EXPECT_TRUE(done.empty());
}

} // namespace
