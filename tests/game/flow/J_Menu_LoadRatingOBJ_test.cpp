// The rating prompt: when the menu shows it, which copy it uses and where, and the prompt's own targets
// with the simple gate in front of the store page.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Text.h"
#include "game/core/Pub_FindName.h"
#include "game/core/SceneNames.h"
#include "game/flow/J_MENU_Rating.h"
#include "game/flow/J_Menu_LoadRatingOBJ.h"
#include "game/flow/RatingNames.h"
#include "game/parent_services/LHGate.h"
#include "game/parent_services/ParentServicesNames.h"
#include "game/parent_services/ParentTestPlatform.h"

namespace {

using LarkhollowUtils::LHGate;

constexpr float kRatingDt = 0.02f;
constexpr float kRatingPromptZ = 20.0f;

// A prompt of the given language: the backdrop, a cross and the rate button, each with a collider, and
// a label that names the language.
void buildRatingPrompt(eng::Object& root, const std::string& language) {
    // Loading the prompt must replace x and y but keep this z, which the placement test checks.
    root.setLocalPosition({0, 0, kRatingPromptZ});
    root.addComponent<J_MENU_Rating>();
    auto target = [&root](const char* name, eng::Vec3 at, eng::Vec3 size) {
        eng::Object& o = eng::Object::create(name, &root);
        o.setLocalPosition(at);
        o.addComponent<eng::BoxCollider>(eng::Vec3{}, size);
    };
    // The backdrop lies 2 units deeper than the cross and the button, so a ray from the camera
    // meets those first. Its centre is the opposite of the offset the prompt gets under the
    // camera, which puts it in the middle of the view; at 40 by 20 it covers the whole 35.6 by 20
    // view.
    target("RatingBG", {13.65001f, 7.68f, 2}, {40, 20, 0.5f});
    target("Rating_X", {20, 12, 0}, {2, 2, 0.5f});
    target("Rating_Button", {13.65f, 5, 0}, {6, 2, 0.5f});
    // Lets a test tell by name which language's template was used.
    eng::Object::create("Label_" + language, &root);
}

class RatingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::setLogToStderr(false);
        eng::Screen::setSize(1280, 720);
        // Pages the game opens are recorded in opened. TearDown removes this platform while that
        // vector still exists.
        eng::Platform::setServices(std::make_unique<ParentTestPlatform>(opened));
        // Each test has its own folder, so saved settings can't leak between tests. The folder has
        // to be set before the reload, and deleteAll then clears what an earlier run left there.
        eng::Files::setDataFolder(std::filesystem::path(MS_BINARY_DIR) / "test-output" / "rating" /
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        eng::Settings::reload();
        eng::Settings::deleteAll();
        eng::Resources::addAssetRoot(std::filesystem::path(MS_SOURCE_DIR) / "assets");
        // Only these two languages have a prompt, so any other one has to fall back to English.
        for (const char* lang : {"en", "de"})
            eng::Resources::addTemplate(std::string(rating::PromptPrefix) + lang + std::string(rating::PromptSuffix),
                                        [lang](eng::Object& root) { buildRatingPrompt(root, lang); });
        eng::Resources::addTemplate(parent_names::GateCanvas, [](eng::Object& root) {
            auto& g = root.addComponent<LHGate>();
            g.headline = &eng::Object::create("Headline", &root).addComponent<eng::Text>();
            g.task = &eng::Object::create("Task", &root).addComponent<eng::Text>();
            g.result = &eng::Object::create("Result", &root).addComponent<eng::Text>();
        });
        // With both flags on, the saved counters alone decide whether the prompt shows; tests
        // change a flag where they need to.
        J_Menu_LoadRatingOBJ::openAppKey = true;
        J_Menu_LoadRatingOBJ::shouldShowRating = true;
        Pub_FindName::syslanguage = "en";
        world.registerScene("Menu", [] {
            eng::Object& cam = eng::Object::create(std::string(names::MainCamera));
            // Off the origin on purpose: a prompt under this camera has different local and world
            // positions.
            cam.setPosition({5, 0, -100});
            cam.setTag(eng::Camera::kMainTag);
            auto& c = cam.addComponent<eng::Camera>();
            c.setOrthographic(true);
            c.setOrthographicSize(10);
            cam.addComponent<J_Menu_LoadRatingOBJ>();
        });
    }
    void TearDown() override {
        eng::Resources::clear();
        eng::Settings::reload();
        eng::Files::setDataFolder({});
        eng::Platform::setServices(nullptr);
        J_Menu_LoadRatingOBJ::openAppKey = true;
        J_Menu_LoadRatingOBJ::shouldShowRating = false;
        Pub_FindName::syslanguage = "en";
        eng::setLogToStderr(true);
    }
    void openMenu() {
        world.loadScene("Menu");
        world.step(kRatingDt);
    }
    // Adds up float steps, so rounding can make it run one frame longer than asked, never shorter
    // by a whole frame.
    void run(float seconds) {
        for (float t = 0; t < seconds; t += kRatingDt)
            world.step(kRatingDt);
    }
    // Finds the live prompt among the camera's children, or null. A prompt already marked as
    // destroyed counts as gone. The menu must be loaded, as the camera isn't checked for null.
    static eng::Object* prompt() {
        eng::Object* cam = eng::Object::find(names::MainCamera);
        for (eng::Object* child : cam->children())
            if (!child->isDestroyed() && child->getComponent<J_MENU_Rating>())
                return child;
        return nullptr;
    }
    static LHGate* gate() {
        eng::Object* g = eng::Object::find("GateCanvas(Clone)");
        return g && !g->isDestroyed() ? g->getComponent<LHGate>() : nullptr;
    }
    // Presses and releases on a target of the prompt, through the main camera.
    void tap(const char* name) {
        eng::Object* target = prompt() ? prompt()->findChild(name) : nullptr;
        // A failed assertion here leaves only tap, not the calling test, which goes on with its
        // next line.
        ASSERT_NE(target, nullptr) << name;
        // The press point is computed from the target's current position, so it stays right
        // wherever the prompt is placed.
        const eng::Vec3 p = eng::Camera::main()->worldToScreenPoint(target->position());
        auto& input = eng::InputSystem::get();
        input.push(eng::InputEvent::pointerMove({p.x, p.y}));
        input.push(eng::InputEvent::pointerDown({p.x, p.y}));
        // Press and release go into separate frames, so the game sees the button held for one
        // frame.
        world.step(kRatingDt);
        input.push(eng::InputEvent::pointerUp({p.x, p.y}));
        world.step(kRatingDt);
    }
    static void set(std::string_view key, int v) { eng::Settings::setInt(key, v); }
    // -99 stands for a key that was never saved, which no counter or flag here takes.
    static int value(std::string_view key) { return eng::Settings::getInt(key, -99); }

