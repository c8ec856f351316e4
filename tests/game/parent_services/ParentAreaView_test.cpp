// The parent area: which buttons ask the gate before a link opens, the slide of the panel and its pages,
// and the store pages of the app table.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ParentTestPlatform.h"
#include "engine/core/Log.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Text.h"
#include "game/parent_services/AppIconView.h"
#include "game/parent_services/AppIdUtils.h"
#include "game/parent_services/LHGateView.h"
#include "game/parent_services/MoreAppsView.h"
#include "game/parent_services/ParentAreaMediator.h"
#include "game/parent_services/ParentAreaView.h"
#include "game/parent_services/ParentServicesMessages.h"
#include "game/parent_services/TeamPageView.h"

namespace {

using LarkhollowUtils::AppId;
using LarkhollowUtils::AppIdUtils;
using LarkhollowUtils::LHGateView;
using LarkhollowUtils::ParentAreaView;

constexpr float kAreaDt = 0.02f;
// The panel's camera shows 20 units of height on a 16:10 screen, so one screen width is 32 units.
constexpr float kAreaHalfHeight = 10.0f;
constexpr float kAreaScreenWidth = 32.0f;
// Not zero, so a slide that ends at the origin instead of the panel's own place would be noticed.
constexpr float kAreaRestX = 2.0f;

// Builds a small parent area in code, with the view on the root and the camera, panel, pages and
// gate below it. Links end in the opened list, so a test can press a button, answer the gate and
// see what would have been opened.
class ParentAreaTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::setLogToStderr(false);
        // 1280 / 800 is 1.6, and 1.6 times 20 units of height gives the 32 of kAreaScreenWidth, so
        // the two must change together.
        eng::Screen::setSize(1280, 800);
        eng::Platform::setServices(std::make_unique<ParentTestPlatform>(opened));
        // Each test gets a folder under its own name, and deleteAll empties what an earlier run
        // left there, so a link set in one test cannot reach another.
        eng::Files::setDataFolder(std::filesystem::path(MS_BINARY_DIR) / "test-output" / "parent_area" /
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        eng::Settings::reload();
        eng::Settings::deleteAll();
        eng::Resources::addAssetRoot(std::filesystem::path(MS_SOURCE_DIR) / "assets");
        world.registerScene("parent", [] {});
        world.loadScene("parent");

        eng::Object& root = eng::Object::create("ParentArea");
        auto& cam = eng::Object::create("Camera", &root).addComponent<eng::Camera>();
        cam.setOrthographic(true);
        cam.setOrthographicSize(kAreaHalfHeight);
        eng::Object& content = eng::Object::create("Content", &root);
        content.setPosition({kAreaRestX, 0, 0});
        content.setActive(false);
        eng::Object::create("PonyPicnic", &content).addComponent<LarkhollowUtils::AppIconView>(AppId::PonyPicnic);
        eng::Object& team = eng::Object::create("TeamScreen", &root);
        team.setActive(false);
        eng::Object& more = eng::Object::create("MoreAppsScreen", &root);
        eng::Object::create("HoofBeatBand", &more).addComponent<LarkhollowUtils::AppIconView>(AppId::HoofBeatBand);
        more.setActive(false);
        // The gate object itself stays active; its container is what gets shown and hidden, and
        // what gateShown reads.
        eng::Object& gateObj = eng::Object::create("GateView", &root);
        auto& gate = gateObj.addComponent<LHGateView>();
        gate.container = &eng::Object::create("GatePanel", &gateObj);
        gate.result = &eng::Object::create("Result", gate.container.get()).addComponent<eng::Text>();
        gate.container->setActive(false);

        view = &root.addComponent<ParentAreaView>();
        view->content = &content;
        view->teamScreen = &team;
        view->moreAppsScreen = &more;
        view->parentGate = &gate;
        view->screenCamera = &cam;
        // The first step comes after the references are set, and the tests rely on the icons being
        // collected by then.
        world.step(kAreaDt);
    }
    void TearDown() override {
        eng::Resources::clear();
        eng::Settings::reload();
        eng::Files::setDataFolder({});
        eng::Platform::setServices(nullptr);
        eng::setLogToStderr(true);
    }
    // 0.6 seconds make about 30 steps of 0.02. Rounding in the float sum can add one step, so
    // checks should not depend on an exact count.
    void run(float seconds) {
        for (float t = 0; t < seconds; t += kAreaDt)
            world.step(kAreaDt);
    }
    LHGateView& gate() const { return *view->parentGate.get(); }
    bool gateShown() const { return gate().container->activeSelf(); }
    // Answers the open gate right or wrong, or closes it, and lets it check.
    void answer(int how) {
        // 0 is the right answer, 1 a wrong one and 2 the close button.
        if (how == 2) {
            gate().OnCloseClick();
        } else {
            // The expected sum is read from the gate, so the numbers it picks do not matter. The
            // wrong answer is 2, or 3 when 2 happens to be right.
            const std::string right = gate()._correctResult;
            gate().OnNumberClick(how == 0 ? right : (right == "2" ? "3" : "2"));
        }
        run(0.6f);
    }
    // Down and up go into separate steps, so the press is seen in one frame and the key is free
    // again for the next call. Each call moves the world on by 0.04 seconds.
    void pressEscape() {
        eng::InputSystem::get().push(eng::InputEvent::keyDown(eng::KeyCode::Escape));
        world.step(kAreaDt);
        eng::InputSystem::get().push(eng::InputEvent::keyUp(eng::KeyCode::Escape));
        world.step(kAreaDt);
    }
    float contentX() const { return view->content->position().x; }

