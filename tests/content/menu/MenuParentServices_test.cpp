// The parent services in the real menu, as a parent (and a child beside them) meets them: taps on the
// parent screens never reach the ponies beneath, the quit key waits for the open parent area, the
// more-apps button asks the sum first, the rating prompt comes on its launch, and the app's trips to
// the background are counted through the engine's lifecycle signals.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/SoundAssets.h"
#include "content/parent/GateCanvas.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Text.h"
#include "game/core/SceneNames.h"
#include "game/flow/AppBgCount.h"
#include "game/flow/FlowMessages.h"
#include "game/flow/J_MENU_Rating.h"
#include "game/flow/J_Menu_LoadRatingOBJ.h"
#include "game/flow/MenuNames.h"
#include "game/flow/MenuPlay.h"
#include "game/flow/RatingNames.h"
#include "game/gallery/MoveCamera.h"
#include "game/parent_services/Banner.h"
#include "game/parent_services/BannerModel.h"
#include "game/parent_services/BannerView.h"
#include "game/parent_services/LHGate.h"
#include "game/parent_services/LHGateView.h"
#include "game/parent_services/LHPromoButton.h"
#include "game/parent_services/Language.h"
#include "game/parent_services/ParentAreaView.h"
#include "game/parent_services/ParentServicesNames.h"
#include "game/parent_services/ParentTestPlatform.h"
#include "support/PlayScenes.h"

