/*
 * Checks when a request for a review is due, and how the two values behind that, the session count
 * and the last reviewed version, are stored. Each of the two names is both getter and setter: with
 * an argument it stores, without one it reads. The fixture gives each test an emptied settings
 * folder, and a reload in the middle of a test stands for a new start of the app.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "game/parent_services/ReviewState.h"

namespace {

class ReviewStateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::setLogToStderr(false);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::path(MS_BINARY_DIR) / "test-output" / "review_state" / info->name();
        // The folder has to be emptied and set before the reload; otherwise values from an earlier
        // run would make a fresh install look used.
        std::filesystem::remove_all(folder);
        eng::Files::setDataFolder(folder);
        eng::Settings::reload();
    }
    void TearDown() override {
        eng::Settings::reload();
        eng::Files::setDataFolder({});
        eng::setLogToStderr(true);
    }
    std::filesystem::path folder;
    eng::LogCapture log;
};

TEST_F(ReviewStateTest, KeysAreMadeFromThePattern) {
    EXPECT_EQ(ReviewState::IdToKey("sessions"), "Rating_sessions");
    EXPECT_EQ(ReviewState::IdToKey("appVersionReviewed"), "Rating_appVersionReviewed");
    EXPECT_EQ(ReviewState::IdToKey(""), "Rating_");
}

TEST_F(ReviewStateTest, AFreshInstallHasNoSessionsAndNoReviewIsDue) {
    EXPECT_EQ(ReviewState::sessions(), 0);
    // -1 is what a read gives when no version has been reviewed.
    EXPECT_EQ(ReviewState::appVersionReviewed(), "-1");
    EXPECT_FALSE(ReviewState::ShouldReview());
    EXPECT_FALSE(ReviewState::Load("sessions").has_value());
    EXPECT_FALSE(eng::Settings::hasKey("Rating_sessions")) << "reading stores nothing";
}

TEST_F(ReviewStateTest, AReviewIsDueFromTheSecondSessionUntilTheVersionIsReviewed) {
    struct Case {
        int sessions;
        const char* reviewed; // null: never reviewed
        const char* running;
        bool due;
    };
    // A review needs at least 2 sessions and a reviewed text different from the running one. The
    // texts are compared as they are: 1.0 with a space after it counts as another version, and so
    // would an older one. A running version of -1 equals the reviewed -1 and is not due.
    const Case cases[] = {
        {1, nullptr, "1.0", false}, {2, nullptr, "1.0", true}, {9, nullptr, "1.0", true}, {2, "1.0", "1.0", false},
        {5, "1.0", "1.1", true},    {1, "0.9", "1.0", false},  {3, "-1", "-1", false},    {3, "1.0", "1.0 ", true},
    };
    for (const Case& c : cases) {
        eng::Settings::deleteAll();
        ReviewState::sessions(c.sessions);
        if (c.reviewed)
            ReviewState::appVersionReviewed(c.reviewed);
        EXPECT_EQ(ReviewState::ShouldReview(c.running), c.due)
            << c.sessions << " sessions, reviewed " << (c.reviewed ? c.reviewed : "never") << ", running " << c.running;
    }
}

TEST_F(ReviewStateTest, TheRunningAppsVersionIsCompared) {
    ReviewState::sessions(2);
    EXPECT_TRUE(ReviewState::ShouldReview());
    ReviewState::appVersionReviewed(eng::Platform::appVersion());
    EXPECT_FALSE(ReviewState::ShouldReview());
}

TEST_F(ReviewStateTest, ValuesAreStoredAsTextsAndWrittenAtOnce) {
    ReviewState::sessions(12);
    ReviewState::appVersionReviewed("2.3.1");
    // The count is stored as the text 12 and not as a number, which is why an integer under the
    // same key counts as damaged in the test of bad values.
    EXPECT_EQ(eng::Settings::getString("Rating_sessions"), "12");
    EXPECT_EQ(eng::Settings::getString("Rating_appVersionReviewed"), "2.3.1");
    // Nothing is left waiting to be saved, so the values survive the reload below.
    EXPECT_FALSE(eng::Settings::dirty());
    EXPECT_TRUE(log.contains("[StorageService::Save] Saving data with key = Rating_sessions"));

    eng::Settings::reload(); // as on the next start
    log.clear();
    EXPECT_EQ(ReviewState::sessions(), 12);
    EXPECT_EQ(ReviewState::appVersionReviewed(), "2.3.1");
    EXPECT_TRUE(log.contains("[StorageService::Load] Loading data for key = Rating_sessions"));
}

TEST_F(ReviewStateTest, BadStoredValuesAreLoggedAndReset) {
    struct Case {
        const char* name;
        void (*store)();
        int sessions;
    };
    // Text after the digits, a minus sign and a number too big for an int are refused as a whole:
    // 3x gives 0, not 3.
    const Case cases[] = {
        {"text", [] { eng::Settings::setString("Rating_sessions", "three"); }, 0},
        {"trailing text", [] { eng::Settings::setString("Rating_sessions", "3x"); }, 0},
        {"negative", [] { eng::Settings::setString("Rating_sessions", "-4"); }, 0},
        {"too large", [] { eng::Settings::setString("Rating_sessions", "99999999999999"); }, 0},
        {"empty", [] { eng::Settings::setString("Rating_sessions", ""); }, 0},
        {"a number, not a text", [] { eng::Settings::setInt("Rating_sessions", 5); }, 0},
    };
    for (const Case& c : cases) {
        eng::Settings::deleteAll();
        c.store();
        // Without this, a warning from an earlier round would satisfy the check below.
        log.clear();
        EXPECT_EQ(ReviewState::sessions(), c.sessions) << c.name;
        EXPECT_TRUE(log.contains(eng::LogLevel::Warning, "Rating_sessions")) << c.name;
        // The read drops the bad value, so the next one starts from a clean 0 instead of warning
        // again.
        EXPECT_FALSE(eng::Settings::hasKey("Rating_sessions")) << c.name;
        EXPECT_FALSE(ReviewState::ShouldReview("1.0")) << c.name;
    }

    // The version follows the same rule: a float is no text, so it is dropped and the default
    // comes back.
    eng::Settings::setFloat("Rating_appVersionReviewed", 1.5f);
    EXPECT_EQ(ReviewState::appVersionReviewed(), "-1");
    EXPECT_FALSE(eng::Settings::hasKey("Rating_appVersionReviewed"));
}

} // namespace
