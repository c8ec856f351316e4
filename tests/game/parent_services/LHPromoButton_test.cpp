/*
 * Tests the button that leads to the store page, directly or through a gate, together with a real
 * LHGate built from a small screen template. A click creates the gate screen, the test answers or
 * closes it, and the outcome comes back as the button's pass and close events or as an opened
 * link. Platform services, data folder, settings, templates and language are process-wide state,
 * which TearDown resets for the next test.
 */
#include <gtest/gtest.h>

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
#include "game/parent_services/LHGate.h"
#include "game/parent_services/LHPromoButton.h"
#include "game/parent_services/ParentServicesMessages.h"
#include "game/parent_services/ParentServicesNames.h"

namespace {

using LarkhollowUtils::LHGate;
using LarkhollowUtils::LHPromoButton;

constexpr float kPromoDt = 0.05f;
constexpr const char* kPromoStore = "https://store.example.org/dev?id=ours";

class PromoButtonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::setLogToStderr(false);
        eng::Platform::setServices(std::make_unique<ParentTestPlatform>(opened));
        // The folder comes first: the settings are reloaded from it and then cleared, so values
        // left by an earlier run can't decide the store link.
        eng::Files::setDataFolder(std::filesystem::path(MS_BINARY_DIR) / "test-output" / "promo_button" /
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        eng::Settings::reload();
        eng::Settings::deleteAll();
        eng::Settings::setString(LHPromoButton::GOOGLE_PLAY_LINK_SETTING, kPromoStore);
        // A bare gate screen: the gate and its three texts.
        eng::Resources::addTemplate(parent_names::GateCanvas, [](eng::Object& root) {
            auto& g = root.addComponent<LHGate>();
            g.headline = &eng::Object::create("Headline", &root).addComponent<eng::Text>();
            g.task = &eng::Object::create("Task", &root).addComponent<eng::Text>();
            g.result = &eng::Object::create("Result", &root).addComponent<eng::Text>();
        });
        world.registerScene("promo", [] {});
        world.loadScene("promo");
    }
    void TearDown() override {
        eng::Resources::clear();
        eng::Settings::reload();
        eng::Files::setDataFolder({});
        eng::Platform::setServices(nullptr);
        eng::Platform::setLanguageOverride("");
        eng::setLogToStderr(true);
    }
    // Adds one more button to the scene on each call; they all record into the same `events`, so a
    // test that compares events over several rounds clears the list in between.
    LHPromoButton& button(bool force = false) {
        auto& b = eng::Object::create("MoreApps").addComponent<LHPromoButton>();
        b.forceShowingGate = force;
        b.OnPassGate.add([this] { events.push_back("pass"); });
        b.OnClose.add([this] { events.push_back("close"); });
        return b;
    }
    // Null before a gate is opened and after its screen is destroyed; ask again instead of keeping
    // the pointer over a close.
    static LHGate* gateOf(const LHPromoButton& b) { return b.gate.get() ? b.gate->getComponent<LHGate>() : nullptr; }
    void run(float seconds) {
        for (float t = 0; t < seconds; t += kPromoDt)
            world.step(kPromoDt);
    }
    // Answers the open gate right or wrong and lets it check.
    void answer(LHPromoButton& b, bool right) {
        LHGate* g = gateOf(b);
        ASSERT_NE(g, nullptr);
        world.step(kPromoDt); // the gate poses its sum before its first frame
        // "4" is used just when "2" is right, so the wrong answer is wrong for all four sums.
        g->OnNumberClick(right ? g->correctResult : (g->correctResult == "2" ? "4" : "2"));
        // 0.6 s outlasts the gate's half-second check, so its outcome is in when this returns.
        run(0.6f);
    }

    eng::World world;
    eng::LogCapture log;
    std::vector<std::string> opened;
    std::vector<std::string> events;
};

TEST_F(PromoButtonTest, WithoutTheGateTheStoreOpensAtOnce) {
    LHPromoButton& b = button(false);
    b.OpenStore();
    EXPECT_EQ(opened, (std::vector<std::string>{kPromoStore}));
    // No gate was opened, so there is no close to report either.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(b.gate.get(), nullptr);
    EXPECT_TRUE(log.contains("open store"));
}

TEST_F(PromoButtonTest, BehindTheGateTheStoreOpensOnlyForTheRightAnswer) {
    for (bool right : {true, false}) {
        LHPromoButton& b = button(true);
        b.object().sendMessage(msg::OpenStore);
        ASSERT_NE(gateOf(b), nullptr);
        EXPECT_TRUE(opened.empty());
        EXPECT_EQ(gateOf(b)->headline->text(), "Answer to continue");
        EXPECT_EQ(gateOf(b)->shopURL, kPromoStore);
        answer(b, right);
        EXPECT_EQ(opened, right ? std::vector<std::string>{kPromoStore} : std::vector<std::string>{});
        // Holds for the right answer too: the gate opens the link itself, so the button reports
        // just the close.
        EXPECT_EQ(events, (std::vector<std::string>{"close"})) << "right " << right;
        EXPECT_EQ(b.gate.get(), nullptr);
        opened.clear();
        events.clear();
    }
}