    eng::World world;
    eng::LogCapture log;
    std::vector<std::string> opened;
};

TEST_F(RatingTest, TheMenuStartShowsThePromptAtTwoTheFirstTimeAndAtFourteen) {
    struct Case {
        const char* name;
        bool switchOn, keyDue;
        int rated, openTimes, firstShown;
        bool shows;
        int openTimesAfter, firstShownAfter;
    };
    // The stored count is compared first and raised by one afterwards: a stored 2 shows the prompt
    // and leaves 3. At 2 the prompt shows only if the first-time flag is 0, and sets it; at 14 it
    // shows whatever the flag says and leaves it alone. With the switch off, a rating given or no
    // check due, the count doesn't move.
    const Case cases[] = {
        {"switch off", false, true, 0, 2, 0, false, 2, 0},
        {"first time at 2", true, true, 0, 2, 0, true, 3, 1},
        {"2 again after the first prompt", true, true, 0, 2, 1, false, 3, 1},
        {"14", true, true, 0, 14, 1, true, 15, 1},
        {"14 before any first prompt", true, true, 0, 14, 0, true, 15, 0},
        {"between", true, true, 0, 5, 1, false, 6, 1},
        {"after 15", true, true, 0, 15, 1, false, 16, 1},
        {"rated", true, true, 1, 14, 1, false, 14, 1},
        {"no check due", true, false, 0, 14, 1, false, 14, 1},
    };
    for (const Case& c : cases) {
        J_Menu_LoadRatingOBJ::shouldShowRating = c.switchOn;
        J_Menu_LoadRatingOBJ::openAppKey = c.keyDue;
        set(rating::HaveRatedKey, c.rated);
        set(rating::OpenTimesKey, c.openTimes);
        set(rating::FirstTimeShowKey, c.firstShown);
        // Flags and settings must be in place by now, because the check runs as the menu opens.
        openMenu();
        EXPECT_EQ(prompt() != nullptr, c.shows) << c.name;
        EXPECT_EQ(value(rating::OpenTimesKey), c.openTimesAfter) << c.name;
        EXPECT_EQ(value(rating::FirstTimeShowKey), c.firstShownAfter) << c.name;
    }
}

