// The pony menu as a child meets it: taps and drags, the chosen pony's joy and scene, the hint arrow
// and the one automatic pan of a run, and the input blocker while a scene loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "content/SoundAssets.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/backends/vorbis/VorbisDecoder.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "game/core/SceneNames.h"
#include "game/flow/ExitNames.h"
#include "game/flow/MenuNames.h"
#include "game/flow/MenuPlay.h"
#include "game/flow/StartupNames.h"
#include "game/gallery/MoveCamera.h"
#include "support/PlayScenes.h"

namespace {

using ms::test::PlayDriver;

// Plays the menu scene through simulated pointer input and stepped time, then judges the outcome
// by the active scene's name, a pony's animator state and the camera's position. SetUp opens a
// fresh Menu for each test, and several tests open it again for a further case. The static flag
// s_bTouched outlives scene loads and decides whether the hint arrow and the automatic pan still
// run, so it goes back to false around each test. Many waits stop shortly before or after the
// moment a change is due, so they depend on the menu's own delays.
class MenuScene : public ::testing::Test {
  protected:
    void SetUp() override {
        ms::test::resetSession();
        MenuPlay::s_bTouched = false;
        // A fresh settings file each time: a banner that came up on some fifth start would lie over
        // the menu and take the taps meant for it.
        eng::Files::setDataFolder(std::filesystem::path(MS_BINARY_DIR) / "test-output" / "menu_scene" /
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The data folder has to be set before these two calls, so that they act on this test's
        // own settings, and the menu opens only once the settings are empty.
        eng::Settings::reload();
        eng::Settings::deleteAll();
        ms::test::registerPlayScenes(world);
        ms::content::registerSoundClips(MS_ASSETS_DIR "/sounds/manifest.json");
        eng::registerVorbisDecoder();
        d.open("Menu");
    }
    void TearDown() override {
        MenuPlay::s_bTouched = false;
        // The quit request is global, so the one that the back key test raises would still stand
        // in the next test.
        eng::Platform::clearQuitRequest();
        eng::Settings::reload();
        eng::Files::setDataFolder({});
        ms::test::resetSession();
    }

    std::string scene() { return world.activeScene().name(); }
    static eng::Object& cam() { return PlayDriver::object(names::MainCamera); }
    static MenuPlay& menu() { return *PlayDriver::object("MenuControl").getComponent<MenuPlay>(); }
    static std::string stateOf(std::string_view pony) {
        return PlayDriver::object(pony).getComponent<eng::Animator>()->currentStateName();
    }
    // Turns the camera so the pony's touch area is in the middle of the screen.
    static void look(std::string_view collider) {
        // Aims at the middle of the collider's bounds, which need not be where the pony object
        // itself stands. The camera's height goes to 0 and its depth stays.
        const float x = PlayDriver::object(collider).getComponent<eng::Collider>()->bounds().center.x;
        cam().setPosition({x, 0, cam().position().z});
    }
    static float arrowAlpha() {
        return PlayDriver::object(menunames::More_Arrow).getComponent<eng::Renderer>()->tint().a;
    }

    eng::LogCapture log;
    eng::World world;
    // The driver is built from the world, so it must be declared after it.
    PlayDriver d{world};
};

} // namespace

TEST_F(MenuScene, ATapOnAPonyMakesItHappyAndOpensItsScene) {
    for (const menunames::MenuPony& p : menunames::kMenuPonies) {
        SCOPED_TRACE(p.pony);
        // The previous round ended in a pony's own scene, so the menu has to be opened again.
        d.open("Menu");
        look(p.collider);
        d.tap(p.collider);
        EXPECT_EQ(stateOf(p.pony), menunames::happy);
        d.frames(2);
        auto* voice = PlayDriver::object(p.pony).getComponent<eng::AudioSource>();
        EXPECT_TRUE(voice->enabled());
        EXPECT_NE(voice->clip(), nullptr) << "the happy voice";
        for (const menunames::MenuPony& other : menunames::kMenuPonies) {
            if (other.pony != p.pony) {
                EXPECT_FALSE(PlayDriver::object(other.pony).getComponent<eng::AudioSource>()->enabled());
            }
        }
        // One second of play and 1.7 s of fade make 2.7 s. After 2.6 s the menu must still be
        // there, and 0.2 s later, at 2.8 s, the pony's scene must be active.
        d.seconds(2.6f);
        EXPECT_EQ(scene(), "Menu") << "the pony plays for a second, then the screen fades for 1.7 s";
        d.seconds(0.2f);
        EXPECT_EQ(scene(), p.scene);
    }
}

TEST_F(MenuScene, AReleaseMoreThanTwentyPixelsFromItsPressIsADragThatOpensNothing) {
    struct Case {
        float pixels;
        bool opens;
    };
    // The limit itself still counts as a tap: 20.0 pixels opens the scene, while 20.5 is already a
    // drag.
    for (const Case c : {Case{20.0f, true}, Case{20.5f, false}, Case{60.0f, false}}) {
        SCOPED_TRACE(c.pixels);
        // The round before left the flag true, and the check right after the release needs to see
        // who sets it.
        MenuPlay::s_bTouched = false;
        d.open("Menu");
        look("goSPORTY");
        // Taken after look(), because turning the camera moves the pony's place on the screen.
        const eng::Vec2 at = d.screenOf("goSPORTY");
        d.press(at);
        d.moveTo(at + eng::Vec2{c.pixels, 0});
        d.release(at + eng::Vec2{c.pixels, 0});
        EXPECT_FLOAT_EQ(menu().m_spdDrag, c.pixels);
        EXPECT_EQ(stateOf("SPORTY") == menunames::happy, c.opens);
        EXPECT_EQ(MenuPlay::s_bTouched, !c.opens) << "a drag ends the hint at once";
        // A tap sets the flag only when its load starts, about a second after the release, so 1.1
        // s is just past that point.
        d.seconds(1.1f);
        EXPECT_TRUE(MenuPlay::s_bTouched) << "and so does the load a tap starts";
        // 1.1 s and 1.9 s make 3.0 s, beyond the 2.7 s a tapped pony needs, so a drag that still
        // shows the menu has opened nothing.
        d.seconds(1.9f);
        EXPECT_EQ(scene(), c.opens ? "s_sporty" : "Menu");
    }
}

TEST_F(MenuScene, TheFirstVisitPansOnceByItselfAfterThreeSeconds) {
    MoveCamera& mover = *cam().getComponent<MoveCamera>();
    const float start = cam().position().x;
    // World x falls toward the right end of the menu, so at the start the left limit lies
    // kStartInset further right than its border. The pan removes this inset, as the check after
    // the loop shows.
    EXPECT_NEAR(mover.m_xCameraLeft, mover.cameraBorderPosB->position().x - MoveCamera::kStartInset, 1e-3f);
    d.seconds(2.9f);
    EXPECT_FLOAT_EQ(cam().position().x, start);
    EXPECT_FLOAT_EQ(arrowAlpha(), 1.0f);
    EXPECT_FALSE(MenuPlay::s_bTouched);
    // Brings the time from 2.9 s to 3.1 s, across the three-second mark at which the pan begins.
    d.seconds(0.2f);
    EXPECT_TRUE(MenuPlay::s_bTouched);
    // About 30 units each way at 5 units per second: first the right edge to the right end, then back.
    float rightmost = mover.m_xCameraRight;
    // Both ways together are about 60 units, or 12 s at 5 units per second, and the loop has to
    // outlast that.
    for (int i = 0; i < 700; ++i) {
        d.frames(1);
        // The camera comes back before the loop ends, so its final place no longer tells how far
        // it went. The smallest x is kept as the furthest point reached.
        rightmost = std::min(rightmost, mover.m_xCameraRight);
    }
    EXPECT_NEAR(rightmost, mover.cameraBorderPosC->position().x, 0.01f);
    EXPECT_NEAR(mover.m_xCameraLeft, mover.cameraBorderPosB->position().x, 0.01f);
    EXPECT_FLOAT_EQ(arrowAlpha(), 0.0f);

    // Coming back later in the run: no arrow and no pan.
    d.open("Menu");
    // The mover reference belongs to the scene that was just left, so the camera is looked up
    // anew.
    const float again = cam().position().x;
    EXPECT_FALSE(PlayDriver::object(menunames::More_Arrow).activeInHierarchy());
    d.seconds(4.0f);
    EXPECT_FLOAT_EQ(cam().position().x, again);
}

TEST_F(MenuScene, ADragBeforeThePanEndsTheHintAndThePan) {
    d.press(d.screenOf(eng::Vec3{cam().position().x, 5, 0}));
    d.dragBy({-90, 0}, 5);
    d.release(d.pointer());
    EXPECT_TRUE(MenuPlay::s_bTouched);
    // Lets the scroll come to rest and the arrow fade out before the resting place is read. With
    // the next 3 s the wait is 4.5 s, well past the time of the automatic pan.
    d.seconds(1.5f);
    const float settled = cam().position().x;
    EXPECT_FLOAT_EQ(arrowAlpha(), 0.0f);
    d.seconds(3.0f);
    EXPECT_FLOAT_EQ(cam().position().x, settled) << "no automatic pan";
}

TEST_F(MenuScene, WhileAPonySceneLoadsFurtherTapsAreTakenByTheBlocker) {
    look("goSPORTY");
    d.tap("goSPORTY");
    d.frames(2);
    EXPECT_NE(eng::Object::find(menunames::LoadingColliderClone), nullptr);
    std::string indicator(startup::LoadingIndicator);
    indicator += "(Clone)";
    EXPECT_NE(eng::Object::find(indicator), nullptr) << "the loading indicator";
    d.tap("goHAFLINGER");
    d.tap("goGallery");
    EXPECT_NE(stateOf("HAFLINGER"), menunames::happy);
    // Also shows that neither of the two later taps replaced the load that was already running.
    d.seconds(3.0f);
    EXPECT_EQ(scene(), "s_sporty");
}

TEST_F(MenuScene, TheGalleryAndCreditsButtonsLeadOnAndComeBack) {
    struct Case {
        const char* button;
        const char* scene;
        std::string back; // the way home from there
    };
    const Case cases[] = {{"goGallery", "Gallery", "HomeButton"},
                          {"goCredits", "Credits", std::string(creditsnames::BackButton)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        d.open("Menu");
        d.tap(c.button);
        // No pony plays first here, so the wait is shorter than the one after a tap on a pony.
        d.seconds(1.8f);
        EXPECT_EQ(scene(), c.scene);
        d.seconds(1.6f); // the scene fades in
        d.tap(c.back);
        d.seconds(1.8f);
        EXPECT_EQ(scene(), "Menu");
    }
}

TEST_F(MenuScene, TheScenesBehindTheMenuButtonsFadeInWithoutAnErrorLine) {
    // The scenes must answer the end of their fade-in, which the fade requires, and find their sounds.
    for (const char* target : {"Gallery", "Credits"}) {
        SCOPED_TRACE(target);
        // Drops what the menu or the previous target logged, so the error count belongs to this
        // scene alone.
        log.clear();
        d.open(target);
        d.seconds(2.0f);
        EXPECT_EQ(scene(), target);
        EXPECT_EQ(log.count(eng::LogLevel::Error), 0) << (log.entries().empty() ? "" : log.entries().front().text);
    }
}

TEST_F(MenuScene, TheBackKeyQuits) {
    d.backKey();
    EXPECT_TRUE(eng::Platform::quitRequested());
}

TEST_F(MenuScene, ADragMayStartOnAPonyOrTheArrowButNotOnAButton) {
    struct Case {
        const char* start;
        bool scrolls;
    };
    for (const Case c : {Case{"goGIRLY", true}, Case{"goArrow", true}, Case{"goGallery", false}}) {
        SCOPED_TRACE(c.start);
        d.open("Menu");
        const float before = cam().position().x;
        d.press(d.screenOf(c.start));
        d.dragBy({-90, 0}, 5);
        d.release(d.pointer());
        EXPECT_EQ(cam().position().x != before, c.scrolls);
        // Longer than the 1.8 s in which a tapped button changes the scene, so a press on
        // goGallery that had counted as a tap would show.
        d.seconds(2.0f);
        EXPECT_EQ(scene(), "Menu") << "a drag opens nothing";
    }
}
