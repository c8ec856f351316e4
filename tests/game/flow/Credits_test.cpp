/*
 * Runs the credits as a chain of timed objects and checks what is visible at chosen moments. A
 * card with animChain1 fades in and notifies its page, whose animChain2 waits, fades the page out
 * and notifies the next card; the last page leads back to the menu. CreditsPlay keeps track of the
 * page that is staying. One test uses a short chain built here so that the times are small and
 * known, and the others open the real credits scene to try the skip tap, the back button and its
 * position.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Resources.h"
#include "game/flow/CreditsPlay.h"
#include "game/flow/ExitNames.h"
#include "game/flow/J_MENU_ScreenState.h"
#include "game/flow/animChain1.h"
#include "game/flow/animChain2.h"
#include "support/PlayScenes.h"
#include "support/SceneTest.h"

namespace {

using ms::test::PlayDriver;

constexpr float kChainDt = PlayDriver::kFrame;

// The picture starts with alpha 0, so a later alpha above 0 proves that its fade in has begun.
eng::Object& chainPicture(const std::string& name, eng::Object* parent) {
    eng::Object& o = eng::Object::create(name, parent);
    o.addComponent<eng::MeshFilter>(eng::Ref<eng::Mesh>::make(eng::Mesh::quad(1, 1)));
    auto& r = o.addComponent<eng::MeshRenderer>(eng::Ref<eng::Material>::make("Unlit/Transparent"));
    r.setTint({1, 1, 1, 0});
    return o;
}

class CreditsTest : public ms::test::SceneTest {
  protected:
    // Two short pages: A (element fades in over 0.2 s, then the page stays 0.4 s and fades in 0.2 s),
    // B (its element starts the page after a fixed 0.1 s, in mode 2); B is the last page.
    void buildShortChain() {
        world.registerScene("chain", [] {
            eng::Object::create(std::string(creditsnames::Player)).addComponent<CreditsPlay>();
            eng::Object& pageA = eng::Object::create("PageA");
            eng::Object& cardA = chainPicture(std::string(creditsnames::FirstPage), &pageA);
            chainPicture("StarA", &cardA);
            eng::Object& pageB = eng::Object::create("PageB");
            eng::Object& cardB = chainPicture("CardB", &pageB);
            auto& inA = cardA.addComponent<animChain1>();
            inA.m_tmToBright = 0.2f;
            // The links are followed in the order card A, page A, card B, page B. Page B gets no
            // m_goNotify, which makes it the end of the chain.
            inA.m_goNotify = &pageA;
            auto& stayA = pageA.addComponent<animChain2>();
            stayA.m_StayTime = 0.4f;
            stayA.m_tmToDark = 0.2f;
            stayA.m_goNotify = &cardB;
            auto& inB = cardB.addComponent<animChain1>();
            inB.m_tmToBright = 0.5f;
            // In this mode the page is notified 0.1 s after the card starts, although the card
            // needs 0.5 s to become bright, so the card's fade in and the page's stay overlap.
            inB.m_iNotifyEvent = 2;
            inB.m_NotifyTime = 0.1f;
            inB.m_goNotify = &pageB;
            auto& stayB = pageB.addComponent<animChain2>();
            stayB.m_StayTime = 0.3f;
            stayB.m_tmToDark = 0.2f;
        });
        d.open("chain");
    }
    // Stops on the frame nearest to t. The half frame of tolerance keeps small rounding errors in
    // the summed time from causing an extra step. If t has already passed, nothing is stepped.
    void until(float t) {
        while (world.time().time + kChainDt * 0.5f < t)
            world.step(kChainDt);
    }
    static float alpha(std::string_view name) {
        return PlayDriver::object(name).getComponent<eng::Renderer>()->tint().a;
    }
    // Matching the start of the name also counts objects whose name has something appended, such
    // as a clone. More than one would mean that leaving had been started twice.
    static int blockers() {
        int n = 0;
        eng::World::current().forEachObject(
            [&](eng::Object& o) { n += o.name().starts_with(creditsnames::InputBlocker) ? 1 : 0; });
        return n;
    }
    std::string scene() { return world.activeScene().name(); }

    PlayDriver d{world};
};

} // namespace

TEST_F(CreditsTest, TheChainRunsItsElementsInOrderAndReturnsToTheMenuOnce) {
    buildShortChain();
    // Times are taken relative to t0. Card A is bright at about 0.2 s, its page stays until 0.6 s
    // and is dark at 0.8 s, when card B starts. Page B is notified at about 0.9 s, stays until 1.2
    // s and is dark near 1.4 s, so the blocker is expected by 1.6 s. Each check keeps some
    // distance from these changes to allow for single frames.
    const float t0 = world.time().time;
    until(t0 + 0.1f);
    EXPECT_GT(alpha(creditsnames::FirstPage), 0.0f);
    EXPECT_LT(alpha(creditsnames::FirstPage), 1.0f);
    EXPECT_GT(alpha("StarA"), 0.0f) << "an element fades in with its children";
    until(t0 + 0.3f); // A is in and staying
    EXPECT_FLOAT_EQ(alpha(creditsnames::FirstPage), 1.0f);
    EXPECT_EQ(PlayDriver::object(creditsnames::Player).getComponent<CreditsPlay>()->m_goStay.get(),
              &PlayDriver::object("PageA"));
    EXPECT_FLOAT_EQ(alpha("CardB"), 0.0f);
    until(t0 + 0.7f); // A fading out
    EXPECT_LT(alpha("StarA"), 1.0f);
    EXPECT_FLOAT_EQ(alpha("CardB"), 0.0f);
    until(t0 + 0.9f); // A's fade outs ended (each reported once), B started
    EXPECT_FLOAT_EQ(alpha(creditsnames::FirstPage), 0.0f);
    EXPECT_GT(alpha("CardB"), 0.0f);
    // B's page stays from 0.1 s after its start, while the card is still fading in, and then ends the chain.
    until(t0 + 1.6f);
    EXPECT_EQ(blockers(), 1);
    until(t0 + 4.0f);
    EXPECT_EQ(scene(), "Menu");
}

TEST_F(CreditsTest, ASkipTapEndsTheStayingPageAtOnce) {
    d.open(std::string(creditsnames::Scene));
    d.seconds(1.2f); // the first card is in; its page stays
    EXPECT_FLOAT_EQ(alpha(creditsnames::FirstPage), 1.0f);
    EXPECT_FLOAT_EQ(alpha("PAGE2_Libraries"), 0.0f);
    // The tap lands at a point away from the back button, so it is taken as a skip. It moves the
    // chain on by one page and does not leave the credits, as the last check confirms.
    d.tap(PlayDriver::screenOf(eng::Vec3{3, 1, 0}));
    d.seconds(1.2f);
    EXPECT_FLOAT_EQ(alpha(creditsnames::FirstPage), 0.0f);
    EXPECT_GT(alpha("PAGE2_Libraries"), 0.0f);
    EXPECT_EQ(scene(), creditsnames::Scene);
}

TEST_F(CreditsTest, TheBackButtonGoesToTheMenuOnceEvenWhenTappedTwice) {
    d.open(std::string(creditsnames::Scene));
    d.seconds(1.6f);
    d.tap(creditsnames::BackButton);
    EXPECT_TRUE(PlayDriver::object("BackButtonActive").getComponent<eng::Renderer>()->enabled());
    // The second tap comes while the way to the menu is already under way, and the single blocker
    // shows that it started nothing more.
    d.tap(creditsnames::BackButton);
    EXPECT_EQ(blockers(), 1);
    // The two waits lie on either side of the 1.7 s: after 1.5 s the credits are still open, and
    // after 1.9 s the menu is there.
    d.seconds(1.5f);
    EXPECT_EQ(scene(), creditsnames::Scene) << "the menu comes in 1.7 s after the fade begins";
    d.seconds(0.4f);
    EXPECT_EQ(scene(), "Menu");
}

struct CreditsShape {
    int width, height;
    float scale;
};

TEST_F(CreditsTest, TheBackButtonSitsInTheTopLeftCornerOfEveryScreen) {
    const CreditsShape shapes[] = {{1024, 768, 0.8f}, {960, 640, 1.0f}, {1280, 720, 1.0f}, {1600, 720, 1.0f}};
    for (const CreditsShape& s : shapes) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        eng::Screen::setSize(s.width, s.height);
        d.open(std::string(creditsnames::Scene));
        eng::Object& back = PlayDriver::object(creditsnames::BackButton);
        EXPECT_FLOAT_EQ(back.localScale().x, s.scale);
        const eng::Vec2 at = PlayDriver::screenOf(creditsnames::BackButton);
        // Both distances depend on the screen's height, so the button keeps its place in the
        // corner when the screen gets wider. At 1024 x 768 it belongs at x 115.2 and y 691.2, with
        // y counted from the bottom.
        EXPECT_NEAR(at.x, 0.15f * s.height, 1.0f);
        EXPECT_NEAR(at.y, 0.9f * s.height, 1.0f);
    }
}
