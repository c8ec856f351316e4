// The gate scene: the number pad and close button of the gate screen reach the gate, and the scene
// reports how the gate ended in the loaded language.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/parent/GateCanvas.h"
#include "content/parent/GateKey.h"
#include "engine/backends/ttf/TtfTextRenderer.h"
#include "engine/core/Log.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextRenderer.h"
#include "game/parent_services/LHGate.h"
#include "game/parent_services/LHGateView.h"
#include "game/parent_services/Language.h"
#include "game/parent_services/LanguageHelper.h"
#include "game/parent_services/ParentServicesNames.h"

namespace {

using LarkhollowUtils::LHGate;

// Tests the gate in its two forms: as a scene of its own that writes its outcome into a status
// text, and as a panel under another scene's main camera that answers through callbacks. Both
// fixtures find a collider, turn its middle into a screen point, push pointer events there and
// step the world, so a key press takes the same path as a real touch. The tests read the expected
// sum from the gate itself, because the task can differ each time it opens. A check runs for a
// moment after a key, so outcomes are read only after more frames. Language, asset roots and the
// text renderer are global and are put back afterwards.
constexpr float kGateSceneDt = 0.02f;
// The copy of the gate screen template in the scene.
constexpr const char* kGateScreenName = "GateCanvas(Clone)";

// SetUp registers the gate scene but does not load it, because each test first chooses its
// language through open(). The gate screen is a copy that disappears when the gate ends, while the
// status text stays in the scene and can still be read then.
class GateScene : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::setLogToStderr(false);
        eng::Screen::setSize(1280, 720);
        eng::Resources::clear();
        eng::Resources::addAssetRoot(std::filesystem::path(MS_SOURCE_DIR) / "assets");
        Language::Reset();
        ms::content::registerGateCanvas(world);
    }
    void TearDown() override {
        eng::Resources::clear();
        eng::Platform::setLanguageOverride("");
        Language::Reset();
        eng::setLogToStderr(true);
    }
    void open(const char* language) {
        // The override must stand before the load, so that the scene comes up in that language.
        // The two frames afterwards give the gate screen time to appear.
        eng::Platform::setLanguageOverride(language);
        world.loadScene(std::string(parent_names::GateCanvas));
        frames(2);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            world.step(kGateSceneDt);
    }
    // Returns null once the gate has closed, which the tests use as the sign that it is gone. It
    // looks the screen up at each call, so no stale pointer is kept across frames.
    static LHGate* gate() {
        eng::Object* screen = eng::Object::find(kGateScreenName);
        return screen ? screen->getComponent<LHGate>() : nullptr;
    }
    // Taps the collider of a gate object through the gate's own camera.
    void tap(const std::string& name) {
        eng::Object* screen = gate() ? &gate()->object() : nullptr;
        // A failed ASSERT leaves only this helper, not the test that called it, so the test goes
        // on after it.
        ASSERT_NE(screen, nullptr);
        eng::Object* target = screen->findDeep(name);
        ASSERT_NE(target, nullptr) << name;
        eng::Camera* cam = screen->getComponentInChildren<eng::Camera>();
        const eng::Vec3 p = cam->worldToScreenPoint(target->getComponent<eng::Collider>()->bounds().center);
        const eng::Vec2 at{p.x, p.y};
        auto& input = eng::InputSystem::get();
        input.push(eng::InputEvent::pointerMove(at));
        input.push(eng::InputEvent::pointerDown(at));
        // Press and release lie in different frames, so the scene sees the pointer held down
        // before it goes up.
        frames(2);
        input.push(eng::InputEvent::pointerUp(at));
        frames(2);
    }
    static std::string status() { return eng::Object::find("GateStatus")->getComponent<eng::Text>()->text(); }
    static std::string text(const char* name) {
        return gate()->object().findDeep(name)->getComponent<eng::Text>()->text();
    }

    eng::World world;
    eng::LogCapture log;
};

TEST_F(GateScene, TheGateShowsItsLocalizedTextsAndSum) {
    open("German");
    ASSERT_NE(gate(), nullptr);
    EXPECT_EQ(text("Headline"), "Für Eltern");
    EXPECT_EQ(text("Hint"), Language::GetText(parent_names::GateHint));
    // Without this, two empty texts would count as equal in the line above.
    EXPECT_FALSE(text("Hint").empty());
    EXPECT_EQ(text("Task"), gate()->tasks[static_cast<std::size_t>(gate()->taskIndex)].task);
    EXPECT_EQ(status(), "");
}