    eng::World world;
    eng::LogCapture log;
    std::vector<std::string> opened;
    ParentAreaView* view = nullptr;
};

TEST_F(ParentAreaTest, EveryOutwardLinkButRateUsAsksTheSumFirst) {
    // Set after the view has already run a step, so the address must be read later than at its
    // start.
    eng::Settings::setString(LarkhollowUtils::ParentAreaMediator::FACEBOOK_URL_SETTING,
                             "https://social.example.org/us");
    struct Case {
        const char* name;
        std::function<void(ParentAreaView&)> press;
        std::string link;
    };
    const Case cases[] = {
        {"website", [](ParentAreaView& v) { v.object().sendMessage(msg::OnNewsletter); }, "page:website"},
        {"team site", [](ParentAreaView& v) { v.object().sendMessage(msg::OnTeamSite); }, "page:team"},
        {"facebook", [](ParentAreaView& v) { v.object().sendMessage(msg::OnFacebook); },
         "https://social.example.org/us"},
        {"twitter", [](ParentAreaView& v) { v.object().sendMessage(msg::OnTwitter); }, "page:social_news"},
        {"youtube", [](ParentAreaView& v) { v.object().sendMessage(msg::OnYoutube); }, "page:video_channel"},
        {"app icon", [](ParentAreaView& v) { v.appIcons.front()->object().sendMessage(msg::OnTouch); },
         "page:store_pony_picnic"},
        {"hidden app icon", [](ParentAreaView& v) { v.appIcons.back()->OnTouch(); }, "page:store_hoof_beat_band"},
    };
    // Shipped pages reach the recording opener as file addresses ending in the page's name.
    auto openedOnly = [this](const std::string& link) {
        if (opened.size() != 1)
            return false;
        // page:team is compared as team.html with the end of the file address. The size is tested
        // first because the subtraction after it would wrap around on a shorter text.
        const std::string page = link.rfind("page:", 0) == 0 ? link.substr(5) + ".html" : link;
        return opened[0].size() >= page.size() &&
               opened[0].compare(opened[0].size() - page.size(), page.size(), page) == 0;
    };
    ASSERT_EQ(view->appIcons.size(), 2u) << "icons on inactive pages are collected too";
    view->Show();
    run(0.8f);
    for (const Case& c : cases) {
        // The two refusals come before the right answer, so each link also shows that the gate can
        // be opened again after being failed or closed.
        for (int how : {1, 2, 0}) { // wrong answer, close button, right answer
            c.press(*view);
            EXPECT_TRUE(gateShown()) << c.name;
            EXPECT_TRUE(opened.empty()) << c.name << ": nothing opens before the answer";
            answer(how);
            EXPECT_FALSE(gateShown()) << c.name;
            if (how == 0)
                EXPECT_TRUE(openedOnly(c.link)) << c.name << " opened " << (opened.empty() ? "" : opened[0]);
            else
                EXPECT_TRUE(opened.empty()) << c.name << " answer " << how;
            opened.clear();
        }
    }
    // The list was emptied at the end of the loop, so the one entry found below comes from this
    // press, with no answer and no step in between.
    view->object().sendMessage(msg::ShowRateUs);
    EXPECT_FALSE(gateShown());
    EXPECT_TRUE(openedOnly("page:store_mane_street")) << "rate us opens this app's page at once";
}