TEST_F(PromoButtonTest, ASimpleGateReportsPassThenClose) {
    struct Case {
        const char* name;
        int how; // 0 right, 1 wrong, 2 close button, 3 close button during the check
        std::vector<std::string> events;
    };
    const Case cases[] = {{"right", 0, {"pass", "close"}},
                          {"wrong", 1, {"close"}},
                          {"close button", 2, {"close"}},
                          {"closed during the check", 3, {"close"}}};
    for (const Case& c : cases) {
        LHPromoButton& b = button();
        b.OpenSimpleGate();
        if (c.how <= 1) {
            answer(b, c.how == 0);
        } else {
            // The gate fills in correctResult during this frame, and the case closed during the
            // check reads it below.
            world.step(kPromoDt);
            LHGate* g = gateOf(b);
            ASSERT_NE(g, nullptr);
            if (c.how == 3) {
                g->OnNumberClick(g->correctResult);
                // Stops at 0.2 s of the half second, so the right answer is still pending when the
                // gate is closed.
                run(0.2f);
            }
            g->OnCloseClick();
            run(0.6f);
        }
        EXPECT_EQ(events, c.events) << c.name;
        EXPECT_TRUE(opened.empty()) << c.name;
        events.clear();
    }
}

TEST_F(PromoButtonTest, APassNobodyListensToIsLoggedAndTheCloseStillArrives) {
    // Built by hand because button() would add the pass listener this case must lack.
    auto& b = eng::Object::create("Rating").addComponent<LHPromoButton>();
    int closes = 0;
    b.OnClose.add([&] { ++closes; });
    b.OpenSimpleGate();
    answer(b, true);
    EXPECT_TRUE(log.contains(eng::LogLevel::Warning, "Simple gate callback missing!!!"));
    EXPECT_EQ(closes, 1);
}

TEST_F(PromoButtonTest, TheGateHeadlineFollowsTheKitsLanguageMapping) {
    struct Case {
        const char* device;
        const char* headline;
        const char* moreApps;
    };
    // Danish gets the English texts. The space at the end of the Italian headline belongs to the
    // expected text.
    const Case cases[] = {
        {"German", "Antworten, um fortzufahren", "Weitere Apps"},
        {"ChineseSimplified", "Answer to continue", "More Apps"}, // the kit maps it to "en"
        {"Chinese", "回答以继续", "更多 App"},
        {"Italian", "Rispondi per continuare ", "Più App"},
        {"French", "Répondez pour continuer", "Plus d\u2019applications"},
        {"Danish", "Answer to continue", "More Apps"},
        {"Korean", "계속하려면 질문에 답하세요", "더많은앱"},
    };
    for (const Case& c : cases) {
        // Set before the button is created, because its headline is checked before a frame has
        // run.
        eng::Platform::setLanguageOverride(c.device);
        LHPromoButton& b = button(true);
        EXPECT_EQ(b.gateHeadline, c.headline) << c.device;
        EXPECT_EQ(b.GetText("ui.moreapps"), c.moreApps) << c.device;
        EXPECT_EQ(b.GetText("ui.unknown"), "") << c.device;
        b.OpenStore();
        ASSERT_NE(gateOf(b), nullptr);
        EXPECT_EQ(gateOf(b)->headline->text(), c.headline) << c.device;
        gateOf(b)->OnCloseClick();
    }
}

TEST_F(PromoButtonTest, TwoButtonsShareOneTableAndBothWork) {
    eng::Platform::setLanguageOverride("Swedish");
    LHPromoButton& first = button();
    LHPromoButton& second = button();
    EXPECT_EQ(LHPromoButton::languageKeys.size(), 13u);
    EXPECT_EQ(first.supportedLanguages.size(), 13u);
    EXPECT_EQ(first.gateHeadline, "Svara för att fortsätta");
    EXPECT_EQ(second.GetText("ui.moreapps"), "Mer Apps");
    // An unknown locale falls back to "en" and refreshes the headline at once.
    first.SetLocale("xx");
    EXPECT_EQ(first.locale, "en");
    EXPECT_EQ(first.gateHeadline, "Answer to continue");
    // The second button still opens and passes its gate after the first one has changed its
    // locale.
    second.OpenSimpleGate();
    answer(second, true);
    EXPECT_EQ(events, (std::vector<std::string>{"pass", "close"}));
}

TEST_F(PromoButtonTest, WithoutAStoredAddressTheShippedPageIsUsed) {
    eng::Settings::deleteAll();
    EXPECT_EQ(LHPromoButton::GOOGLE_PLAY_LINK(), "page:store_apps");
    eng::Settings::setInt(LHPromoButton::GOOGLE_PLAY_LINK_SETTING, 42); // a damaged settings file
    EXPECT_EQ(LHPromoButton::GOOGLE_PLAY_LINK(), "page:store_apps");
    EXPECT_TRUE(log.contains(eng::LogLevel::Warning, "PromoButton_storeLink is not a text"));
    // The damaged value is removed as well as passed over, so later reads find no key.
    EXPECT_FALSE(eng::Settings::hasKey(LHPromoButton::GOOGLE_PLAY_LINK_SETTING));
}

TEST_F(PromoButtonTest, AMissingGateScreenIsLoggedAndNothingOpens) {
    // Takes away the template from SetUp, so both ways of opening fail to build a screen; no close
    // event follows, as no gate existed.
    eng::Resources::clear();
    LHPromoButton& b = button(true);
    b.OpenStore();
    b.OpenSimpleGate();
    EXPECT_EQ(b.gate.get(), nullptr);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(log.contains(eng::LogLevel::Error, "No gate screen \"GateCanvas\""));
}

} // namespace