TEST_F(GateScene, TheRightKeyPassesTheGateAndAWrongOneClosesIt) {
    struct Case {
        bool right;
        const char* status;
    };
    for (const Case& c : {Case{true, "That’s right – thank you!"}, Case{false, "The parent check was closed."}}) {
        open("English");
        ASSERT_NE(gate(), nullptr);
        // A copy, because the gate that holds the result is gone by the end of the round.
        const std::string answer = gate()->correctResult;
        // Picks a wrong digit for any sum: an answer of 7 gives key 2, and an answer of 2 gives
        // key 5. Key names hold one digit, so each task needs a result from 0 to 9.
        const std::string key = c.right ? answer : (answer == "2" ? "5" : "2");
        tap("Key_" + key);
        EXPECT_EQ(text("Result"), key);
        // In the wrong round this is the right key pressed too late, and it must not rescue the
        // answer.
        tap("Key_" + answer); // ignored while the first answer is checked
        EXPECT_EQ(text("Result"), key);
        // With the four frames of the second tap this makes 29 frames, or 0.58 s, in which the
        // check has to finish and the gate has to close.
        frames(25);
        EXPECT_EQ(gate(), nullptr);
        EXPECT_EQ(status(), c.status);
    }
}

TEST_F(GateScene, EveryKeySendsItsOwnDigit) {
    open("English");
    for (const char* digit : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}) {
        ASSERT_NE(gate(), nullptr);
        tap(std::string("Key_") + digit);
        // Each key replaces the input: after 0 and 1 it reads 1, not 01.
        EXPECT_EQ(gate()->input, digit);
        EXPECT_EQ(gate()
                      ->object()
                      .findDeep(std::string("Key_") + digit)
                      ->findDeep("Digit")
                      ->getComponent<eng::Text>()
                      ->text(),
                  digit);
        gate()->checkingResult = false; // lets the next key through within the same gate
        // Stops the pending check, which would otherwise close the gate during the loop. Ten taps
        // of four frames take 0.8 s, longer than the 0.58 s after which an answered gate is gone.
        gate()->cancelInvoke();
    }
}

TEST_F(GateScene, TheCloseButtonClosesAndTapsBesideTheKeysDoNothing) {
    open("Japanese");
    tap("Panel");
    tap("Dim");
    ASSERT_NE(gate(), nullptr);
    EXPECT_EQ(text("Result"), "");
    tap("CloseButton");
    frames(1);
    EXPECT_EQ(gate(), nullptr);
    EXPECT_EQ(status(), "保護者確認を閉じました。");
}

} // namespace

namespace {

// The gate panel of the parent screens, under a scene's main camera like the parent area's.
class GatePanel : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::setLogToStderr(false);
        eng::Screen::setSize(1024, 768);
        eng::Resources::clear();
        eng::Resources::addAssetRoot(std::filesystem::path(MS_SOURCE_DIR) / "assets");
        Language::Reset();
        // The builder runs when the scene loads, and it is what fills view, so view stays null
        // until SetUp has loaded the area.
        world.registerScene("area", [this] {
            eng::Object& cam = eng::Object::create("Main Camera");
            // The tap helper finds the camera through Camera::main(), which goes by this tag.
            cam.setTag(eng::Camera::kMainTag);
            cam.setLocalPosition({0, 0, -50});
            auto& c = cam.addComponent<eng::Camera>();
            c.setOrthographic(true);
            c.setOrthographicSize(10.0f);
            view = &ms::content::buildGateViewPanel(eng::Object::create("ParentArea"));
        });
        world.loadScene("area");
        world.step(kGateSceneDt);
    }
    void TearDown() override {
        eng::Resources::clear();
        Language::Reset();
        eng::setLogToStderr(true);
    }
    void tap(const std::string& name) {
        eng::Object* target = view->object().findDeep(name);
        ASSERT_NE(target, nullptr) << name;
        const eng::Vec3 p =
            eng::Camera::main()->worldToScreenPoint(target->getComponent<eng::Collider>()->bounds().center);
        auto& input = eng::InputSystem::get();
        input.push(eng::InputEvent::pointerMove({p.x, p.y}));
        input.push(eng::InputEvent::pointerDown({p.x, p.y}));
        world.step(kGateSceneDt);
        world.step(kGateSceneDt);
        input.push(eng::InputEvent::pointerUp({p.x, p.y}));
        world.step(kGateSceneDt);
        world.step(kGateSceneDt);
    }
    void seconds(float s) {
        // A started step counts in full, so 0.03 s takes two steps of 0.02 s.
        for (float t = 0; t < s; t += kGateSceneDt)
            world.step(kGateSceneDt);
    }

    eng::World world;
    eng::LogCapture log;
    // Points into the loaded scene, which owns the panel. The fixture must not delete it.
    LarkhollowUtils::LHGateView* view = nullptr;
    std::vector<std::string> calls;
};