TEST_F(ParentAreaTest, ThePanelSlidesInOnceAndIsHiddenOnlyWhenItsSlideHasEnded) {
    view->Show();
    EXPECT_TRUE(view->isVisible);
    EXPECT_TRUE(view->content->activeSelf());
    world.step(kAreaDt);
    // Rest 2 plus half of 32 is 18, and the slide starts at 34, so after one step the panel must
    // still be beyond 18.
    EXPECT_GT(contentX(), kAreaRestX + 0.5f * kAreaScreenWidth) << "it starts a screen width to the right";
    run(0.3f);
    const float halfWay = contentX();
    view->Show(); // while sliding in: nothing
    world.step(kAreaDt);
    // Had the second Show started the slide again, the panel would be back near 34, far beyond
    // halfWay.
    EXPECT_LE(contentX(), halfWay);
    run(0.6f);
    EXPECT_NEAR(contentX(), kAreaRestX, 1e-3f);

    view->object().sendMessage(msg::Close);
    run(0.4f);
    EXPECT_TRUE(view->isVisible) << "still visible while sliding out";
    // The panel is now away from its rest at 2. If this second close took that place for the
    // resting one, the position checks below would find the panel there.
    pressEscape(); // a second close half-way
    run(0.9f);
    EXPECT_FALSE(view->isVisible);
    EXPECT_FALSE(view->content->activeSelf());
    EXPECT_NEAR(contentX(), kAreaRestX, 1e-3f) << "back at its resting place, not half-way";
    view->Show();
    run(0.9f);
    EXPECT_NEAR(contentX(), kAreaRestX, 1e-3f);
}

TEST_F(ParentAreaTest, EscapeWhileHiddenLeavesThePanelHidden) {
    pressEscape();
    run(0.9f);
    EXPECT_FALSE(view->isVisible);
    EXPECT_FALSE(view->content->activeSelf());
    EXPECT_NEAR(contentX(), kAreaRestX, 1e-3f);
    EXPECT_TRUE(opened.empty());
}

TEST_F(ParentAreaTest, TheMoreAppsAndTeamButtonsOpenTheirPagesWithoutTheGate) {
    view->Show();
    run(0.8f);
    for (bool team : {false, true}) {
        eng::Object* page = team ? view->teamScreen.get() : view->moreAppsScreen.get();
        // Read before the press, since the slide moves the page. Hiding has to bring it back to
        // this place, or each visit would shift it further.
        const float rest = page->position().x;
        view->object().sendMessage(team ? msg::OnTeam : msg::OnMoreApps);
        EXPECT_FALSE(gateShown());
        EXPECT_TRUE(page->activeSelf());
        run(0.8f);
        EXPECT_NEAR(page->position().x, rest, 1e-3f);
        view->object().sendMessage(team ? msg::HideTeam : msg::HideMoreApps);
        run(0.8f);
        EXPECT_FALSE(page->activeSelf());
        EXPECT_NEAR(page->position().x, rest, 1e-3f);
    }
    EXPECT_TRUE(opened.empty());
}

