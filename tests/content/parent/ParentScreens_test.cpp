// The parent screens as a parent meets them over the menu: the grown-ups button, the links behind the
// gate panel, rate-us without it, the banner on the fifth start, and the rating prompt's targets.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/parent/GateCanvas.h"
#include "content/parent/ParentButton.h"
#include "content/parent/ParentScreens.h"
#include "engine/core/Log.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Text.h"
#include "game/core/SceneNames.h"
#include "game/flow/J_MENU_Rating.h"
#include "game/parent_services/Banner.h"
#include "game/parent_services/BannerModel.h"
#include "game/parent_services/BannerView.h"
#include "game/parent_services/LHGateView.h"
#include "game/parent_services/Language.h"
#include "game/parent_services/ParentAreaView.h"
#include "game/parent_services/ParentServicesNames.h"
#include "game/parent_services/ParentTestPlatform.h"

namespace {

using LarkhollowUtils::LHGateView;
using LarkhollowUtils::ParentAreaView;

// Opens small demo scenes that hold the parent screens and works them by taps on named colliders,
// seen through the camera that draws them. Links go to a test platform that writes them into the
// fixture's list instead of opening them, so a test can tell whether and when a link was let
// through. Panels take time to move in and out, so most taps on a moving panel are followed by a
// fixed number of frames before its state is read. The settings start empty for each test, because
// the banner keeps its rotation there.
constexpr float kScreensDt = 0.02f;

class ParentScreensScene : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::setLogToStderr(false);
        eng::Screen::setSize(1024, 768);
        // The test platform records into opened, a member of this fixture, so TearDown has to
        // remove it before the fixture goes away.
        eng::Platform::setServices(std::make_unique<ParentTestPlatform>(opened));
        eng::Files::setDataFolder(std::filesystem::path(MS_BINARY_DIR) / "test-output" / "parent_screens" /
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        eng::Settings::reload();
        eng::Settings::deleteAll();
        eng::Resources::clear();
        eng::Resources::addAssetRoot(std::filesystem::path(MS_SOURCE_DIR) / "assets");
        Language::Reset();
        ms::content::registerGateCanvas(world);
        ms::content::registerParentScreens(world);
    }
    void TearDown() override {
        eng::Resources::clear();
        eng::Settings::reload();
        eng::Files::setDataFolder({});
        eng::Platform::setServices(nullptr);
        eng::Platform::setLanguageOverride("");
        Language::Reset();
        eng::setLogToStderr(true);
    }
    void open(const char* scene, const char* language = "English") {
        // Set before the load, so that the screens come up in this language.
        eng::Platform::setLanguageOverride(language);
        world.loadScene(scene);
        frames(2);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            world.step(kScreensDt);
    }
    // Looked up at each call, because open() loads a new scene and references into the old one no
    // longer hold.
    static eng::Object& screens() { return *eng::Object::find(parent_names::ParentScreensClone); }
    static ParentAreaView& area() { return *screens().getComponentInChildren<ParentAreaView>(); }
    static LarkhollowUtils::BannerView& banners() {
        return *screens().getComponentInChildren<LarkhollowUtils::BannerView>();
    }
    static LHGateView& gate() { return *screens().getComponentInChildren<LHGateView>(); }
    // Presses and releases on the collider of a named object, seen through the given camera.
    void tapAt(eng::Object& target, eng::Camera& cam) {
        const eng::Vec3 p = cam.worldToScreenPoint(target.getComponent<eng::Collider>()->bounds().center);
        auto& input = eng::InputSystem::get();
        input.push(eng::InputEvent::pointerMove({p.x, p.y}));
        input.push(eng::InputEvent::pointerDown({p.x, p.y}));
        // The press gets frames of its own before the release, so the screens see both.
        frames(2);
        input.push(eng::InputEvent::pointerUp({p.x, p.y}));
        frames(2);
    }
    void tap(const std::string& name) {
        // Searches the whole tree by name. CloseButton occurs in more than one panel, so tests
        // reach such a button from its own panel and use tapAt.
        eng::Object* target = screens().findDeep(name);
        ASSERT_NE(target, nullptr) << name;
        tapAt(*target, *screens().getComponentInChildren<eng::Camera>());
    }
    static std::string text(eng::Object& under, const char* name) {
        return under.findDeep(name)->getComponent<eng::Text>()->text();
    }

    eng::World world;
    eng::LogCapture log;
    std::vector<std::string> opened;
};

TEST_F(ParentScreensScene, TheGrownUpsButtonOpensTheAreaInTheDeviceLanguage) {
    struct Case {
        const char* device;
        const char* button;
        const char* title;
    };
    for (const Case& c : {Case{"English", "Grown-ups", "Parents’ corner"}, Case{"German", "Eltern", "Elternbereich"},
                          Case{"Japanese", "保護者", "保護者のページ"}}) {
        open("ParentAreaDemo", c.device);
        EXPECT_EQ(text(*screens().findDeep("ParentAreaButton"), "Label"), c.button) << c.device;
        // Each round loads the scene anew, so the area opened in the round before must be hidden
        // again.
        EXPECT_FALSE(area().isVisible);
        tap("ParentAreaButton");
        EXPECT_TRUE(area().isVisible) << c.device;
        // 45 frames are 0.9 s, time for the area to come in.
        frames(45);
        EXPECT_EQ(text(*area().content.get(), "Title"), c.title) << c.device;
    }
}

