// The menu controller's own rules: the screen type, the quit key, input switched off by an overlay,
// one load per visit, and the menu ponies' voices.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/animation_audio/PonyAnimationMessages.h"
#include "game/core/SceneNames.h"
#include "game/flow/MenuGirlyPlay.h"
#include "game/flow/MenuHaflingerPlay.h"
#include "game/flow/MenuKidPlay.h"
#include "game/flow/MenuNerdPlay.h"
#include "game/flow/MenuPlay.h"
#include "game/flow/MenuSportyPlay.h"
#include "game/flow/PreventHomeInput.h"
#include "game/parent_services/ParentAreaView.h"
#include "support/PlayScenes.h"

namespace {

using ms::test::PlayDriver;

TEST(MenuPlayScreenType, NearFourByThreeIsOneNearSixteenByNineIsThreeAnythingElseTwo) {
    struct Case {
        int w, h, type;
    };
    // 960 x 640 is 1.5 and lies between the two shapes. 2960 x 1440 (2.06) and 1600 x 720 (2.22)
    // are wider than 16:9 and still give 2, so type 3 is a band and not "everything wide". A
    // height of 0 must also give 2, without a usable ratio.
    for (const Case c : {Case{1024, 768, 1}, Case{2048, 1536, 1}, Case{1920, 1080, 3}, Case{1280, 720, 3},
                         Case{960, 640, 2}, Case{2960, 1440, 2}, Case{1600, 720, 2}, Case{100, 0, 2}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_EQ(MenuPlay::getScreenType(c.w, c.h), c.type);
    }
}

// Holds a small menu scene: a camera, the credits button with its pressed picture, a parent area,
// an overlay and the menu controller. Tests act through the driver's pointer and keys or call the
// controller directly, then read its flags, the active scene and the quit request.
class MenuPlayRules : public ::testing::Test {
  protected:
    void SetUp() override {
        ms::test::resetSession();
        MenuPlay::s_bTouched = true; // no pan in these scenes
        world.registerScene("menu", [] {
            eng::Object& cam = eng::Object::create(std::string(names::MainCamera));
            cam.setTag(eng::Camera::kMainTag);
            cam.setLocalPosition({0, 0, -10});
            cam.addComponent<eng::Camera>().setOrthographic(true);
            eng::Object& credits = eng::Object::create("goCredits");
            credits.addComponent<eng::BoxCollider>(eng::Vec3{}, eng::Vec3{2, 2, 1});
            eng::Object::create("Credits:Credits_Credits_active");
            // The parent area with a panel to slide, so it stays visible for the slide after Escape.
            eng::Object& area = eng::Object::create("ParentArea");
            eng::Object& panel = eng::Object::create("Panel", &area);
            panel.setActive(false);
            area.addComponent<LarkhollowUtils::ParentAreaView>().content = &panel;
            eng::Object& overlay = eng::Object::create("Overlay");
            eng::Object& menu = eng::Object::create("MenuControl");
            auto& play = menu.addComponent<MenuPlay>();
            play.parentarea = area.getComponent<LarkhollowUtils::ParentAreaView>();
            // The overlay gets its menu before it is switched off, so it has a controller to act
            // on whenever its active state changes.
            overlay.addComponent<PreventHomeInput>().menu = &play;
            overlay.setActive(false);
        });
        // Needs no content, but must be registered for the load to have a target.
        world.registerScene("Credits", [] {});
        d.open("menu");
    }
    void TearDown() override {
        // This flag and the quit request are not part of the world, so they would carry over into
        // the next test.
        MenuPlay::s_bTouched = false;
        eng::Platform::clearQuitRequest();
        ms::test::resetSession();
    }
    static MenuPlay& menu() { return *PlayDriver::object("MenuControl").getComponent<MenuPlay>(); }
    static bool creditsPressed() { return PlayDriver::object("Credits:Credits_Credits_active").activeSelf(); }

    eng::LogCapture log;
    eng::World world;
    // Holds on to the world, so it has to be declared after it.
    PlayDriver d{world};
};

TEST_F(MenuPlayRules, TheBackKeyQuitsUnlessTheParentAreaIsOpen) {
    struct Case {
        bool parentArea;
        bool overlay;
        bool quits;
    };
    // The third case shows that the overlay, which blocks touches, does not block the back key.
    for (const Case c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, true}}) {
        SCOPED_TRACE(testing::Message() << "parent area " << c.parentArea << ", overlay " << c.overlay);
        // A quit request stays until cleared; the first case's would otherwise be read as the
        // second's.
        eng::Platform::clearQuitRequest();
        // Written for each case, because an area closed by the back key stays visible while it
        // slides and would keep the third case from quitting.
        PlayDriver::object("ParentArea").getComponent<LarkhollowUtils::ParentAreaView>()->isVisible = c.parentArea;
        PlayDriver::object("Overlay").setActive(c.overlay);
        d.backKey();
        EXPECT_EQ(eng::Platform::quitRequested(), c.quits);
    }
}

