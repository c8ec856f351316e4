/*
 * Drives two parental sum gates on a simulated clock: a screen that is destroyed when it closes,
 * and a view that hides its panel and can be shown again. A test opens a gate, taps an answer by
 * call or message, runs frames past the half-second check and compares the recorded events,
 * callbacks and opened links. Both gates follow the same rules: the first tap starts the check,
 * later taps are ignored, and closing during the check wins over a right answer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ParentTestPlatform.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/parent_services/LHGate.h"
#include "game/parent_services/LHGateView.h"
#include "game/parent_services/ParentServicesMessages.h"

namespace {

using LarkhollowUtils::LHGate;
using LarkhollowUtils::LHGateView;

constexpr float kGateDt = 0.05f;

class GateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::setLogToStderr(false);
        // The services object is handed over to the platform but records into this fixture's list,
        // so TearDown must remove it before `opened` is destroyed.
        eng::Platform::setServices(std::make_unique<ParentTestPlatform>(opened));
        world.registerScene("gate", [] {});
        world.loadScene("gate");
    }
    void TearDown() override {
        eng::Platform::setServices(nullptr);
        eng::setLogToStderr(true);
    }
    // Runs frames for the given seconds of game time.
    void run(float seconds) {
        // Aiming half a frame early keeps rounding from adding or losing a frame: for 0.45 s the
        // target is 0.425 s ahead, which 8 frames (0.40 s) miss and the 9th reaches.
        const float end = world.time().time + seconds - kGateDt * 0.5f;
        while (world.time().time < end)
            world.step(kGateDt);
    }
    static eng::Text& textChild(eng::Object& parent, const char* name) {
        // The "old" text shows later whether a gate has overwritten the field or left it alone.
        return eng::Object::create(name, &parent).addComponent<eng::Text>("old");
    }

    eng::World world;
    eng::LogCapture log;
    std::vector<std::string> opened;
};

class LHGateTest : public GateTest {
  protected:
    // A gate screen as the promo button opens it, with its events recorded in `events`.
    LHGate& openGate(bool simple, std::string link = "https://example.org/apps") {
        eng::Object& screen = eng::Object::create("GateCanvas");
        auto& g = screen.addComponent<LHGate>();
        // The fields and listeners are set before the first step, because start() runs in that
        // step and writes to the texts.
        g.headline = &textChild(screen, "Headline");
        g.task = &textChild(screen, "Task");
        g.result = &textChild(screen, "Result");
        g.isSimpleGate = simple;
        g.shopURL = std::move(link);
        g.OnPassGate.add([this] { events.push_back("pass"); });
        g.OnCloseGate.add([this] { events.push_back("close"); });
        gate = &screen;
        world.step(kGateDt); // start() poses the sum
        return g;
    }
    // The handle yields null once the screen is destroyed, so use this rather than a reference
    // kept from openGate() when the gate may have closed.
    LHGate* live() const { return gate.get() ? gate->getComponent<LHGate>() : nullptr; }
    // "2" turns into "4" and the other answers into "2", so the result differs from the right one
    // whichever sum was drawn.
    static std::string wrongAnswer(const LHGate& g) { return g.correctResult == "2" ? "4" : "2"; }

    eng::Handle<eng::Object> gate;
    std::vector<std::string> events;
};

TEST_F(LHGateTest, PosesOneOfItsFourSumsAndShowsIt) {
    const std::vector<std::pair<std::string, std::string>> sums = {
        {"1 + 1 =", "2"}, {"2 + 2 =", "4"}, {"3 + 3 =", "6"}, {"4 + 4 =", "8"}};
    std::set<int> seen;
    // Fixed seeds make the draws repeatable; 40 of them are enough for all four sums to turn up,
    // which the set checks at the end.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        eng::Random::seed(seed);
        LHGate& g = openGate(true);
        ASSERT_GE(g.taskIndex, 0);
        ASSERT_LT(g.taskIndex, 4);
        seen.insert(g.taskIndex);
        EXPECT_EQ(g.task->text(), sums[static_cast<std::size_t>(g.taskIndex)].first);
        EXPECT_EQ(g.correctResult, sums[static_cast<std::size_t>(g.taskIndex)].second);
        EXPECT_EQ(g.result->text(), "");
        EXPECT_EQ(g.headline->text(), "old") << "the headline is the opener's";
        g.OnCloseClick();
        world.step(kGateDt);
    }
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(LHGateTest, ARightAnswerOnASimpleGatePassesThenClosesAfterHalfASecond) {
    LHGate& g = openGate(true);
    // Sent by name instead of called, so the link from the message to the gate's method is tested
    // too.
    g.object().sendMessage(msg::OnNumberClick, g.correctResult);
    EXPECT_EQ(g.result->text(), g.correctResult);
    run(0.45f);
    EXPECT_TRUE(events.empty()) << "the answer is checked only after half a second";
    ASSERT_NE(live(), nullptr);
    // 0.45 s plus 0.1 s brings the total to 0.55 s, just past the check.
    run(0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"pass", "close"}));
    EXPECT_TRUE(opened.empty()) << "a simple gate leaves acting to its opener";
    EXPECT_EQ(live(), nullptr) << "the screen is destroyed when it closes";
}

TEST_F(LHGateTest, ARightAnswerOnAStoreGateOpensItsLink) {
    LHGate& g = openGate(false, "https://example.org/our-apps");
    g.OnNumberClick(g.correctResult);
    run(0.6f);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/our-apps"}));
    // A store gate acts by itself: it opens the link and reports the close, without a pass event.
    EXPECT_EQ(events, (std::vector<std::string>{"close"}));
}

TEST_F(LHGateTest, WrongAnswersCloseTheGateWithoutPassing) {
    for (bool simple : {true, false}) {
        LHGate& g = openGate(simple);
        const std::string answer = wrongAnswer(g);
        g.OnNumberClick(answer);
        run(0.6f);
        EXPECT_EQ(events, (std::vector<std::string>{"close"})) << answer;
        EXPECT_TRUE(opened.empty());
        EXPECT_EQ(live(), nullptr);
        events.clear();
    }
    // "4 + 4 =" answered with the digits zero and eight.
    LHGate& g = openGate(true);
    // Sets the expected answer by hand, so the case doesn't depend on the drawn sum. As numbers 08
    // and 8 are equal; as texts they differ.
    g.correctResult = "8";
    g.OnNumberClick("08");
    run(0.6f);
    EXPECT_EQ(events, (std::vector<std::string>{"close"})) << "answers are compared as exact texts";
}

TEST_F(LHGateTest, TapsDuringTheCheckChangeNothing) {
    LHGate& g = openGate(true);
    const std::string right = g.correctResult;
    g.OnNumberClick(wrongAnswer(g));
    run(0.2f);
    g.OnNumberClick(right);
    EXPECT_EQ(g.result->text(), wrongAnswer(g));
    EXPECT_EQ(g.input, wrongAnswer(g));
    // Brings the time since the first tap to 0.7 s, so its check is over and the late right answer
    // hasn't turned it into a pass.
    run(0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"close"}));
}

TEST_F(LHGateTest, ClosingDuringTheCheckEndsTheGateWithoutPassingOrOpening) {
    for (bool simple : {true, false}) {
        LHGate& g = openGate(simple);
        g.OnNumberClick(g.correctResult);
        run(0.25f);
        // A listener that closes the gate again while it closes: the close is reported once.
        g.OnCloseGate.add([&g] { g.OnCloseClick(); });
        g.object().sendMessage(msg::OnCloseClick);
        // Runs well past the time of the dropped check, which would otherwise add a pass or open
        // the link.
        run(1.0f);
        EXPECT_EQ(events, (std::vector<std::string>{"close"})) << "simple " << simple;
        EXPECT_TRUE(opened.empty());
        EXPECT_EQ(live(), nullptr);
        events.clear();
    }
}

TEST_F(LHGateTest, TheCloseButtonClosesAtOnce) {
    LHGate& g = openGate(true);
    g.OnCloseClick();
    EXPECT_EQ(events, (std::vector<std::string>{"close"}));
    world.step(kGateDt);
    EXPECT_EQ(live(), nullptr);
}

class LHGateViewTest : public GateTest {
  protected:
    void SetUp() override {
        GateTest::SetUp();
        // The view sits on the parent object, not on the panel it hides, so it stays active and
        // can run its check and be shown again.
        eng::Object& area = eng::Object::create("ParentArea");
        view = &area.addComponent<LHGateView>();
        eng::Object& panel = eng::Object::create("GatePanel", &area);
        view->container = &panel;
        view->headline = &textChild(panel, "Headline");
        view->task = &textChild(panel, "Task");
        view->result = &textChild(panel, "Result");
        // Starts hidden, so the tests see that Show() turns the panel on.
        panel.setActive(false);
    }
    void show() {
        view->Show([this] { calls.push_back("success"); }, [this] { calls.push_back("failure"); },
                   [this] { calls.push_back("cancel"); });
    }
    bool shown() const { return view->container->activeSelf(); }
    std::string wrongAnswer() const { return view->_correctResult == "2" ? "3" : "2"; }

    LHGateView* view = nullptr;
    std::vector<std::string> calls;
};

TEST_F(LHGateViewTest, ShowPosesOneOfItsFiveSumsAndShowsThePanel) {
    const std::vector<std::pair<std::string, std::string>> sums = {
        {"1 + 1 =", "2"}, {"1 + 2 =", "3"}, {"2 + 2 =", "4"}, {"3 + 3 =", "6"}, {"4 + 4 =", "8"}};
    std::set<int> seen;
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        eng::Random::seed(seed);
        // No round is closed before the next: a new Show() replaces the last request silently,
        // which is why no callback is recorded after 50 of them.
        show();
        EXPECT_TRUE(shown());
        ASSERT_GE(view->_taskIndex, 0);
        ASSERT_LT(view->_taskIndex, 5);
        seen.insert(view->_taskIndex);
        const auto& sum = sums[static_cast<std::size_t>(view->_taskIndex)];
        EXPECT_EQ(view->task->text(), sum.first);
        EXPECT_EQ(view->_correctResult, sum.second);
        EXPECT_EQ(view->result->text(), "");
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_TRUE(calls.empty());
}

TEST_F(LHGateViewTest, EachWayOfEndingCallsBackExactlyOnce) {
    struct Case {
        const char* name;
        bool right;
        bool close;
        const char* expected;
    };
    const Case cases[] = {{"right answer", true, false, "success"},
                          {"wrong answer", false, false, "failure"},
                          {"close button", false, true, "cancel"}};
    for (const Case& c : cases) {
        show();
        if (c.close) {
            view->object().sendMessage(msg::OnCloseClick);
        } else {
            view->object().sendMessage(msg::OnNumberClick, c.right ? view->_correctResult : wrongAnswer());
            EXPECT_TRUE(shown()) << c.name;
            run(0.45f);
            EXPECT_TRUE(calls.empty()) << c.name;
        }
        run(1.0f);
        EXPECT_EQ(calls, std::vector<std::string>{c.expected}) << c.name;
        EXPECT_FALSE(shown()) << c.name;
        view->OnCloseClick(); // the request has ended: a late close calls nothing
        run(0.6f);
        EXPECT_EQ(calls.size(), 1u) << c.name;
        calls.clear();
    }
}

TEST_F(LHGateViewTest, ClosingDuringTheCheckCancelsAndTheAnswerNeverSucceeds) {
    show();
    view->OnNumberClick(view->_correctResult);
    run(0.25f);
    view->OnCloseClick();
    run(1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"cancel"}));
    EXPECT_FALSE(shown());
}

TEST_F(LHGateViewTest, TapsDuringTheCheckAreIgnored) {
    show();
    const std::string right = view->_correctResult;
    view->OnNumberClick(wrongAnswer());
    view->OnNumberClick(right);
    // The right tap came in the same frame, before any time had passed in the check, and is still
    // dropped.
    EXPECT_EQ(view->result->text(), wrongAnswer());
    run(0.6f);
    EXPECT_EQ(calls, (std::vector<std::string>{"failure"}));
}

TEST_F(LHGateViewTest, ShowingAgainReplacesTheRequest) {
    std::vector<std::string> first;
    view->Show([&] { first.push_back("success"); }, [&] { first.push_back("failure"); },
               [&] { first.push_back("cancel"); });
    view->OnNumberClick(view->_correctResult);
    run(0.2f);
    show(); // a new sum and new callbacks; the waiting check is dropped
    EXPECT_FALSE(view->_checkingResult);
    EXPECT_EQ(view->result->text(), "");
    // Outlasts the first request's check; had it survived, it would report to `first` or to the
    // new callbacks.
    run(1.0f);
    EXPECT_TRUE(first.empty());
    EXPECT_TRUE(calls.empty());
    view->OnNumberClick(view->_correctResult);
    run(0.6f);
    EXPECT_EQ(calls, (std::vector<std::string>{"success"}));
    EXPECT_TRUE(first.empty());
}

TEST_F(LHGateViewTest, OnlyASuccessCallbackIsNeeded) {
    int successes = 0;
    // Failure and cancel are left out here, so a wrong answer and a close must end the request
    // without calling them. Three requests are made, answered wrong, closed and answered right,
    // and just the last one counts.
    view->Show([&] { ++successes; });
    view->OnNumberClick(wrongAnswer());
    run(0.6f);
    EXPECT_FALSE(shown());
    view->Show([&] { ++successes; });
    view->OnCloseClick();
    EXPECT_FALSE(shown());
    view->Show([&] { ++successes; });
    view->OnNumberClick(view->_correctResult);
    run(0.6f);
    EXPECT_EQ(successes, 1);
}

} // namespace
