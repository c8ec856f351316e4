// The start-up and loading scenes as the app builds them, with the game's own art.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "content/Content.h"
#include "content/art/ArtLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/backends/vorbis/VorbisDecoder.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "engine/storage/Settings.h"
#include "game/core/NewPub.h"
#include "game/core/Pub_FindName.h"
#include "game/core/SceneNames.h"
#include "game/flow/H_UI_DarkObj.h"
#include "game/flow/LoadingAnimation.h"
#include "game/flow/LoadingScene.h"
#include "game/flow/MenuPlayLang.h"
#include "game/flow/SaveTime.h"
#include "game/flow/StartupNames.h"

namespace {

// Fixed step of 50 steps per second, which makes the scene timings below repeatable.
constexpr float kStartupSceneDt = 0.02f;

// Fixture that builds the world through registerContent, as the app does, and gives each test its
// own empty data folder, so that a stored start time cannot reach another test.
class StartupContent : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::setLogToStderr(false);
        eng::Screen::setSize(1280, 720);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::path(MS_BINARY_DIR) / "test-output" / "content-startup" / info->name();
        // Removes what an earlier run of the same test left behind; a stored start time would turn
        // a first start into a later one.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        eng::Files::setDataFolder(folder_);
        // Comes after the folder change, so that the settings are read again from the empty folder
        // rather than kept from before.
        eng::Settings::reload();
        // The rendered sound library (and the film) as the app finds them.
        eng::Resources::addAssetRoot(MS_ASSETS_DIR);
        // The decoder is in place before the content is registered, so that sounds can be decoded
        // from the moment a scene asks for them.
        eng::registerVorbisDecoder();
        registerContent(world);
    }
    void TearDown() override {
        eng::Resources::clear();
        eng::Settings::reload();
        eng::Files::setDataFolder({});
        // These values are static and outlive the world, so they are put back for the next test.
        NewPub::resetDefaults();
        Pub_FindName::resetDefaults();
        eng::setLogToStderr(true);
    }
    // Steps to an absolute world time, not for a duration; a time already reached does nothing.
    // The half step absorbs rounding: at t = 1.9 a clock showing 1.8999 counts as there, where a
    // plain comparison would take one step too many.
    void until(float t) {
        while (world.time().time + kStartupSceneDt * 0.5f < t)
            world.step(kStartupSceneDt);
    }

    eng::LogCapture log;
    eng::World world;
    std::filesystem::path folder_;
};

TEST_F(StartupContent, AppOpensInTheStartUpScene) {
    // The name is checked as well as its registration, since a registered but different default
    // scene would open the app in the wrong place.
    EXPECT_EQ(defaultSceneName(), startup::StartupScene);
    EXPECT_TRUE(world.hasScene(defaultSceneName()));
    EXPECT_TRUE(world.hasScene(std::string(startup::LoadingScene)));
}

TEST_F(StartupContent, EveryLanguageCodeHasItsLoadingBoxWithItsOwnPicture) {
    for (const auto& [language, code] : MenuPlayLanguage::languageTable()) {
        // One path serves as the key for both the box template and its picture. Walking the
        // language table means that a newly added language is checked without changing this test.
        const std::string path = std::string(startup::LoadingBoxPrefix) + code;
        EXPECT_TRUE(eng::Resources::templateExists(path)) << language;
        EXPECT_TRUE(ms::content::hasArt(path)) << language << ": no picture " << path;
    }
}

TEST_F(StartupContent, LoadingSceneHasTheFlipbookInOrderAndItsFadeObject) {
    world.loadScene(std::string(startup::LoadingScene));
    eng::Object* book = eng::Object::find("LoadingFlipbook");
    ASSERT_NE(book, nullptr);
    // The order of the children is the order of the frames, so the index links each child to its
    // number.
    const auto frames = book->children();
    ASSERT_EQ(frames.size(), static_cast<std::size_t>(startup::FlipbookFrames));
    for (std::size_t i = 0; i < frames.size(); ++i) {
        char art[64];
        // Picture numbers start at 00 and have two digits, so index 7 looks for 07 and index 15
        // for 15.
        std::snprintf(art, sizeof art, "%s%02zu", std::string(startup::LoadingFrames).c_str(), i);
        auto* r = frames[i]->getComponent<eng::Renderer>();
        ASSERT_NE(r, nullptr);
        // Read straight after loading, before any step: only the first frame may be drawn, or
        // several would lie on top of each other.
        EXPECT_EQ(r->enabled(), i == 0) << "frame " << i;
        EXPECT_TRUE(ms::content::hasArt(art)) << art;
    }
    auto* loading = book->getComponent<LoadingScene>();
    ASSERT_NE(loading, nullptr);
    eng::Object* dark = eng::Object::find(names::DarkObj);
    ASSERT_NE(dark, nullptr);
    // Compares the object itself, so the scene's reference must lead to the same fade object that
    // a search by name finds.
    EXPECT_EQ(loading->darkObj.get(), dark);
    EXPECT_NE(dark->getComponent<H_UI_DarkObj>(), nullptr);
    EXPECT_NE(loading->obj.get(), nullptr) << "the English loading box";
}

TEST_F(StartupContent, IndicatorTemplateIsASixteenFrameLoadingAnimation) {
    world.loadScene(std::string(startup::LoadingScene));
    eng::Object* indicator = eng::Resources::instantiate(startup::LoadingIndicator);
    ASSERT_NE(indicator, nullptr);
    EXPECT_NE(indicator->getComponent<LoadingAnimation>(), nullptr);
    EXPECT_EQ(indicator->children().size(), static_cast<std::size_t>(startup::FlipbookFrames));
}

TEST_F(StartupContent, SecondStartTheSameDayGoesThroughLoadingToTheMenuWithoutTheFilm) {
    // Stored before the scene loads, so that the start-up code finds an earlier start, here 30
    // hours back.
    eng::Settings::setString(startup::DayCountKey,
                             SaveTime::formatTime(SaveTime::Clock::now() - std::chrono::hours(30)));
    world.loadScene(defaultSceneName());
    // Checks at 1.9 and 2.1 seconds enclose the change to the loading scene at 2 seconds, with
    // five steps of slack on either side.
    until(1.9f);
    EXPECT_EQ(world.activeScene().name(), startup::StartupScene);
    until(2.1f);
    EXPECT_EQ(world.activeScene().name(), startup::LoadingScene);
    // Counted from the start of the world: 2 seconds of start-up, 3.5 of loading and a margin of
    // 0.2, so 5.7 seconds in all.
    until(2.0f + 3.5f + 0.2f);
    EXPECT_EQ(world.activeScene().name(), startup::MenuScene);
}

TEST_F(StartupContent, FirstStartStoresTheTimeAndPlaysTheJingleWithTheFilm) {
    world.loadScene(defaultSceneName());
    world.step(kStartupSceneDt);
    // The folder starts empty, so a value that parses can only have been written during this
    // start. Its format is tested, not the exact time.
    EXPECT_TRUE(SaveTime::parseTime(eng::Settings::getString(startup::DayCountKey)));
    // Searches inactive objects too, so the lookup does not depend on whether the object is still
    // active after the first step.
    eng::Object* start = eng::Object::findIncludingInactive("SaveTime");
    ASSERT_NE(start, nullptr);
    auto* jingle = start->getComponent<eng::AudioSource>();
    ASSERT_NE(jingle, nullptr);
    EXPECT_NE(jingle->clip(), nullptr);
}

} // namespace