TEST_F(MenuPlayRules, WhileTheOverlayIsShownTheMenuTakesNoTouches) {
    PlayDriver::object("Overlay").setActive(true);
    EXPECT_FALSE(menu().enableInput);
    d.press(d.screenOf("goCredits"));
    EXPECT_FALSE(creditsPressed());
    d.release(d.screenOf("goCredits"));
    // Loading starts on release, so this is checked after the full press and release, not after
    // the press alone.
    EXPECT_FALSE(MenuPlay::s_bLoading);

    PlayDriver::object("Overlay").setActive(false);
    EXPECT_TRUE(menu().enableInput);
    d.press(d.screenOf("goCredits"));
    EXPECT_TRUE(creditsPressed()) << "the pressed picture shows while the finger is down";
    d.release(d.screenOf("goCredits"));
    EXPECT_FALSE(creditsPressed());
    EXPECT_TRUE(MenuPlay::s_bLoading);
}

TEST_F(MenuPlayRules, AVisitStartsOneLoadAndAFadeWithoutALoadReleasesNothing) {
    menu().FinishFadeToDark(); // nothing pending: nothing happens
    d.frames(2);
    EXPECT_EQ(world.activeScene().name(), "menu");

    // Sets the target by hand, so loadNext can be tried without a button press.
    menu().m_nameNextLevel = "Credits";
    menu().loadNext();
    // asyn is a weak pointer. Holding the request here keeps it alive, so the comparison below
    // cannot be fooled by a new request at a reused address.
    auto first = MenuPlay::asyn.lock();
    ASSERT_NE(first, nullptr);
    menu().loadNext();
    EXPECT_EQ(MenuPlay::asyn.lock(), first) << "a second load is not started";
    // Gives an unheld load time to switch scenes, which makes the next check meaningful.
    d.frames(2);
    EXPECT_EQ(world.activeScene().name(), "menu") << "held until the fade is black";
    EXPECT_TRUE(log.contains("DarkObj")) << "one line says the fade object is missing";
    // With no fade object in the scene nothing reports that the screen is black, so the test makes
    // that call itself.
    menu().FinishFadeToDark();
    d.frames(2);
    EXPECT_EQ(world.activeScene().name(), "Credits");
}

// The body below is compiled once per pony class; a class added to the list needs m_acIdle and
// m_acHappy.
template <class T> class MenuPonyVoice : public ::testing::Test {};
using MenuPonies = ::testing::Types<MenuGirlyPlay, MenuSportyPlay, MenuHaflingerPlay, MenuNerdPlay, MenuKidPlay>;
TYPED_TEST_SUITE(MenuPonyVoice, MenuPonies);

TYPED_TEST(MenuPonyVoice, IdleAndHappyPlayTheirVoicesAndAnyOtherNameNothing) {
    eng::World world;
    eng::Object& pony = eng::Object::create("PONY");
    auto& source = pony.addComponent<eng::AudioSource>();
    auto& voice = pony.addComponent<TypeParam>();
    // 800 samples at 8000 a second last 0.1 s. The world is never stepped here, so the clip cannot
    // run out before isPlaying is read.
    voice.m_acIdle = eng::AudioClip::create("idle", std::vector<float>(800, 0.1f), 1, 8000);
    voice.m_acHappy = eng::AudioClip::create("happy", std::vector<float>(800, 0.1f), 1, 8000);
    struct Case {
        const char* name;
        // Points at the component's own reference; null means that no clip is expected.
        const eng::Ref<eng::AudioClip>* clip;
    };
    for (const Case c : {Case{"idle", &voice.m_acIdle}, Case{"happy", &voice.m_acHappy}, Case{"walk", nullptr}}) {
        SCOPED_TRACE(c.name);
        // Silences the previous case, so isPlaying speaks for this message alone.
        source.stop();
        pony.sendMessage(msg::animBegin, std::string(c.name));
        if (c.clip) {
            EXPECT_EQ(source.clip(), *c.clip);
            EXPECT_TRUE(source.isPlaying());
        } else {
            // "walk" runs last, after "happy" has set a clip, so that clip must be gone by now.
            EXPECT_EQ(source.clip(), nullptr) << "silent";
        }
    }
}

} // namespace
