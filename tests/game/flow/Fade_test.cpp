/*
 * Plays the fade object's scene frame by frame and checks its opacity and the messages it sends
 * while it clears and darkens. Each test calls build to load a new scene in the fixture's world,
 * moves the clock with until, then reads the tint through alpha and the arrival times through
 * listener. Both component kinds go through the same checks; they differ in easing, in the delayed
 * start when a look is restored, and in the effect on the parent-area button.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/Pub_FindName.h"
#include "game/core/SceneNames.h"
#include "game/flow/FlowMessages.h"
#include "game/flow/H_UI_DarkDelay.h"
#include "game/flow/H_UI_DarkObj.h"

namespace {

constexpr float kFadeDt = 0.02f;

// Stands for the component that waits for the fade: records when each message arrives.
class FadeListener : public eng::Component {
    ENG_COMPONENT(FadeListener)
  public:
    static void bindMessages(eng::MessageTable<FadeListener>& t) {
        t.on(msg::FinishFadeToDark, &FadeListener::FinishFadeToDark);
        t.on(msg::FinishFadeToBright, &FadeListener::FinishFadeToBright);
    }
    void FinishFadeToDark() { dark.push_back(eng::World::current().time().time); }
    void FinishFadeToBright() { bright.push_back(eng::World::current().time().time); }
    std::vector<float> dark, bright;
};

enum class Kind { DarkObj, DarkDelay };

class FadeTest : public ::testing::Test {
  protected:
    // Pub_FindName keeps its values in statics that outlive a test, so they are reset both before
    // and after.
    void SetUp() override {
        eng::setLogToStderr(false);
        Pub_FindName::resetDefaults();
    }
    void TearDown() override {
        Pub_FindName::resetDefaults();
        eng::setLogToStderr(true);
    }

    // A scene with the fade object, optionally aimed at a listener, and a parent-area button.
    void build(Kind kind, bool withTarget) {
        // The flags are captured by value because the world keeps this builder and runs it when
        // the scene loads, not here.
        world.registerScene("fade", [kind, withTarget] {
            eng::Object* listener = nullptr;
            if (withTarget) {
                listener = &eng::Object::create("Listener");
                listener->addComponent<FadeListener>();
            }
            eng::Object& button = eng::Object::create("ParentArea");
            auto& group = button.addComponent<eng::CanvasGroup>();
            eng::Object& dark = eng::Object::create(std::string(names::DarkObj));
            dark.addComponent<eng::MeshFilter>(eng::Ref<eng::Mesh>::make(eng::Mesh::quad(10, 10)));
            dark.addComponent<eng::MeshRenderer>(eng::Ref<eng::Material>::make("Unlit/Transparent"));
            if (kind == Kind::DarkObj) {
                auto& f = dark.addComponent<H_UI_DarkObj>();
                f.target = listener;
                f.parentAreaButton = &group;
            } else {
                dark.addComponent<H_UI_DarkDelay>().target = listener;
            }
        });
        world.loadScene("fade");
    }
    // Runs frames until the game clock reaches t.
    void until(float t) {
        // The half-step margin stops on the frame nearest to t, so float rounding can't add a
        // frame. For t = 0.74 the loop still steps at 0.72, since 0.73 < 0.74, and ends at 0.74.
        while (world.time().time + kFadeDt * 0.5f < t)
            world.step(kFadeDt);
    }
    static float alpha() { return eng::Object::find(names::DarkObj)->getComponent<eng::Renderer>()->tint().a; }
    // Needs a scene built with withTarget true; without the Listener object this would dereference
    // null.
    static FadeListener& listener() { return *eng::Object::find("Listener")->getComponent<FadeListener>(); }

    // Declared before the world, so it is already capturing when the world is created and is
    // destroyed after it.
    eng::LogCapture log;
    eng::World world;
};

struct FadeIn {
    const char* name;
    Kind kind;
    const char* autoloadname;
    float start;     // when the fade in begins
    eng::Ease curve; // its easing
};

} // namespace

TEST_F(FadeTest, TheSceneOpensBlackAndClearsInOneAndAHalfSeconds) {
    const FadeIn cases[] = {
        {"DarkObj", Kind::DarkObj, "no", 0.0f, eng::Ease::Linear},
        {"DarkObj, restoring a look", Kind::DarkObj, "3SPORTY.jpg", 0.0f, eng::Ease::Linear},
        {"DarkDelay", Kind::DarkDelay, "no", 0.0f, eng::Ease::InCirc},
        {"DarkDelay, restoring a look", Kind::DarkDelay, "3SPORTY.jpg", 1.0f, eng::Ease::InCirc},
    };
    for (const FadeIn& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before build, so the component finds this value as soon as the scene loads.
        Pub_FindName::autoloadname = c.autoloadname;
        build(c.kind, true);
        const float t0 = world.time().time + kFadeDt; // the fade's clock starts with the next frame
        EXPECT_FLOAT_EQ(alpha(), 1.0f);
        // 0.74 s is about half of the 1.5 s fade, hence easeValue at 0.5. For Linear the expected
        // alpha is 0.5 and the real one about 0.507, well within 0.03.
        until(t0 + c.start + 0.74f);
        EXPECT_NEAR(alpha(), 1.0f - eng::easeValue(c.curve, 0.5f), 0.03f);
        // 1.48 s is one frame short of the end, so the message must not have come yet; 1.56 s is
        // safely past it.
        until(t0 + c.start + 1.48f);
        EXPECT_TRUE(listener().bright.empty());
        until(t0 + c.start + 1.56f);
        EXPECT_FLOAT_EQ(alpha(), 0.0f);
        EXPECT_EQ(listener().bright.size(), 1u);
    }
}

TEST_F(FadeTest, TurnDarkBlackensAndReportsToTheTarget1_7SecondsLater) {
    for (Kind kind : {Kind::DarkObj, Kind::DarkDelay}) {
        SCOPED_TRACE(kind == Kind::DarkObj ? "DarkObj" : "DarkDelay");
        build(kind, true);
        // Lets an opening fade that starts at once run out, as it takes 1.5 s, so that TurnDark
        // starts from a clear screen.
        until(world.time().time + 2.0f);
        const float t0 = world.time().time;
        eng::Object::find(names::DarkObj)->sendMessage(msg::TurnDark);
        until(t0 + 1.54f);
        EXPECT_FLOAT_EQ(alpha(), 1.0f);
        EXPECT_TRUE(listener().dark.empty());
        until(t0 + 1.72f);
        ASSERT_EQ(listener().dark.size(), 1u);
        EXPECT_NEAR(listener().dark[0], t0 + 1.7f, kFadeDt);
        // Only DarkObj was given the button's canvas group in build, so only there does the group
        // end at 0.
        if (kind == Kind::DarkObj)
            EXPECT_FLOAT_EQ(eng::Object::find("ParentArea")->getComponent<eng::CanvasGroup>()->alpha(), 0.0f);
        else
            EXPECT_FLOAT_EQ(eng::Object::find("ParentArea")->getComponent<eng::CanvasGroup>()->alpha(), 1.0f);
    }
}

TEST_F(FadeTest, WithoutATargetTheFadeObjectAnswersItsOwnMessages) {
    for (Kind kind : {Kind::DarkObj, Kind::DarkDelay}) {
        build(kind, false);
        until(world.time().time + 2.0f);
        eng::Object::find(names::DarkObj)->sendMessage(msg::TurnDark);
        until(world.time().time + 2.0f);
        EXPECT_FLOAT_EQ(alpha(), 1.0f);
    }
    // The log spans both kinds, so a single error from either one fails here.
    EXPECT_EQ(log.count(eng::LogLevel::Error), 0);
}
