// The cross-promotion banner: the count of home-screen starts, which banner shows when, the stored record,
// the gate in front of its link, and damaged records.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ParentTestPlatform.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Text.h"
#include "game/parent_services/Banner.h"
#include "game/parent_services/BannerModel.h"
#include "game/parent_services/BannerView.h"
#include "game/parent_services/LHGateView.h"
#include "game/parent_services/ParentServicesMessages.h"

namespace {

using LarkhollowUtils::Banner;
using LarkhollowUtils::BannerModel;
using LarkhollowUtils::BannerView;
using LarkhollowUtils::LHGateView;

// Step of the simulated time in seconds, used for the start of a screen as well as for run().
constexpr float kBannerDt = 0.02f;
// Height at which a banner comes to rest. The banners are built there, so the slide has to start
// from above and return to it.
constexpr float kBannerRestY = 6.0f;
constexpr int kBannerSetSize = 3;

// Builds the home screen with a set of three banners and a gate panel.
void buildBannerHome() {
    // The name matters: view() finds the screen by it after each load.
    eng::Object& root = eng::Object::create("BannerScreen");
    auto& view = root.addComponent<BannerView>();
    for (int i = 0; i < kBannerSetSize; ++i) {
        eng::Object& b = eng::Object::create("Banner" + std::to_string(i), &root);
        b.setPosition({0, kBannerRestY, 0});
        view.banner.emplace_back(&b.addComponent<Banner>());
        // Built switched off, so a banner found active was switched on by the view.
        b.setActive(false);
    }
    eng::Object& gateObj = eng::Object::create("GateView", &root);
    auto& gate = gateObj.addComponent<LHGateView>();
    gate.container = &eng::Object::create("GatePanel", &gateObj);
    // The panel starts hidden, so a visible one means that the gate has been asked.
    gate.container->setActive(false);
    view.parentGate = &gate;
}

class BannerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::setLogToStderr(false);
        // The platform writes the pages it is asked to open into this list instead of opening
        // them.
        eng::Platform::setServices(std::make_unique<ParentTestPlatform>(opened));
        // Each test has a folder named after it, so stored records do not pass from one test to
        // another. What an earlier run left there is deleted below.
        eng::Files::setDataFolder(std::filesystem::path(MS_BINARY_DIR) / "test-output" / "banner" /
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        eng::Settings::reload();
        eng::Settings::deleteAll();
        eng::Settings::save(); // every start reads the settings file again
        eng::Resources::addAssetRoot(std::filesystem::path(MS_SOURCE_DIR) / "assets");
        world.registerScene("home", [] { buildBannerHome(); });
    }
    void TearDown() override {
        eng::Resources::clear();
        eng::Settings::reload();
        eng::Files::setDataFolder({});
        // Removes the platform while the list it writes to, a member of this fixture, still
        // exists.
        eng::Platform::setServices(nullptr);
        eng::setLogToStderr(true);
    }
    // One start of the home screen, as after a restart of the app: the record comes from the disk.
    void startHome() {
        // Reading from the disk drops what was set but not saved, so a count that goes on over
        // several starts also proves that the model saved it.
        eng::Settings::reload();
        world.loadScene("home");
        world.step(kBannerDt);
    }
    // The time is summed in floats, so a run may last one step longer than asked. The checks leave
    // room for that.
    void run(float seconds) {
        for (float t = 0; t < seconds; t += kBannerDt)
            world.step(kBannerDt);
    }
    // Looked up on each call, because every start builds the screen anew. A reference kept from
    // before startHome() would point to an object of the old screen.
    static BannerView& view() { return *eng::Object::find("BannerScreen")->getComponent<BannerView>(); }
    // Gives the position in the set of the banner the view holds as active, or -1 when there is
    // none. This follows the view's reference, not whether the object is switched on, so a banner
    // that is still lifting away already counts as closed.
    static int shownBanner() {
        Banner* b = view().activeBanner.get();
        for (int i = 0; b && i < kBannerSetSize; ++i)
            if (view().banner[static_cast<std::size_t>(i)].get() == b)
                return i;
        return -1;
    }
    static std::string stored() { return eng::Settings::getString(BannerModel::KEY); }
    static void store(const std::string& record) {
        eng::Settings::setString(BannerModel::KEY, record);
        // startHome() reloads from the disk, so a record that was only set would be lost before
        // the screen could read it.
        eng::Settings::save();
    }
    static LHGateView& gate() { return *view().parentGate.get(); }

    eng::World world;
    eng::LogCapture log;
    std::vector<std::string> opened;
};

TEST_F(BannerTest, TheFirstRunStoresTheFirstVisitAndShowsNothing) {
    startHome();
    EXPECT_EQ(shownBanner(), -1);
    // The record is compared as text, so the order and names of its members are part of what is
    // checked.
    EXPECT_EQ(stored(), R"({"bannerAt":0,"homeScreenVisits":1,"showBanner":false,"bannerIndex":0})");
    EXPECT_TRUE(log.contains("Homescreen visits: 1"));
    EXPECT_TRUE(log.contains("[BannerModel::Save] Saving data with key = BANNER"));
    // Without a stored record there is nothing to load, so no load line may appear.
    EXPECT_FALSE(log.contains("[BannerModel::Load]"));
}

