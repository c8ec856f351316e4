/*
 * Plays the loading scene in a real world in fixed ticks and reads the results off the scene. A
 * fixture test first picks the language or screen size, then calls build, which registers the
 * loading boxes and both scenes and loads the loading one; until then moves time on and notes when
 * the menu scene appears. The recorder and the flipbook helper supply the objects the scene
 * component works on. Language, screen size, templates and names outlive a world, so the teardown
 * puts them back.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Resources.h"
#include "game/core/Pub_FindName.h"
#include "game/core/SceneNames.h"
#include "game/flow/FlowMessages.h"
#include "game/flow/J_MENU_ScreenState.h"
#include "game/flow/LoadingScene.h"
#include "game/flow/StartupNames.h"

namespace {

// Five ticks make one flipbook step of 0.125 s and a hundred make 2.5 s, so the expected moments
// fall on tick boundaries.
constexpr float kLoadingDt = 0.025f;

// Stands for the fade object: records when TurnDark arrives.
class LoadingDarkRecorder : public eng::Component {
    ENG_COMPONENT(LoadingDarkRecorder)
  public:
    static void bindMessages(eng::MessageTable<LoadingDarkRecorder>& t) {
        t.on(msg::TurnDark, &LoadingDarkRecorder::TurnDark);
    }
    // Keeps a time for each arrival, so a test can check that the message came once as well as
    // when.
    void TurnDark() { at.push_back(eng::World::current().time().time); }
    std::vector<float> at;
};

// A flipbook of 16 frames under parent, only the first one drawn.
eng::Object& makeLoadingBook(const std::string& name) {
    eng::Object& book = eng::Object::create(name);
    for (int i = 0; i < startup::FlipbookFrames; ++i) {
        eng::Object& f = eng::Object::create("Frame" + std::to_string(i), &book);
        f.addComponent<eng::MeshFilter>(eng::Ref<eng::Mesh>::make(eng::Mesh::quad(1, 1)));
        // Frame 0 alone starts enabled, to match a flame number of 0; the first step therefore
        // leads to frame 1.
        f.addComponent<eng::MeshRenderer>(eng::Ref<eng::Material>::make("Unlit/Transparent")).setEnabled(i == 0);
    }
    return book;
}

// The frames drawn now.
std::vector<int> shownLoadingFrames(const eng::Object& book) {
    // Returns indices and not a count, so one comparison shows both which frame is drawn and that
    // no other is. A child without a renderer would be dereferenced as null.
    std::vector<int> shown;
    const auto frames = book.children();
    for (std::size_t i = 0; i < frames.size(); ++i)
        if (frames[i]->getComponent<eng::Renderer>()->enabled())
            shown.push_back(static_cast<int>(i));
    return shown;
}

TEST(LoadingFlipbook, StepsShowFramesOneToFifteenThenZeroAndAround) {
    eng::World world;
    eng::Object& book = makeLoadingBook("Book");
    int flameNumber = 0;
    std::vector<int> order;
    // Two rounds and two steps more, so the wrap from the last frame to frame 0 is crossed twice.
    // With 16 frames, step 0 shows 1, step 14 shows 15, step 15 shows 0 and step 33 shows 2.
    for (int step = 0; step < 2 * startup::FlipbookFrames + 2; ++step) {
        flameNumber = LoadingScene::stepFlipbook(book, flameNumber);
        const std::vector<int> shown = shownLoadingFrames(book);
        // Must stop the test on failure, because shown[0] is read next.
        ASSERT_EQ(shown.size(), 1u) << "after step " << step;
        order.push_back(shown[0]);
    }
    std::vector<int> expected;
    for (int step = 0; step < 2 * startup::FlipbookFrames + 2; ++step)
        expected.push_back((step + 1) % startup::FlipbookFrames);
    EXPECT_EQ(order, expected);
}

// The loading scene with a recording fade object, the loading boxes of `boxes` and a marker "Menu".
class LoadingSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::setLogToStderr(false);
        Pub_FindName::resetDefaults();
        eng::Screen::setSize(1280, 720);
    }
    void TearDown() override {
        // Templates are found by name across worlds: a "de" box left over here would spoil a later
        // test that counts on a box being absent.
        eng::Resources::clear();
        eng::Platform::setLanguageOverride("");
        Pub_FindName::resetDefaults();
        eng::Screen::setSize(1280, 720);
        J_MENU_ScreenState::screenState = 0;
        eng::setLogToStderr(true);
    }

    // Set the language override and screen size before calling this. The load at the end already
    // chooses the language and the box, as tests read both without a step in between.
    void build(std::vector<std::string> boxes) {
        for (const std::string& code : boxes)
            eng::Resources::addTemplate(std::string(startup::LoadingBoxPrefix) + code, [](eng::Object&) {});
        world.registerScene(std::string(startup::LoadingScene), [] {
            eng::Object& cam = eng::Object::create(std::string(names::MainCamera));
            // Camera::main() finds the camera by this tag.
            cam.setTag(eng::Camera::kMainTag);
            cam.addComponent<eng::Camera>().setOrthographic(true);
            eng::Object::create("ScreenState").addComponent<J_MENU_ScreenState>();
            eng::Object& dark = eng::Object::create(std::string(names::DarkObj));
            dark.addComponent<LoadingDarkRecorder>();
            // darkObj is filled in by the same builder that adds the component, so it is in place
            // before the first step.
            makeLoadingBook("Loading").addComponent<LoadingScene>().darkObj = &dark;
        });
        world.registerScene(std::string(startup::MenuScene), [] { eng::Object::create("MenuMarker"); });
        world.loadScene(std::string(startup::LoadingScene));
    }
    // Runs to an absolute world time, not for a duration. Half a tick of slack absorbs float
    // rounding: for 0.125 the loop still steps at 0.1 and stops at 0.125. menuAt keeps the first
    // tick that ends in the menu scene.
    void until(float t) {
        while (world.time().time + kLoadingDt * 0.5f < t) {
            world.step(kLoadingDt);
            if (!menuAt && world.activeScene().name() == startup::MenuScene)
                menuAt = world.time().time;
        }
    }
    // Usable only while an object "Loading" exists, so not once the menu has taken over.
    static LoadingScene& loading() { return *eng::Object::find("Loading")->getComponent<LoadingScene>(); }
    static int boxesInScene(const std::string& code) {
        int n = 0;
        // Accepts the plain name and the one with the clone suffix, compared whole, so a longer
        // code with the same beginning is not counted.
        eng::World::current().forEachObject([&](eng::Object& o) {
            const std::string box = "LoadingStyleBox_" + code;
            n += o.name() == box || o.name() == box + "(Clone)" ? 1 : 0;
        });
        return n;
    }

    eng::LogCapture log;
    eng::World world;
    std::optional<float> menuAt;
};

TEST_F(LoadingSceneTest, TurnsDarkAtTwoAndAHalfSecondsAndLetsTheMenuInAtThreeAndAHalf) {
    build({"en"});
    world.step(kLoadingDt);
    ASSERT_TRUE(loading().asyn);
    EXPECT_EQ(loading().asyn->sceneName, startup::MenuScene);
    // The menu load is requested in the first step but held; it may not switch scenes until the
    // dark phase is over.
    EXPECT_FALSE(loading().asyn->allowSceneActivation);
    // The checks at 2.45 and 2.55 close in on 2.5 from both sides, two ticks away each.
    until(2.45f);
    auto& dark = *eng::Object::find(names::DarkObj)->getComponent<LoadingDarkRecorder>();
    EXPECT_TRUE(dark.at.empty());
    until(2.55f);
    ASSERT_EQ(dark.at.size(), 1u);
    EXPECT_NEAR(dark.at[0], 2.5f, kLoadingDt);
    until(3.45f);
    EXPECT_FALSE(menuAt);
    until(3.6f);
    ASSERT_TRUE(menuAt);
    // Two ticks are allowed, since releasing the load and seeing the new scene active need not
    // fall in the same step.
    EXPECT_NEAR(*menuAt, 3.5f, 2 * kLoadingDt);
}

TEST_F(LoadingSceneTest, FlipbookRunsEveryEighthOfASecondFromTheFirstFrame) {
    build({"en"});
    world.step(kLoadingDt);
    EXPECT_EQ(shownLoadingFrames(*eng::Object::find("Loading")), std::vector<int>{1});
    // The first flip comes with the first tick, so by 1.935 s there have been 16 flips, which lead
    // back to frame 0. The extra 0.06 s puts the check about midway between two flips.
    until(0.125f * 15 + 0.06f);
    EXPECT_EQ(shownLoadingFrames(*eng::Object::find("Loading")), std::vector<int>{0});
    until(0.125f * 16 + 0.06f);
    EXPECT_EQ(shownLoadingFrames(*eng::Object::find("Loading")), std::vector<int>{1});
}

TEST_F(LoadingSceneTest, LanguageOutsideTheTableIsEnglish) {
    eng::Platform::setLanguageOverride("pl_PL");
    build({"en", "de"});
    EXPECT_EQ(Pub_FindName::syslanguage, "en");
    EXPECT_TRUE(log.contains("sys language en"));
    EXPECT_EQ(boxesInScene("en"), 1);
    EXPECT_NE(loading().obj.get(), nullptr);
}

TEST_F(LoadingSceneTest, LanguageWithItsOwnBoxShowsIt) {
    eng::Platform::setLanguageOverride("de_DE");
    build({"en", "de"});
    EXPECT_EQ(Pub_FindName::syslanguage, "de");
    EXPECT_EQ(boxesInScene("de"), 1);
    EXPECT_EQ(boxesInScene("en"), 0);
    EXPECT_TRUE(loading().obj.get()->name().starts_with("LoadingStyleBox_de"));
}

TEST_F(LoadingSceneTest, LanguageWithoutABoxFallsBackToTheEnglishOne) {
    eng::Platform::setLanguageOverride("fi_FI");
    // Finnish has a code of its own but no box here, so the code stays "fi" while the box is the
    // English one.
    build({"en"});
    EXPECT_EQ(Pub_FindName::syslanguage, "fi");
    EXPECT_EQ(boxesInScene("en"), 1);
    EXPECT_EQ(loading().obj.get(), nullptr) << "the English stand-in is not kept";
}

TEST_F(LoadingSceneTest, TraditionalChineseIsKeptWhenAskedForByName) {
    // The system answers English, so "zh_tw" below can only come from the argument.
    eng::Platform::setLanguageOverride("en_US");
    build({"en", "zh_tw"});
    loading().SetLanguage("zh_tw");
    EXPECT_EQ(Pub_FindName::syslanguage, "zh_tw");
    EXPECT_EQ(boxesInScene("zh_tw"), 1);
    // Any other text asks the system again.
    loading().SetLanguage("de");
    // The override is still en_US, hence "en" and not the "de" passed in.
    EXPECT_EQ(Pub_FindName::syslanguage, "en");
}

TEST_F(LoadingSceneTest, CameraSizeFollowsTheScreenClass) {
    eng::Screen::setSize(2048, 1536);
    build({"en"});
    world.step(kLoadingDt);
    EXPECT_FLOAT_EQ(eng::Camera::main()->orthographicSize(), 7.68f);
}

TEST_F(LoadingSceneTest, PreLoadOutsideTheLoadingSceneDoesNothing) {
    // The book has the same name as in the loading scene; what differs is the scene's name, which
    // is what the guard goes by.
    world.registerScene("Elsewhere", [] { makeLoadingBook("Loading"); });
    world.loadScene("Elsewhere");
    eng::Object& book = *eng::Object::find("Loading");
    auto& c = book.addComponent<LoadingScene>();
    c.PreLoadMenu();
    EXPECT_FALSE(c.asyn);
    c.ChangeScene(); // nothing to release
    // A scene change that had been asked for would show after this step.
    world.step(kLoadingDt);
    EXPECT_EQ(world.activeScene().name(), "Elsewhere");
}

} // namespace
