// The background counter of the rating schedule: what each visit to the background stores, where the
// counting stops, the check asked on a return to the menu, and damaged stored counters.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "game/core/SceneNames.h"
#include "game/flow/AppBgCount.h"
#include "game/flow/FlowMessages.h"
#include "game/flow/J_Menu_LoadRatingOBJ.h"
#include "game/flow/RatingNames.h"

namespace {

constexpr float kBgDt = 0.02f;

// Stands for the menu camera's rating check: counts the ShowRating messages.
class BgShowRatingRecorder : public eng::Component {
    ENG_COMPONENT(BgShowRatingRecorder)
  public:
    static void bindMessages(eng::MessageTable<BgShowRatingRecorder>& t) {
        t.on(msg::ShowRating, &BgShowRatingRecorder::ShowRating);
    }
    void ShowRating() { ++asked; }
    int asked = 0;
};

// Keeps the stored counters of each test in a folder of its own and provides two scenes with
// identical contents. A difference between Menu and s_sporty can then come just from the scene's
// name.
class BgCountTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::setLogToStderr(false);
        // The folder is named after the running test, so tests do not read one another's counters.
        // It has to be set before the reload, which then reads from it, and deleteAll clears what
        // an earlier run may have left there.
        eng::Files::setDataFolder(std::filesystem::path(MS_BINARY_DIR) / "test-output" / "app_bg_count" /
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        eng::Settings::reload();
        eng::Settings::deleteAll();
        AppBgCount::countTimes = 0;
        J_Menu_LoadRatingOBJ::openAppKey = true;
        for (const char* scene : {"Menu", "s_sporty"})
            world.registerScene(scene, [] {
                eng::Object::create("AppBgCount").addComponent<AppBgCount>().doCount = true;
                eng::Object::create(std::string(names::MainCamera)).addComponent<BgShowRatingRecorder>();
            });
    }
    void TearDown() override {
        eng::Settings::reload();
        eng::Files::setDataFolder({});
        J_Menu_LoadRatingOBJ::openAppKey = true;
        eng::setLogToStderr(true);
    }
    void open(const char* scene) {
        world.loadScene(scene);
        world.step(kBgDt);
    }
    static AppBgCount& counter() { return *eng::Object::find("AppBgCount")->getComponent<AppBgCount>(); }
    static int asked() { return eng::Object::find(names::MainCamera)->getComponent<BgShowRatingRecorder>()->asked; }
    // The fallback of -99 tells a missing key apart from a stored 0.
    static int value(std::string_view key) { return eng::Settings::getInt(key, -99); }
    static void set(std::string_view key, int v) { eng::Settings::setInt(key, v); }

    eng::World world;
    eng::LogCapture log;
};

TEST_F(BgCountTest, CountingOutsideTheMenuFromAFreshInstallReachesTheFirstPrompt) {
    open("s_sporty");
    struct Step {
        int bg;
        int openTimes;
    };
    // A count outside the menu adds OpenTimes + 1 to BGCount. While OpenTimes is 0 that gives 1,
    // 2, 3; reaching 3 sets OpenTimes to 2, so the fourth count adds 3 and gives 6.
    const Step steps[] = {{1, 0}, {2, 0}, {3, 2}, {6, 2}};
    for (const Step& s : steps) {
        // Sent as a message so that the component's message binding is tested too; the later tests
        // call Count directly.
        counter().object().sendMessage(msg::Count);
        EXPECT_EQ(value(rating::BGCountKey), s.bg);
        EXPECT_EQ(eng::Settings::getInt(rating::OpenTimesKey), s.openTimes) << "after BGCount " << s.bg;
        EXPECT_EQ(AppBgCount::countTimes, s.bg);
        EXPECT_TRUE(log.contains("BGCount:" + std::to_string(s.bg)));
    }
}