// The banner is tied to the visit count and not to the time since the last one was closed: banner
// 0 opens at visit 5 and is closed at visit 6, yet banner 1 comes at visit 10.
TEST_F(BannerTest, EveryFifthStartOpensTheNextBannerWhichStaysUntilClosed) {
    for (int start = 1; start <= 4; ++start) {
        startHome();
        EXPECT_EQ(shownBanner(), -1) << start;
    }
    startHome(); // the fifth: banner 0 slides in after a wait
    ASSERT_EQ(shownBanner(), 0);
    // bannerAt takes the number of the visit at which the banner is shown. It moves on to 6 when
    // the open banner is shown again at the next start.
    EXPECT_EQ(stored(), R"({"bannerAt":5,"homeScreenVisits":5,"showBanner":true,"bannerIndex":0})");
    eng::Object& first = view().banner[0]->object();
    EXPECT_TRUE(first.activeSelf());
    run(0.5f);
    EXPECT_GT(first.position().y, kBannerRestY + 10.0f) << "still waiting above the screen";
    // By now about 1.7 s have passed, enough for both the wait and the slide.
    run(1.2f);
    EXPECT_NEAR(first.position().y, kBannerRestY, 1e-3f);

    startHome(); // the sixth, not closed before: shown at once
    ASSERT_EQ(shownBanner(), 0);
    EXPECT_NEAR(view().banner[0]->object().position().y, kBannerRestY, 1e-3f);
    EXPECT_EQ(stored(), R"({"bannerAt":6,"homeScreenVisits":6,"showBanner":true,"bannerIndex":0})");

    view().object().sendMessage(msg::Close);
    // The second message must not count as another close, or the index would go to 2 and banner 1
    // would be skipped.
    view().object().sendMessage(msg::Close); // a second tap while it lifts away
    // The record changes as soon as the banner is closed. Only the object stays on until it has
    // lifted away, which the next run waits for.
    EXPECT_EQ(stored(), R"({"bannerAt":6,"homeScreenVisits":6,"showBanner":false,"bannerIndex":1})");
    run(0.8f);
    EXPECT_FALSE(view().banner[0]->object().activeSelf());

    for (int start = 7; start <= 9; ++start) {
        startHome();
        EXPECT_EQ(shownBanner(), -1) << start;
    }
    startHome();
    EXPECT_EQ(shownBanner(), 1) << "the tenth start opens the next banner of the set";
}

TEST_F(BannerTest, ClosingTheLastBannerOfTheSetStartsTheRotationAgain) {
    // The next start is visit 15, a multiple of five, so the last banner opens. Closing it takes
    // the index from 2 back to 0, as the set has three.
    store(R"({"bannerAt":10,"homeScreenVisits":14,"showBanner":false,"bannerIndex":2})");
    startHome();
    ASSERT_EQ(shownBanner(), 2);
    view().Close();
    EXPECT_EQ(view().bannerIndex, 0);
    EXPECT_EQ(stored(), R"({"bannerAt":15,"homeScreenVisits":15,"showBanner":false,"bannerIndex":0})");
}

TEST_F(BannerTest, AnyAnswerToTheGateClosesTheBannerButOnlyTheRightOneOpensTheStore) {
    struct Case {
        const char* name;
        int how; // 0 right, 1 wrong, 2 close button
        bool opens;
    };
    const Case cases[] = {{"right", 0, true}, {"wrong", 1, false}, {"cancel", 2, false}};
    int index = 0;
    for (const Case& c : cases) {
        // A record with showBanner set brings the banner up at the next start, whatever the count,
        // so each case needs only one start.
        store(R"({"bannerAt":5,"homeScreenVisits":5,"showBanner":true,"bannerIndex":)" + std::to_string(index) + "}");
        startHome();
        ASSERT_EQ(shownBanner(), index) << c.name;
        view().object().sendMessage(msg::OnMoreApps);
        EXPECT_TRUE(gate().container->activeSelf()) << c.name;
        EXPECT_EQ(shownBanner(), index) << c.name << ": open while the parent answers";
        // The wrong answer is chosen against the right one: it is 2 unless 2 is correct, and then
        // 3.
        if (c.how == 2)
            gate().OnCloseClick();
        else
            gate().OnNumberClick(c.how == 0 ? gate()._correctResult : (gate()._correctResult == "2" ? "3" : "2"));
        // The banner closes some time after the answer, so the checks wait for it.
        run(0.6f);
        EXPECT_EQ(shownBanner(), -1) << c.name;
        // Each case closes a banner and moves the rotation on, so the next record and the expected
        // one use the new index.
        index = (index + 1) % kBannerSetSize;
        EXPECT_EQ(stored(), R"({"bannerAt":6,"homeScreenVisits":6,"showBanner":false,"bannerIndex":)" +
                                std::to_string(index) + "}")
            << c.name;
        ASSERT_EQ(opened.size(), c.opens ? 1u : 0u) << c.name;
        if (c.opens) {
            EXPECT_NE(opened[0].find("store_developer.html"), std::string::npos) << opened[0];
        }
        // The list belongs to the fixture and not to the screen, so it is emptied for the next
        // case to count from zero.
        opened.clear();
    }
}