TEST_F(GatePanel, ItsPadAndCloseButtonAnswerTheRequest) {
    struct Case {
        const char* name;
        int how; // 0 right key, 1 wrong key, 2 close button
        const char* call;
    };
    for (const Case& c : {Case{"right", 0, "success"}, Case{"wrong", 1, "failure"}, Case{"close", 2, "cancel"}}) {
        // Shows the same panel again in each round, so it has to come back from hidden and forget
        // the answer before.
        view->Show([this] { calls.push_back("success"); }, [this] { calls.push_back("failure"); },
                   [this] { calls.push_back("cancel"); });
        world.step(kGateSceneDt);
        ASSERT_TRUE(view->container->activeInHierarchy());
        const std::string answer = view->_correctResult;
        // The wrong key is 3, or 4 when 3 is the right answer.
        if (c.how == 2)
            tap("CloseButton");
        else
            tap("Key_" + (c.how == 0 ? answer : (answer == "3" ? std::string("4") : std::string("3"))));
        seconds(0.6f);
        // Compares the whole list, so a second callback for one request fails as well as a wrong
        // one.
        EXPECT_EQ(calls, std::vector<std::string>{c.call}) << c.name;
        EXPECT_FALSE(view->container->activeSelf()) << c.name;
        calls.clear();
    }
}

TEST_F(GatePanel, StartsHiddenAndShowsTheLocalizedHeadline) {
    EXPECT_FALSE(view->container->activeSelf());
    // The override is needed only while the language is being chosen. It is cleared at once
    // because this fixture's TearDown does not do it, and the loaded language stays.
    eng::Platform::setLanguageOverride("Japanese");
    LanguageHelper::SetUpLocalization();
    eng::Platform::setLanguageOverride("");
    // The panel was built before Japanese was loaded, so its texts have to follow the current
    // language when it is shown.
    view->Show([] {});
    world.step(kGateSceneDt);
    EXPECT_EQ(view->headline->text(), "保護者の方へ");
    EXPECT_EQ(view->task->text(), view->_tasks[static_cast<std::size_t>(view->_taskIndex)].task);
}

} // namespace

namespace {

// The gate card's own pictures in its row of the headline, as the card art draws them (card units,
// from the card's middle): the right tip of the second heart and the left edge of the close button.
constexpr float kGateCardHeartsEnd = -5.87f;
// The room between both marks is 8.3 + 5.87 = 14.17 units, with its middle at about 1.2, so a
// headline centred on the card itself would have less room on the left.
constexpr float kGateCardCloseStart = 8.3f;

} // namespace

TEST_F(GateScene, EveryHeadlineStaysBetweenTheHeartsAndTheCloseButton) {
    // The game's own fonts measure the lines.
    auto fonts = eng::TtfTextRenderer::create();
    if (!fonts)
        GTEST_SKIP() << "no fonts";
    // Installed before the scene opens, so that its texts are measured with these fonts from the
    // start.
    eng::TextRenderer::install(std::move(fonts));
    // Takes the fonts out again at the end of the test, even when an ASSERT returns early.
    struct FontsBack {
        ~FontsBack() { eng::TextRenderer::install(nullptr); }
    } fontsBack;
    open("English");
    ASSERT_NE(gate(), nullptr);
    eng::Object& card = *gate()->object().findDeep("Panel");
    eng::Text& headline = *gate()->headline.get();
    // The promo button's longest headlines, and a short one that keeps its size.
    for (const char* words : {"Answer to continue", "Antworten, um fortzufahren", "Beantwoorden om door te gaan",
                              "Devam etmek için cevapla", "계속하려면 질문에 답하세요", "Für Eltern"}) {
        SCOPED_TRACE(words);
        headline.setText(words);
        // The headline is fitted to its room in a frame after the text changes, so measuring
        // straight away would give the old fit.
        frames(1);
        // The size does not include the object's scale, so a headline that was shrunk to fit shows
        // its true width only after this product.
        const float width = headline.size().x * headline.object().localScale().x;
        // A text that was not measured would have no width and pass both limits below.
        ASSERT_GT(width, 1.0f);
        // The limits count from the card's middle. With a middle of 1.2 and a width of 14 the text
        // runs from -5.8 to 8.2, just inside -5.87 and 8.3.
        const float middle = headline.object().position().x - card.position().x;
        EXPECT_GT(middle - 0.5f * width, kGateCardHeartsEnd);
        EXPECT_LT(middle + 0.5f * width, kGateCardCloseStart);
    }
}