TEST_F(RatingTest, TheCheckRunsOncePerRunAndAgainAfterAReturnFromTheBackground) {
    set(rating::OpenTimesKey, 13);
    // The check compares 13, which shows nothing, raises it to 14 and clears openAppKey.
    openMenu();
    EXPECT_EQ(value(rating::OpenTimesKey), 14);
    openMenu(); // the menu again in the same run: no check
    EXPECT_EQ(value(rating::OpenTimesKey), 14);
    EXPECT_EQ(prompt(), nullptr);
    J_Menu_LoadRatingOBJ::openAppKey = true; // as a return from the background sets it
    // Now the check finds 14, so the prompt shows without the menu being loaded again.
    eng::Object::find(names::MainCamera)->sendMessage(msg::ShowRating);
    EXPECT_NE(prompt(), nullptr);
    EXPECT_EQ(value(rating::OpenTimesKey), 15);
}

TEST_F(RatingTest, ThePromptOfTheAppLanguageSitsUnderTheCameraElseTheEnglishOne) {
    for (const char* lang : {"de", "jp"}) {
        Pub_FindName::syslanguage = lang;
        // The check in the previous round cleared this flag and raised the count to 15, so both
        // are set again for each language.
        J_Menu_LoadRatingOBJ::openAppKey = true;
        set(rating::OpenTimesKey, 14);
        openMenu();
        eng::Object* p = prompt();
        ASSERT_NE(p, nullptr) << lang;
        EXPECT_NE(p->findChild(std::string("de") == lang ? "Label_de" : "Label_en"), nullptr) << lang;
        // x and y are the negated centre of the backdrop; z is the one the template set.
        EXPECT_EQ(p->localPosition(), (eng::Vec3{-13.65001f, -7.68f, kRatingPromptZ})) << lang;
    }
}

TEST_F(RatingTest, TheCrossClosesThePromptButNotWhileTheGateIsOpen) {
    set(rating::OpenTimesKey, 14);
    openMenu();
    ASSERT_NE(prompt(), nullptr);
    tap("Rating_Button");
    ASSERT_NE(gate(), nullptr);
    EXPECT_TRUE(gate()->isSimpleGate);
    EXPECT_TRUE(log.contains("Call Xcode"));
    tap("Rating_Button"); // taps on the gate's keys also cross the prompt below
    int gates = 0;
    // Counts live gates in the whole world, since gate() returns just one and would hide a second.
    world.forEachObject([&gates](eng::Object& o) { gates += o.getComponent<LHGate>() && !o.isDestroyed() ? 1 : 0; });
    EXPECT_EQ(gates, 1) << "no second gate over the first";
    tap("Rating_X");
    run(1.2f);
    EXPECT_NE(prompt(), nullptr) << "the cross waits while the gate is open";

    // Picks a key that is wrong for any task: 4 when the answer is 2, otherwise 2.
    gate()->OnNumberClick(gate()->correctResult == "2" ? "4" : "2");
    run(0.6f);
    EXPECT_EQ(gate(), nullptr);
    // A wrong answer closes the gate but saves no rating and opens no page.
    EXPECT_EQ(value(rating::HaveRatedKey), -99);
    EXPECT_TRUE(opened.empty());
    // With the gate gone, a tap on the backdrop closes the prompt as well. Its centre is covered
    // by neither the cross nor the button, so the tap lands on the backdrop itself.
    tap("RatingBG");
    // The prompt is still there after 0.3 s and gone one second later, so the fade has to end
    // between the two.
    run(0.3f);
    EXPECT_NE(prompt(), nullptr) << "fading out";
    run(1.0f);
    EXPECT_EQ(prompt(), nullptr);
}

TEST_F(RatingTest, PassingTheGateRatesOpensOurStorePageAndRemovesThePrompt) {
    set(rating::OpenTimesKey, 14);
    openMenu();
    tap("Rating_Button");
    ASSERT_NE(gate(), nullptr);
    world.step(kRatingDt);
    // The right answer is read from the gate, as the task isn't fixed.
    gate()->OnNumberClick(gate()->correctResult);
    run(0.6f);
    EXPECT_EQ(value(rating::HaveRatedKey), 1);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].find("store_mane_street.html"), std::string::npos) << opened[0];
    // The prompt outlives the opening of the page for a while, so its removal is checked only
    // after a further wait.
    run(0.6f);
    EXPECT_EQ(prompt(), nullptr);

    // Everything else that brings up the prompt is set again, leaving the saved rating as the only
    // thing that can hold it back.
    J_Menu_LoadRatingOBJ::openAppKey = true;
    set(rating::OpenTimesKey, 14);
    openMenu();
    EXPECT_EQ(prompt(), nullptr) << "never again once rated";
}

} // namespace