TEST_F(BannerTest, TheRateButtonOpensThisAppsPageWithoutTheGateAndCloses) {
    store(R"({"bannerAt":5,"homeScreenVisits":5,"showBanner":true,"bannerIndex":1})");
    startHome();
    view().object().sendMessage(msg::OnRateUS);
    EXPECT_FALSE(gate().container->activeSelf());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].find("store_mane_street.html"), std::string::npos) << opened[0];
    // Checked without running any time: the button closes the banner in the same call, and the
    // index goes from 1 to 2.
    EXPECT_EQ(shownBanner(), -1);
    EXPECT_EQ(view().bannerIndex, 2);
}

TEST_F(BannerTest, DamagedRecordsAreLoggedAndResetAndTheCountGoesOn) {
    struct Case {
        const char* name;
        std::string record;
        const char* logged;
        std::string afterStart;
        int shown;
    };
    // A record that cannot be read as an object falls back to the defaults, and the start then
    // counts as visit 1. With a single bad member only that member is reset: index 7 becomes 0
    // while the count goes from 6 to 7. A reset index can still be shown at once, as at visit 5.
    // The count 2147483647 is the largest 32-bit int, to which no visit could be added. A bannerAt
    // of 8 after 7 visits is set back to 7, and the start goes on to 8.
    const Case cases[] = {
        {"not JSON", "{\"bannerAt\":5,", "not a banner record",
         R"({"bannerAt":0,"homeScreenVisits":1,"showBanner":false,"bannerIndex":0})", -1},
        {"not an object", "[1,2]", "not a banner record",
         R"({"bannerAt":0,"homeScreenVisits":1,"showBanner":false,"bannerIndex":0})", -1},
        {"index past the set", R"({"bannerAt":5,"homeScreenVisits":6,"showBanner":true,"bannerIndex":7})",
         "past the set", R"({"bannerAt":7,"homeScreenVisits":7,"showBanner":true,"bannerIndex":0})", 0},
        {"negative index", R"({"bannerAt":0,"homeScreenVisits":4,"showBanner":false,"bannerIndex":-2})", "out of range",
         R"({"bannerAt":5,"homeScreenVisits":5,"showBanner":true,"bannerIndex":0})", 0},
        {"count of another kind", R"({"bannerAt":0,"homeScreenVisits":"four","showBanner":false,"bannerIndex":0})",
         "out of range", R"({"bannerAt":0,"homeScreenVisits":1,"showBanner":false,"bannerIndex":0})", -1},
        {"huge count", R"({"bannerAt":0,"homeScreenVisits":2147483647,"showBanner":false,"bannerIndex":0})",
         "out of range", R"({"bannerAt":0,"homeScreenVisits":1,"showBanner":false,"bannerIndex":0})", -1},
        {"flag of another kind", R"({"bannerAt":5,"homeScreenVisits":6,"showBanner":1,"bannerIndex":0})",
         "not true or false", R"({"bannerAt":5,"homeScreenVisits":7,"showBanner":false,"bannerIndex":0})", -1},
        // Shown "at" a start still to come: without the reset the next start would stop before storing
        // its count, and so would every later one.
        {"shown at a later start", R"({"bannerAt":8,"homeScreenVisits":7,"showBanner":false,"bannerIndex":0})",
         "lies after", R"({"bannerAt":7,"homeScreenVisits":8,"showBanner":false,"bannerIndex":0})", -1},
    };
    for (const Case& c : cases) {
        store(c.record);
        // Cleared for each case, so a warning from an earlier record cannot satisfy the check.
        log.clear();
        startHome();
        EXPECT_TRUE(log.contains(eng::LogLevel::Warning, c.logged)) << c.name;
        EXPECT_EQ(stored(), c.afterStart) << c.name;
        EXPECT_EQ(shownBanner(), c.shown) << c.name;
    }
    // A record stored as a number instead of a text.
    eng::Settings::setInt(BannerModel::KEY, 3);
    // Saved so that the number is what the next start reads from the disk.
    eng::Settings::save();
    startHome();
    EXPECT_EQ(stored(), R"({"bannerAt":0,"homeScreenVisits":1,"showBanner":false,"bannerIndex":0})");
}

// Only the count is given, and the other members start from 0 and false. Visit 10 is a multiple of
// five, so banner 0 opens and bannerAt becomes 10.
TEST_F(BannerTest, MembersMissingFromTheRecordKeepTheirDefaults) {
    store(R"({"homeScreenVisits":9})");
    startHome();
    EXPECT_EQ(shownBanner(), 0);
    EXPECT_EQ(stored(), R"({"bannerAt":10,"homeScreenVisits":10,"showBanner":true,"bannerIndex":0})");
    EXPECT_TRUE(log.contains("[BannerModel::Load] Loading data for key = BANNER"));
}

} // namespace