TEST_F(BgCountTest, TheStoredCountersDecideEachStep) {
    struct Case {
        const char* name;
        const char* scene;
        int bg, openTimes, firstShown, countTimes;
        int bgAfter, openTimesAfter;
    };
    // Outside the menu the step is again OpenTimes + 1: 10 + 3 + 1 = 14, which is past 13 and
    // moves OpenTimes to 14, while 9 + 3 + 1 = 13 leaves it at 3. A start of 15 is not changed at
    // all. In the menu BGCount is not increased but takes the value of countTimes, so 5 becomes 0
    // or 7.
    const Case cases[] = {
        {"in the menu before any count outside", "Menu", 5, 1, 0, 0, 0, 1},
        {"in the menu after a count outside", "Menu", 5, 1, 0, 7, 7, 2},
        {"above 14 nothing counts", "s_sporty", 15, 3, 0, 0, 15, 3},
        {"at 14 it still counts", "s_sporty", 14, 3, 1, 0, 18, 14},
        {"after the first prompt, past 13", "s_sporty", 10, 3, 1, 0, 14, 14},
        {"after the first prompt, not yet past 13", "s_sporty", 9, 3, 1, 0, 13, 3},
        {"before the first prompt, past 13", "s_sporty", 12, 1, 0, 0, 14, 1},
        {"the schedule already beyond 2", "s_sporty", 2, 4, 0, 0, 7, 4},
    };
    for (const Case& c : cases) {
        set(rating::BGCountKey, c.bg);
        set(rating::OpenTimesKey, c.openTimes);
        set(rating::FirstTimeShowKey, c.firstShown);
        AppBgCount::countTimes = c.countTimes;
        open(c.scene);
        counter().Count();
        EXPECT_EQ(value(rating::BGCountKey), c.bgAfter) << c.name;
        EXPECT_EQ(value(rating::OpenTimesKey), c.openTimesAfter) << c.name;
        EXPECT_TRUE(log.contains("BGCount:" + std::to_string(c.bgAfter))) << c.name;
    }
}

TEST_F(BgCountTest, WithoutDoCountNothingIsCountedOrAsked) {
    open("Menu");
    counter().doCount = false;
    // Lowered after the scene is open, because SetUp leaves it true and a call that raised it
    // would otherwise go unnoticed.
    J_Menu_LoadRatingOBJ::openAppKey = false;
    counter().Count();
    counter().ResumeScene();
    EXPECT_FALSE(eng::Settings::hasKey(rating::BGCountKey));
    EXPECT_EQ(asked(), 0);
    EXPECT_FALSE(J_Menu_LoadRatingOBJ::openAppKey);
    EXPECT_FALSE(log.contains("Resume"));
}

TEST_F(BgCountTest, AReturnToTheMenuAsksForTheCheckUnlessRated) {
    struct Case {
        const char* scene;
        int haveRated;
        bool asks;
    };
    for (const Case& c : {Case{"Menu", 0, true}, Case{"Menu", 1, false}, Case{"s_sporty", 0, false}}) {
        set(rating::HaveRatedKey, c.haveRated);
        J_Menu_LoadRatingOBJ::openAppKey = false;
        // Opening the scene again creates a new recorder with its count at 0, so the rows do not
        // add up. The log is cleared afterwards to leave just the lines of the resume.
        open(c.scene);
        log.clear();
        AppBgCount::ResumeAll();
        // This line is logged in all three rows; the menu scene and the missing rating decide only
        // whether the check follows.
        EXPECT_TRUE(log.contains("Resume......................................................."));
        EXPECT_EQ(asked(), c.asks ? 1 : 0) << c.scene << " rated " << c.haveRated;
        EXPECT_EQ(J_Menu_LoadRatingOBJ::openAppKey, c.asks) << c.scene << " rated " << c.haveRated;
        EXPECT_EQ(log.contains("Show Rating by Resume"), c.asks);
    }
}

TEST_F(BgCountTest, DamagedCountersAreLoggedAndResetBeforeCounting) {
    struct Case {
        const char* name;
        std::function<void()> damage;
        int bgAfter;
    };
    // One key is damaged per row, and the count then gives 0 + 0 + 1 = 1 because the bad value has
    // been replaced by 0. For OpenTimes at 2147483647 the order matters: adding 1 before the reset
    // would overflow an int.
    const Case cases[] = {
        {"a text", [] { eng::Settings::setString(rating::BGCountKey, "lots"); }, 1},
        {"a negative count", [] { set(rating::BGCountKey, -40); }, 1},
        {"a count past any real one", [] { set(rating::OpenTimesKey, 2147483647); }, 1},
        {"a yes/no key of 7", [] { set(rating::FirstTimeShowKey, 7); }, 1},
    };
    open("s_sporty");
    for (const Case& c : cases) {
        eng::Settings::deleteAll();
        c.damage();
        log.clear();
        counter().Count();
        EXPECT_TRUE(log.contains(eng::LogLevel::Warning, "resetting it to 0")) << c.name;
        EXPECT_EQ(value(rating::BGCountKey), c.bgAfter) << c.name;
    }
}

} // namespace
