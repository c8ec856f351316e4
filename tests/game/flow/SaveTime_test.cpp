/*
 * Checks when the logo film is due and how the start-up reaches the loading scene with or without
 * it. The decision tests pass stored text and a fixed present time straight to filmIsDue. The
 * scene tests run the component with a replaced clock, an empty data folder and a video player
 * that opens a fake film, then step time and watch the scene, the player and the stored text.
 * Clock, folder and settings are global, so they are set before the scene loads and put back
 * afterwards.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/media/VideoDecoder.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "engine/video/VideoPlayer.h"
#include "game/flow/SaveTime.h"
#include "game/flow/StartupNames.h"

namespace {

using StartupTimePoint = SaveTime::Clock::time_point;
constexpr std::chrono::hours kStartupHour{1};
constexpr std::chrono::hours kStartupDay{24};
constexpr std::chrono::seconds startupSeconds(int n) { return std::chrono::seconds(n); }

constexpr float kStartupDt = 0.02f;
constexpr int kStartupFilmPictures = 30; // 3 s at 10 pictures a second

// A fixed moment, so results do not depend on the day of the run. The parse result is dereferenced
// unchecked, so the text must stay in the readable form.
StartupTimePoint startupNow() { return *SaveTime::parseTime("2026-06-15 12:00:00"); }

// A film of plain pictures, standing in for the decoded logo film.
class StartupFilmDecoder : public eng::VideoDecoder {
  public:
    int width() const override { return 16; }
    int height() const override { return 9; }
    double frameRate() const override { return 10.0; }
    double duration() const override { return kStartupFilmPictures / 10.0; }
    std::optional<eng::VideoFrame> nextFrame() override {
        // The pictures carry times 0.0 to 2.9; after the thirtieth, an empty result ends the film.
        if (next_ >= kStartupFilmPictures)
            return std::nullopt;
        return eng::VideoFrame{eng::Image::filled(16, 9, 3, 90), 0.1 * next_++};
    }
    // Tells the end of the film apart from a decoding error.
    bool failed() const override { return false; }

  private:
    int next_ = 0;
};

TEST(SaveTimeDecision, FilmIsDueAfterMoreThanAWeekEitherWay) {
    struct Case {
        const char* what;
        std::optional<std::chrono::seconds> ago; // nullopt: nothing stored
        bool film;
    };
    // The gap counts in whole days and is due above seven: 8 days exactly is due, one second less
    // is 7 whole days and is not. A negative value puts the stored time in the future, where the
    // size of the gap decides in the same way.
    const Case cases[] = {
        {"first start", std::nullopt, true},
        {"just now", startupSeconds(0), false},
        {"8 days and 1 hour ago", 8 * kStartupDay + kStartupHour, true},
        {"7 days and 23 hours ago", 7 * kStartupDay + 23 * kStartupHour, false},
        {"exactly 8 days ago", 8 * kStartupDay, true},
        {"8 days less a second ago", 8 * kStartupDay - startupSeconds(1), false},
        {"8 days and 1 hour ahead", -(8 * kStartupDay + kStartupHour), true},
        {"7 days and 23 hours ahead", -(7 * kStartupDay + 23 * kStartupHour), false},
    };
    for (const Case& c : cases) {
        // Stays empty for a first start, which is a different input from stored text that does not
        // read.
        std::optional<std::string> stored;
        if (c.ago)
            stored = SaveTime::formatTime(startupNow() - *c.ago);
        EXPECT_EQ(SaveTime::filmIsDue(stored, startupNow()), c.film) << c.what;
    }
}

TEST(SaveTimeDecision, TextThatDoesNotReadCountsAsLongAgo) {
    // Covers other date orders, a missing time, a day and an hour that do not exist, and trailing
    // text. A damaged value leads to showing the film, so it cannot suppress it for good.
    for (const char* text : {"", "15.06.2026 11:00:00", "6/15/2026 11:00:00 AM", "2026-06-15", "2026-02-30 10:00:00",
                             "2026-06-15 25:00:00", "2026-06-15 11:00:00 extra", "yesterday"})
        EXPECT_TRUE(SaveTime::filmIsDue(std::string(text), startupNow())) << text;
}

TEST(SaveTimeDecision, StoredFormReadsBackToTheSameSecond) {
    // Noon less 5 hours and 7 seconds is 06:59:53, three days earlier.
    const StartupTimePoint t = startupNow() - 3 * kStartupDay - 5 * kStartupHour - startupSeconds(7);
    const std::string text = SaveTime::formatTime(t);
    EXPECT_EQ(text, "2026-06-12 06:59:53");
    ASSERT_TRUE(SaveTime::parseTime(text));
    EXPECT_EQ(*SaveTime::parseTime(text), t);
    // The same time written with a "T" or without seconds reads too.
    EXPECT_EQ(*SaveTime::parseTime("2026-06-12T06:59:53"), t);
    // Missing seconds read as zero, which is 53 seconds before t.
    EXPECT_EQ(*SaveTime::parseTime("2026-06-12 06:59"), t - startupSeconds(53));
}

// The start-up scene over a fresh data folder, with "LoadingScene" a marker and a fake film player.
class StartupSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::setLogToStderr(false);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // A folder per test name keeps tests from reading each other's settings; leftovers of an
        // earlier run are removed next.
        folder_ = std::filesystem::path(MS_BINARY_DIR) / "test-output" / "startup" / info->name();
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        eng::Files::setDataFolder(folder_);
        // Has to follow the folder change, so that the settings come from the empty folder.
        eng::Settings::reload();
        SaveTime::clock = [] { return startupNow(); };
        // The lambda reads filmMissing when a film is opened, so a test can still set it after
        // this setup. An empty pointer stands for a film that cannot be opened.
        player = &world.addSystem<eng::VideoPlayer>([this](const std::string& path) {
            openedFilm = path;
            if (filmMissing)
                return std::unique_ptr<eng::VideoDecoder>();
            return std::unique_ptr<eng::VideoDecoder>(std::make_unique<StartupFilmDecoder>());
        });
        world.registerScene("Startup", [] { eng::Object::create("SaveTime").addComponent<SaveTime>(); });
        world.registerScene(std::string(startup::LoadingScene), [] { eng::Object::create("LoadingMarker"); });
    }
    void TearDown() override {
        SaveTime::clock = nullptr;
        eng::Settings::reload();
        eng::Files::setDataFolder({});
        eng::setLogToStderr(true);
    }

    // A stored time must be written before this call, as the component decides during start-up.
    void start() {
        world.loadScene("Startup");
        world.step(kStartupDt);
    }
    void until(float t) {
        while (world.time().time + kStartupDt * 0.5f < t)
            world.step(kStartupDt);
    }
    bool loading() { return world.activeScene().name() == startup::LoadingScene; }
    static std::string stored() { return eng::Settings::getString(startup::DayCountKey); }

    // The film plays, "LoadingScene" waits for its end, and the stored time is now.
    void expectFilmThenLoading() {
        EXPECT_TRUE(player->isPlaying());
        EXPECT_EQ(std::filesystem::path(openedFilm).filename(), startup::LogoFilmFile);
        EXPECT_EQ(stored(), SaveTime::formatTime(startupNow()));
        // The film lasts 3 s: 2.5 is still inside it, and 3.3 leaves some steps for the end to be
        // noticed and the scene to change.
        until(2.5f);
        EXPECT_FALSE(loading()) << "the loading scene waits for the film";
        until(3.3f);
        EXPECT_FALSE(player->isPlaying());
        EXPECT_TRUE(loading());
    }

    eng::LogCapture log;
    eng::World world;
    eng::VideoPlayer* player = nullptr;
    std::string openedFilm;
    bool filmMissing = false;
    std::filesystem::path folder_;
};

TEST_F(StartupSceneTest, FirstStartPlaysTheFilmAndStoresTheTime) {
    start();
    expectFilmThenLoading();
    // Written to disk at once, so a start cut short still counts.
    eng::Settings::reload();
    // The reload drops the values held in memory, so this text comes from the file.
    EXPECT_EQ(stored(), SaveTime::formatTime(startupNow()));
}

TEST_F(StartupSceneTest, StartMoreThanAWeekLaterPlaysTheFilm) {
    eng::Settings::setString(startup::DayCountKey,
                             SaveTime::formatTime(startupNow() - (8 * kStartupDay + kStartupHour)));
    start();
    expectFilmThenLoading();
}

TEST_F(StartupSceneTest, UnreadableStoredTimePlaysTheFilmAndIsRewrittenReadably) {
    eng::Settings::setString(startup::DayCountKey, "15/06/2026 11:00:00");
    start();
    EXPECT_TRUE(log.contains(eng::LogLevel::Warning, "does not read"));
    expectFilmThenLoading();
    EXPECT_TRUE(SaveTime::parseTime(stored()));
}

TEST_F(StartupSceneTest, StartWithinAWeekSkipsTheFilmAndOpensLoadingAfterTwoSeconds) {
    const std::string before = SaveTime::formatTime(startupNow() - (7 * kStartupDay + 23 * kStartupHour));
    eng::Settings::setString(startup::DayCountKey, before);
    start();
    EXPECT_FALSE(player->isPlaying());
    // The player was not even asked to open a film.
    EXPECT_TRUE(openedFilm.empty());
    until(1.9f);
    EXPECT_FALSE(loading());
    until(2.1f);
    EXPECT_TRUE(loading());
    // The stored time marks the last film and not the last start. If each start renewed it,
    // someone starting daily would not see the film again.
    EXPECT_EQ(stored(), before);
}

TEST_F(StartupSceneTest, TouchThatCancelsTheFilmOpensLoadingAtOnce) {
    start();
    // Far from the film's own end, so the scene change below can only come from the cancel.
    until(0.5f);
    ASSERT_TRUE(player->isPlaying());
    player->cancel();
    world.step(kStartupDt);
    EXPECT_TRUE(loading());
}

TEST_F(StartupSceneTest, MissingFilmDoesNotHoldTheStartUp) {
    filmMissing = true;
    start();
    world.step(kStartupDt);
    EXPECT_TRUE(loading());
    // The time is stored even though nothing played, so a missing film is not tried again at the
    // next start.
    EXPECT_EQ(stored(), SaveTime::formatTime(startupNow()));
}

} // namespace