namespace {

using ms::test::PlayDriver;

class MenuParentServices : public ::testing::Test {
  protected:
    void SetUp() override {
        ms::test::resetSession();
        MenuPlay::s_bTouched = true; // no automatic pan under the parent's taps
        J_Menu_LoadRatingOBJ::openAppKey = true;
        J_Menu_LoadRatingOBJ::shouldShowRating = false;
        AppBgCount::countTimes = 0;
        eng::AppLifecycle::reset();
        eng::Platform::setServices(std::make_unique<ParentTestPlatform>(opened));
        eng::Files::setDataFolder(std::filesystem::path(MS_BINARY_DIR) / "test-output" / "menu_parent" /
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        eng::Settings::reload();
        eng::Settings::deleteAll();
        // The shipped pages the links lead to, and the texts of the parent screens.
        rootsBefore = eng::Resources::assetRoots();
        eng::Resources::addAssetRoot(std::filesystem::path(MS_SOURCE_DIR) / "assets");
        ms::test::registerPlayScenes(world);
        ms::content::registerSoundClips(MS_ASSETS_DIR "/sounds/manifest.json");
    }
    void TearDown() override {
        MenuPlay::s_bTouched = false;
        J_Menu_LoadRatingOBJ::openAppKey = true;
        J_Menu_LoadRatingOBJ::shouldShowRating = false;
        AppBgCount::countTimes = 0;
        eng::AppLifecycle::reset();
        eng::AudioListener::setVolume(1.0f);
        eng::Platform::clearQuitRequest();
        eng::Platform::setServices(nullptr);
        eng::Settings::reload();
        eng::Files::setDataFolder({});
        if (rootsBefore.empty()) {
            eng::Resources::setAssetRoot({});
        } else {
            eng::Resources::setAssetRoot(rootsBefore[0]);
            for (std::size_t i = 1; i < rootsBefore.size(); ++i)
                eng::Resources::addAssetRoot(rootsBefore[i]);
        }
        ms::test::resetSession();
    }

    std::string scene() { return world.activeScene().name(); }
    static eng::Object& cam() { return PlayDriver::object(names::MainCamera); }
    static MenuPlay& menu() { return *PlayDriver::object("MenuControl").getComponent<MenuPlay>(); }
    static eng::Object& screens() { return PlayDriver::object(parent_names::ParentScreensClone); }
    static eng::Camera& screensCamera() { return *screens().getComponentInChildren<eng::Camera>(true); }
    static LarkhollowUtils::ParentAreaView& area() {
        return *screens().getComponentInChildren<LarkhollowUtils::ParentAreaView>(true);
    }
    static bool happy(std::string_view pony) {
        return PlayDriver::object(pony).getComponent<eng::Animator>()->currentStateName() == menunames::happy;
    }
    static bool anyPonyHappy() {
        for (const menunames::MenuPony& p : menunames::kMenuPonies)
            if (happy(p.pony))
                return true;
        return false;
    }
    // Turns the camera so the pony's touch area is in the middle of the screen.
    static void look(std::string_view collider) {
        const float x = PlayDriver::object(collider).getComponent<eng::Collider>()->bounds().center.x;
        cam().setPosition({x, 0, cam().position().z});
    }
    // The name of what the menu's own camera would hit at a screen point.
    static std::string menuHitAt(eng::Vec2 p) {
        eng::RaycastHit hit;
        if (!eng::Physics::raycast(eng::Camera::main()->screenPointToRay({p.x, p.y, 0}), hit) || !hit.object())
            return {};
        return hit.object()->name();
    }
    static eng::Vec2 screenPointOf(eng::Object& target, eng::Camera& through) {
        const eng::Vec3 p = through.worldToScreenPoint(target.getComponent<eng::Collider>()->bounds().center);
        return {p.x, p.y};
    }
    void tapThrough(eng::Object& target, eng::Camera& through) { d.tap(screenPointOf(target, through)); }
    // The gate screen the promo buttons open, when one is open.
    static eng::Object* gateScreen() { return eng::Object::find(parent_names::GateCanvasClone); }
    void answerGateScreen(bool right) {
        eng::Object* gate = gateScreen();
        ASSERT_NE(gate, nullptr);
        const std::string answer = gate->getComponent<LarkhollowUtils::LHGate>()->correctResult;
        const std::string key = right ? answer : (answer == "1" ? "2" : "1");
        tapThrough(*gate->findDeep("Key_" + key), *gate->getComponentInChildren<eng::Camera>());
        d.seconds(0.7f); // the answer is checked half a second later
    }
    static int counters() {
        int n = 0;
        eng::World::current().forEachObject([&n](eng::Object& o) {
            if (!o.isDestroyed())
                n += static_cast<int>(o.getComponents<AppBgCount>().size());
        });
        return n;
    }
    static eng::Object* prompt() {
        auto* r = cam().getComponentInChildren<J_MENU_Rating>();
        return r ? &r->object() : nullptr;
    }

    eng::LogCapture log;
    std::vector<std::filesystem::path> rootsBefore;
    std::vector<std::string> opened;
    eng::World world;
    PlayDriver d{world};
};

} // namespace

TEST_F(MenuParentServices, TapsOnABannerAndItsGateNeverReachTheMenuBeneath) {
    eng::Settings::setString(LarkhollowUtils::BannerModel::KEY,
                             R"({"bannerAt":0,"homeScreenVisits":4,"showBanner":false,"bannerIndex":0})");
    d.open("Menu");
    d.seconds(2.0f); // the fifth start: the first banner slides in
    auto& banners = *screens().getComponentInChildren<LarkhollowUtils::BannerView>();
    eng::Object& banner = banners.banner[0]->object();
    ASSERT_TRUE(banner.activeSelf());

    // The banner's button asks the gate panel; the menu does not even see the press.
    const eng::Vec3 untouched{-1, -1, -1};
    menu().m_posLastTouch = untouched;
    tapThrough(*banner.findDeep("ActionButton"), screensCamera());
    EXPECT_EQ(menu().m_posLastTouch, untouched);
    auto& gate = *screens().getComponentInChildren<LarkhollowUtils::LHGateView>();
    ASSERT_TRUE(gate.container->activeSelf());

    // A key of the gate over a pony answers the gate and leaves the pony alone.
    look("goHAFLINGER");
    d.frames(1);
    eng::Object& key = *gate.container->findDeep("Key_3");
    ASSERT_EQ(menuHitAt(screenPointOf(key, screensCamera())), "goHAFLINGER") << "the pony lies under the key";
    tapThrough(key, screensCamera());
    EXPECT_EQ(menu().m_posLastTouch, untouched);
    d.seconds(3.0f);
    EXPECT_FALSE(happy("HAFLINGER"));
    EXPECT_EQ(scene(), "Menu");
    EXPECT_FALSE(gate.container->activeSelf()) << "the gate has its answer";
    EXPECT_FALSE(banner.activeSelf()) << "and the banner closed after it";

    // Off the parent screens, the menu has its taps back.
    d.tap("goHAFLINGER");
    EXPECT_TRUE(happy("HAFLINGER"));
}

TEST_F(MenuParentServices, WhileTheParentAreaShowsTheMenuTakesNoTapsAndTheQuitKeyClosesTheArea) {
    d.open("Menu");
    d.seconds(1.6f);
    tapThrough(*screens().findDeep("ParentAreaButton"), screensCamera());
    EXPECT_TRUE(area().isVisible);
    EXPECT_FALSE(menu().enableInput);
    d.seconds(1.0f);

    look("goSPORTY");
    d.frames(1);
    d.tap("goSPORTY");
    EXPECT_FALSE(happy("SPORTY")) << "the area's backdrop lies over the pony";
    // A swipe on the area leaves the panorama where it is.
    const float before = cam().position().x;
    d.press(PlayDriver::screenOf("goSPORTY"));
    d.dragBy({-200, 0}, 5);
    d.release(d.pointer());
    d.seconds(0.6f);
    EXPECT_FLOAT_EQ(cam().position().x, before);

    d.backKey();
    EXPECT_FALSE(eng::Platform::quitRequested());
    EXPECT_TRUE(area().isVisible) << "it is still sliding out";
    d.seconds(1.0f);
    EXPECT_FALSE(area().isVisible);
    EXPECT_TRUE(menu().enableInput);
    EXPECT_TRUE(cam().getComponent<MoveCamera>()->enabled()) << "the panorama scrolls again";
    d.backKey();
    EXPECT_TRUE(eng::Platform::quitRequested()) << "with the area gone the key quits again";
}

TEST_F(MenuParentServices, TheMoreAppsButtonOpensTheStoreOnlyBehindTheSumUnlessTheGateIsOff) {
    struct Case {
        const char* name;
        bool gated;
        bool rightAnswer;
        bool opens;
    };
    const Case cases[] = {
        {"gated, right answer", true, true, true},
        {"gated, wrong answer", true, false, false},
        {"without the gate", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        opened.clear();
        d.open("Menu");
        ASSERT_TRUE(PlayDriver::object(menunames::goMoreApp).activeSelf()) << "the button shows";
        menu().promo->forceShowingGate = c.gated;
        d.seconds(1.6f);
        d.tap(menunames::goMoreApp);
        d.frames(2);
        if (c.gated) {
            EXPECT_TRUE(opened.empty()) << "nothing opens before the sum";
            EXPECT_NE(gateScreen(), nullptr);
            EXPECT_FLOAT_EQ(eng::AudioListener::volume(), 0.0f);
            EXPECT_NE(eng::Object::find(menunames::LoadingColliderClone), nullptr);
            EXPECT_FALSE(PlayDriver::object("GIRLY").getComponent<eng::AudioSource>()->enabled());
            // The gate has the pointer: the menu under it does not even see the parent's press.
            const eng::Vec3 untouched{-1, -1, -1};
            menu().m_posLastTouch = untouched;
            answerGateScreen(c.rightAnswer);
            EXPECT_EQ(menu().m_posLastTouch, untouched);
        }
        ASSERT_EQ(opened.size(), c.opens ? 1u : 0u);
        if (c.opens) {
            EXPECT_NE(opened[0].find("store_apps"), std::string::npos) << opened[0];
        }
        // Either way the visit ends: sound, voices and taps come back.
        EXPECT_EQ(gateScreen(), nullptr);
        EXPECT_EQ(eng::Object::find(menunames::LoadingColliderClone), nullptr);
        EXPECT_FLOAT_EQ(eng::AudioListener::volume(), 1.0f);
        EXPECT_TRUE(PlayDriver::object("GIRLY").getComponent<eng::AudioSource>()->enabled());
        look("goKID");
        d.frames(1);
        d.tap("goKID");
        EXPECT_TRUE(happy("KID"));
    }
}

TEST_F(MenuParentServices, TheRatingPromptComesOnTheThirdLaunchCentredAndOverTheMenusButtons) {
    J_Menu_LoadRatingOBJ::shouldShowRating = true;
    for (int launch = 1; launch <= 4; ++launch) {
        SCOPED_TRACE(launch);
        J_Menu_LoadRatingOBJ::openAppKey = true; // a new run of the app
        d.open("Menu");
        d.frames(2);
        ASSERT_EQ(prompt() != nullptr, launch == 3);
        EXPECT_EQ(eng::Settings::getInt(rating::OpenTimesKey), launch);
        if (!prompt())
            continue;
        // The card sits in the middle of the turned menu camera's view.
        eng::Object& card = *prompt()->findChild("Rating_Panel");
        const eng::Vec2 at = screenPointOf(card, *eng::Camera::main());
        EXPECT_NEAR(at.x, 640.0f, 2.0f);
        EXPECT_NEAR(at.y, 360.0f, 12.0f);
        // The menu's buttons lie under the prompt's backdrop, and the parent screens step back: not drawn
        // over the card, and a tap on the grown-ups button only closes the prompt.
        EXPECT_EQ(menuHitAt(PlayDriver::screenOf(menunames::goGallery)), rating::Backdrop);
        eng::Object& parentCamera = screensCamera().object();
        EXPECT_FALSE(parentCamera.activeSelf());
        eng::Handle<eng::Object> kept = prompt();
        tapThrough(*screens().findDeep("ParentAreaButton"), screensCamera());
        d.seconds(2.0f);
        EXPECT_EQ(kept.get(), nullptr);
        EXPECT_FALSE(area().isVisible);
        EXPECT_TRUE(parentCamera.activeSelf());
        EXPECT_EQ(scene(), "Menu");
    }
}

TEST_F(MenuParentServices, TheRunsOneCounterCountsTripsToTheBackgroundAndAReturnToTheMenuAsksForTheRating) {
    J_Menu_LoadRatingOBJ::shouldShowRating = true;
    d.open("Menu");
    EXPECT_EQ(counters(), 1);
    EXPECT_EQ(eng::Settings::getInt(rating::OpenTimesKey), 1);
    look("goSPORTY");
    d.tap("goSPORTY");
    d.seconds(3.0f);
    ASSERT_EQ(scene(), "s_sporty");
    EXPECT_EQ(counters(), 1) << "the counter outlives the menu";

    // Two trips from the play scene: "openTimes" + "BGCount" + 1 each time, and the schedule moves to 2.
    struct Trip {
        int bgCount;
        int openTimes;
    };
    for (const Trip t : {Trip{2, 1}, Trip{4, 2}}) {
        eng::AppLifecycle::enterBackground();
        eng::AppLifecycle::enterBackground(); // one trip, however many events
        eng::AppLifecycle::enterForeground();
        EXPECT_EQ(eng::Settings::getInt(rating::BGCountKey), t.bgCount);
        EXPECT_EQ(eng::Settings::getInt(rating::OpenTimesKey), t.openTimes);
    }

    d.open("Menu");
    d.frames(2);
    EXPECT_EQ(counters(), 1) << "a later menu adds none";
    EXPECT_EQ(prompt(), nullptr) << "this run's prompt check was made";
    eng::AppLifecycle::enterBackground();
    eng::AppLifecycle::enterForeground();
    d.frames(2);
    EXPECT_EQ(eng::Settings::getInt(rating::BGCountKey), 4) << "in the menu the last count is kept";
    EXPECT_NE(prompt(), nullptr) << "the return to the menu shows the prompt";
    EXPECT_EQ(eng::Settings::getInt(rating::OpenTimesKey), 3);
}

TEST_F(MenuParentServices, TheNativeLayersStoreSheetAnswerReachesTheRatingPrompt) {
    struct Case {
        const char* answer;
        bool rated;
        bool buttonsBack;
    };
    for (const Case c : {Case{"pass", true, false}, Case{"not", false, true}, Case{"later", false, false}}) {
        SCOPED_TRACE(c.answer);
        opened.clear();
        eng::Settings::deleteAll();
        eng::Settings::setInt(rating::OpenTimesKey, rating::FirstShow);
        J_Menu_LoadRatingOBJ::shouldShowRating = true;
        J_Menu_LoadRatingOBJ::openAppKey = true;
        d.open("Menu");
        d.frames(2);
        ASSERT_NE(prompt(), nullptr);
        auto& rating = *prompt()->getComponent<J_MENU_Rating>();
        rating.buttonEnable = false; // as while its gate is open
        eng::Handle<eng::Object> kept = prompt();
        PlayDriver::object("MenuControl").sendMessage(msg::CloseBuyOnLineBGCollider, std::string(c.answer));
        EXPECT_FLOAT_EQ(eng::AudioListener::volume(), 0.0f) << "the sheet silences the game";
        EXPECT_EQ(eng::Settings::getInt(rating::HaveRatedKey), c.rated ? 1 : 0);
        EXPECT_EQ(opened.size(), c.rated ? 1u : 0u) << "the store page of this app";
        d.seconds(1.0f);
        EXPECT_EQ(kept.get() == nullptr, c.rated);
        if (!c.rated) {
            EXPECT_EQ(rating.buttonEnable, c.buttonsBack);
        }
        eng::AudioListener::setVolume(1.0f);
    }
}

TEST_F(MenuParentServices, TheFirstMenuOpensWithTheGrownUpsButtonLabelledAndNoTextMissing) {
    const std::pair<const char*, const char*> cases[] = {
        {"English", "Grown-ups"}, {"German", "Eltern"}, {"Japanese", "保護者"}};
    for (const auto& [locale, label] : cases) {
        SCOPED_TRACE(locale);
        Language::Reset(); // a fresh start: no texts loaded yet
        eng::Platform::setLanguageOverride(locale);
        log.clear();
        d.open("Menu");
        d.seconds(0.5f);
        EXPECT_FALSE(log.contains("Key not Found"));
        eng::Object* button = screens().findDeep("ParentAreaButton");
        ASSERT_NE(button, nullptr);
        const eng::Text* text = button->getComponentInChildren<eng::Text>();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), label);
    }
    eng::Platform::setLanguageOverride("");
    Language::Reset();
}