TEST_F(ParentScreensScene, LinksWaitForTheRightSumAndRateUsOpensAtOnce) {
    open("ParentAreaDemo");
    tap("ParentAreaButton");
    frames(45);
    tap("WebsiteButton");
    ASSERT_TRUE(gate().container->activeSelf());
    // The tap has raised the gate but must not have opened the link yet.
    EXPECT_TRUE(opened.empty());
    // The panel's own cross, beside the gate card: the gate's backdrop takes the tap.
    tapAt(*area().content->findChild("CloseButton"), *screens().getComponentInChildren<eng::Camera>());
    // Long enough for the area to have closed if the tap had reached its cross.
    frames(45);
    EXPECT_TRUE(area().isVisible);
    EXPECT_TRUE(gate().container->activeSelf());
    EXPECT_EQ(gate().result->text(), "");
    // The gate panel's keys answer it.
    tap("Key_" + gate()._correctResult);
    // 0.6 s, in which the gate checks the key, hides and lets the link through.
    frames(30);
    EXPECT_FALSE(gate().container->activeSelf());
    // An ASSERT, because the next line reads the first entry.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].find("website.html"), std::string::npos) << opened[0];

    tap("RateUsButton");
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_NE(opened[1].find("store_mane_street.html"), std::string::npos) << opened[1];
    EXPECT_FALSE(gate().container->activeSelf());

    // The same cross that did nothing behind the gate works now that the gate is hidden.
    tapAt(*area().content->findChild("CloseButton"), *screens().getComponentInChildren<eng::Camera>());
    frames(45);
    EXPECT_FALSE(area().isVisible);
}

TEST_F(ParentScreensScene, TheFifthStartShowsTheFirstBannerAndItsCrossMovesTheRotationOn) {
    open("BannerDemo");
    eng::Object& first = banners().banner[0]->object();
    EXPECT_TRUE(first.activeSelf());
    // 1.6 s for the banner to reach its place, since the points below are taken from where it
    // stands.
    frames(80);
    // The menu below leaves taps on the banner alone, and takes the others.
    eng::Camera& cam = *screens().getComponentInChildren<eng::Camera>();
    for (bool onBanner : {true, false}) {
        const eng::Vec3 at = onBanner ? cam.worldToScreenPoint(first.position()) : eng::Vec3{512, 100, 0};
        // Only moves the pointer, without a press, so asking who takes it does not set off a tap.
        eng::InputSystem::get().push(eng::InputEvent::pointerMove({at.x, at.y}));
        frames(1);
        EXPECT_EQ(ms::content::parentScreensTakePointer(), onBanner);
    }
    EXPECT_EQ(text(first, "Title"), Language::GetText("banner.0.title"));
    EXPECT_FALSE(text(first, "Title").empty());
    tapAt(*first.findDeep("CloseButton"), cam);
    // Read straight after the tap, so the new state must be stored before the banner has left. The
    // index goes from 0 to 1 and showBanner turns false. The comparison covers the whole string,
    // so the order of the fields counts too.
    EXPECT_EQ(eng::Settings::getString(LarkhollowUtils::BannerModel::KEY),
              R"({"bannerAt":5,"homeScreenVisits":5,"showBanner":false,"bannerIndex":1})");
    // The banner stays active while it moves out and is switched off within these 0.9 s.
    frames(45);
    EXPECT_FALSE(first.activeSelf());
}

TEST_F(ParentScreensScene, TheRatingPromptClosesByItsCross) {
    open("RatingDemo");
    eng::Object* cam = eng::Object::find(names::MainCamera);
    ASSERT_NE(cam, nullptr);
    // The prompt hangs under the scene's main camera, not in the parent screens, so it is tapped
    // through that camera.
    eng::Object* prompt = cam->getComponentInChildren<J_MENU_Rating>()
                              ? &cam->getComponentInChildren<J_MENU_Rating>()->object()
                              : nullptr;
    ASSERT_NE(prompt, nullptr);
    for (const char* target : {"RatingBG", "Rate_Button", "Close_X"})
        EXPECT_NE(prompt->findChild(target), nullptr) << target;
    EXPECT_EQ(text(*prompt, "Label"), "Rate now");
    // A handle turns null when its object is destroyed, while the plain pointer would dangle after
    // the prompt closes.
    eng::Handle<eng::Object> kept = prompt;
    tapAt(*prompt->findChild("Close_X"), *cam->getComponent<eng::Camera>());
    frames(60);
    EXPECT_EQ(kept.get(), nullptr);
}

} // namespace