TEST_F(ParentAreaTest, SmallPagesSlideFromTheRightEdgeAndHide) {
    eng::Object& page = eng::Object::create("Page", &view->object());
    page.setPosition({1, 2, 3});
    auto& more = page.addComponent<LarkhollowUtils::MoreAppsView>();
    auto& team = eng::Object::create("Team", &view->object()).addComponent<LarkhollowUtils::TeamPageView>();
    // Setup notes the place where the page stands as its target and hides it, so it has to come
    // after setPosition and before Show.
    more.Setup();
    team.Setup();
    EXPECT_FALSE(page.activeSelf());
    EXPECT_EQ(more.targetPos, (eng::Vec3{1, 2, 3}));
    more.Show();
    EXPECT_TRUE(page.activeSelf());
    // 1 + 32 = 33, checked without a step: Show itself places the page beyond the right edge, and
    // the steps then bring it in.
    EXPECT_NEAR(page.position().x, 1 + kAreaScreenWidth, 1e-3f);
    run(0.6f);
    EXPECT_NEAR(page.position().x, 1, 1e-3f);
    more.Hide();
    run(0.3f);
    EXPECT_TRUE(page.activeSelf());
    run(0.3f);
    EXPECT_FALSE(page.activeSelf());
}

TEST(AppIdUtils, EveryIdOutsideOurTitlesLeadsToTheDeveloperPage) {
    eng::setLogToStderr(false);
    eng::Files::setDataFolder(std::filesystem::path(MS_BINARY_DIR) / "test-output" / "app_id_utils");
    eng::Settings::reload();
    eng::Settings::deleteAll();
    struct Case {
        int id;
        const char* page;
    };
    // The ids lie at the edges: 1 and 4 have pages of their own, while 0, 5, 28 and the values
    // outside, 29 and -1, share the developer page.
    const Case cases[] = {{0, "page:store_developer"}, {1, "page:store_mane_street"}, {4, "page:store_hoof_beat_band"},
                          {5, "page:store_developer"}, {28, "page:store_developer"},  {29, "page:store_developer"},
                          {-1, "page:store_developer"}};
    for (const Case& c : cases)
        EXPECT_EQ(AppIdUtils::AppStoreURL(static_cast<AppId>(c.id)), c.page) << c.id;

    eng::Settings::setString(AppIdUtils::SettingKey(28), "https://store.example.org/app28");
    eng::Settings::setString(AppIdUtils::DEVELOPER_PAGE_SETTING, "https://store.example.org/dev");
    eng::Settings::setInt(AppIdUtils::SettingKey(2), 7); // a damaged value: reset to the shipped page
    // A setting for an id wins over the shipped choice: 28 led to the developer page above and now
    // has its own. Ids without one, None and Slot05, follow the changed developer setting.
    EXPECT_EQ(AppIdUtils::AppStoreURL(AppId::Slot28), "https://store.example.org/app28");
    EXPECT_EQ(AppIdUtils::AppStoreURL(AppId::None), "https://store.example.org/dev");
    EXPECT_EQ(AppIdUtils::AppStoreURL(AppId::Slot05), "https://store.example.org/dev");
    EXPECT_EQ(AppIdUtils::AppStoreURL(AppId::PonyPicnic), "page:store_pony_picnic");
    // Reading the damaged value also removed it, so the next read finds no setting at all.
    EXPECT_FALSE(eng::Settings::hasKey(AppIdUtils::SettingKey(2)));
    eng::Settings::reload();
    eng::Files::setDataFolder({});
    eng::setLogToStderr(true);
}

} // namespace
