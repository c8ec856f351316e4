/*
 * Presses the play scene's home, camera and booth back buttons and the back key, and checks where
 * each one leads. Most tests wait with openFadedIn() until the buttons take presses, tap through
 * the driver, let scene time pass and then read the active scene, the tool number, the page
 * position and the backEvents record. Waiting times matter here: leaving for the menu takes 1.7 s,
 * so a check that nothing happened has to wait longer than that. Pub_FindName::needautosave links
 * the touch tests with the leaving tests, since it decides whether home goes straight to the menu.
 */
#include "PlaySceneTest.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/core/SceneNames.h"
#include "game/core/ToolNumbers.h"
#include "game/core/ToolbarLayout.h"
#include "game/photo/PhotoMessages.h"
#include "game/toolbar/ToolbarMessages.h"

namespace {

using ms::test::PlayDriver;

// Counts the photo booth's ChangeSpecial requests.
class BoothProbe : public eng::Component {
    ENG_COMPONENT(BoothProbe)
  public:
    // Binds the message to the counter, so each ChangeSpecial delivered to the object that carries
    // the probe adds one.
    static void bindMessages(eng::MessageTable<BoothProbe>& t) { t.on(msg::ChangeSpecial, &BoothProbe::ChangeSpecial); }
    void ChangeSpecial() { ++changes; }
    int changes = 0;
};

class UI_BtnTest : public PlaySceneTest {
  protected:
    std::string scene() { return world.activeScene().name(); }
    // Opacity of the dark overlay: 0 once the scene has faded in, 1 when the screen is fully
    // black.
    static float darkAlpha() { return obj(names::DarkObj).getComponent<eng::Renderer>()->tint().a; }
    // A point in the play area, well above the toolbar.
    static eng::Vec2 playArea() { return PlayDriver::screenOf(eng::Vec3{4, 10, -40}); }
    static eng::Vec2 onToolbar() { return PlayDriver::screenOf(eng::Vec3{4, 2.2f, -60}); }
};

} // namespace

TEST_F(UI_BtnTest, ButtonsTakeNoPressUntilTheSceneHasFadedIn) {
    open();
    EXPECT_FALSE(Pub_FindName::needautosave);
    d.seconds(0.5f);
    EXPECT_FALSE(obj(names::HoneButton).getComponent<eng::Collider>()->enabled());
    // Tapped while the collider is still off. The 2 s that follow exceed the 1.7 s that leaving
    // takes, so still being in s_sporty shows that the press was ignored and not merely slow.
    d.tap(names::HoneButton);
    d.seconds(2.0f);
    EXPECT_EQ(scene(), "s_sporty");
    EXPECT_EQ(NewPub::toolnum, tools::Shampoo);
    EXPECT_TRUE(backEvents.empty());
    EXPECT_TRUE(obj(names::HoneButton).getComponent<eng::Collider>()->enabled());
    EXPECT_TRUE(obj(names::CameraButton).getComponent<eng::Collider>()->enabled());
    EXPECT_EQ(eng::Object::find(names::homecollider), nullptr);
    EXPECT_FLOAT_EQ(darkAlpha(), 0.0f);
}

// Home without changes: TurnDark at once, the menu loads held back, and FinishFadeToDark 1.7 s later
// lets it in.
TEST_F(UI_BtnTest, HomeFadesToBlackAndOpensTheMenuWhenThePonyIsUnchanged) {
    openFadedIn();
    d.tap(names::HoneButton);
    EXPECT_EQ(backEvents, std::vector<std::string>{"home"});
    EXPECT_EQ(obj(names::MainCamera).tag(), eng::Object::kUntagged);
    EXPECT_EQ(obj(names::Camera_Filter).tag(), eng::Camera::kMainTag);
    EXPECT_EQ(NewPub::toolnum, tools::None);
    // The steps close in on the 1.7 s mark: black at 1.52 s, still the old scene at 1.66 s, the
    // menu at 1.74 s. Changing one wait shifts all the later ones.
    d.seconds(1.52f);
    EXPECT_FLOAT_EQ(darkAlpha(), 1.0f);
    d.seconds(0.14f);
    EXPECT_EQ(scene(), "s_sporty") << "held until FinishFadeToDark";
    d.seconds(0.08f);
    EXPECT_EQ(scene(), "Menu");
}

// One way of leaving. The button and the back key must agree, so only changed decides whether the
// menu opens.
struct Leave {
    const char* name;
    bool changed;
    bool backKey;
};

TEST_F(UI_BtnTest, LeavingAChangedPonyGoesThroughTheExitScreen) {
    const Leave cases[] = {{"home, unchanged", false, false},
                           {"home, changed", true, false},
                           {"back key, unchanged", false, true},
                           {"back key, changed", true, true}};
    for (const Leave& c : cases) {
        SCOPED_TRACE(c.name);
        ms::test::resetSession();
        openFadedIn();
        // A tap in the play area is what marks the pony as changed. It comes before log.clear(),
        // so the log checked below covers only the leaving.
        if (c.changed)
            d.tap(playArea());
        EXPECT_EQ(Pub_FindName::needautosave, c.changed);
        log.clear();
        if (c.backKey)
            d.backKey();
        else
            d.tap(names::HoneButton);
        EXPECT_EQ(log.contains("Escape"), c.backKey);
        EXPECT_EQ(NewPub::toolnum, tools::None);
        d.seconds(2.0f);
        EXPECT_EQ(scene(), c.changed ? "s_sporty" : "Menu");
    }
}

// One tap and whether it sets needautosave. Only the play area with the booth closed does; each of
// the other rows breaks one of these two conditions.
struct Touch {
    const char* name;
    bool boothOpen;
    bool playAreaTouch;
    bool marks;
};

TEST_F(UI_BtnTest, OnlyTouchesAboveTheToolbarOutsideTheBoothMarkThePonyAsChanged) {
    const Touch cases[] = {{"play area", false, true, true},
                           {"toolbar", false, false, false},
                           {"play area, booth open", true, true, false}};
    for (const Touch& c : cases) {
        SCOPED_TRACE(c.name);
        ms::test::resetSession();
        openFadedIn();
        if (c.boothOpen) {
            d.tap(names::CameraButton);
            d.seconds(0.2f);
        }
        d.tap(c.playAreaTouch ? playArea() : onToolbar());
        EXPECT_EQ(Pub_FindName::needautosave, c.marks);
    }
}

TEST_F(UI_BtnTest, SlidingOffAPressedButtonRestoresTheToolAndDoesNothing) {
    openFadedIn();
    d.press(d.screenOf(names::HoneButton));
    // The press takes the tool away and enlarges the button before anything is released, so both
    // have to be undone if the finger slides off.
    d.frames(3);
    EXPECT_EQ(NewPub::toolnum, tools::None);
    EXPECT_GT(obj(names::HoneButton).localScale().x, 1.0f);
    d.moveTo(playArea());
    d.release(playArea());
    // Longer than the 1.7 s of the way to the menu, so a home action started by mistake would have
    // changed the scene by now.
    d.seconds(2.0f);
    EXPECT_EQ(NewPub::toolnum, tools::Shampoo);
    EXPECT_EQ(scene(), "s_sporty");
    EXPECT_FLOAT_EQ(obj(names::HoneButton).localScale().x, 1.0f);
}

TEST_F(UI_BtnTest, CameraOpensTheBoothAndBackReturnsToThePageItCameFrom) {
    openFadedIn();
    // A page other than the first, so that returning to group 2 cannot be confused with falling
    // back to the start.
    goToGroup(groups::Hairstyle);
    eng::Renderer* backdrop = obj("Background").getComponent<eng::Renderer>();
    // Read before the backdrop is blanked below. Blanking makes the later comparison meaningful:
    // the picture can only match if closing the booth put it back.
    const auto picture = backdrop->sharedMaterial()->mainTexture();
    backdrop->material()->setMainTexture(nullptr); // the booth shows its own backdrop
    backEvents.clear();

    d.tap(names::CameraButton);
    d.seconds(0.3f);
    EXPECT_EQ(backEvents, std::vector<std::string>{"camera"});
    EXPECT_EQ(NewPub::toolnum, tools::PhotoBooth);
    EXPECT_EQ(NewPub::toolbar_num, groups::PhotoBooth);
    EXPECT_FALSE(obj(names::CameraButton).activeSelf());
    EXPECT_NEAR(page().position().x, toolbarlayout::kPhotoPageX, 1e-3f);

    d.tap(names::BackButton);
    d.seconds(0.3f);
    EXPECT_EQ(backEvents, (std::vector<std::string>{"camera", "back"}));
    EXPECT_EQ(NewPub::toolbar_num, groups::Hairstyle);
    EXPECT_EQ(NewPub::toolnum, tools::WaveIron);
    // Group 2 rests at pos(4), the same reversed numbering (6 minus the group) that the swipes
    // settle on.
    EXPECT_NEAR(page().position().x, pos(4).position().x, 1e-3f);
    EXPECT_EQ(backdrop->material()->mainTexture(), picture);
    EXPECT_FALSE(obj(names::CameraButton).activeSelf());
    // Brings the time since the back tap to 1.6 s, just past the 1.5 s delay; at 0.3 s the camera
    // button was still hidden.
    d.seconds(1.3f);
    EXPECT_TRUE(obj(names::CameraButton).activeSelf()) << "the buttons come back 1.5 s after the booth closes";
}

struct Apple {
    const char* scene;
    bool hiddenInBooth;
};

// The scenes have no prop of their own for kidapple; a fixture object of that name stands in for it.
TEST_F(UI_BtnTest, BoothPropsFollowThePonyAndTheBooth) {
    // The three scenes differ in how the booth treats kidapple: s_halfinger hides it and shows it
    // again, s_kid leaves it visible but shows it on closing, s_sporty does not touch it.
    for (const Apple& c : {Apple{"s_halfinger", true}, Apple{"s_kid", false}, Apple{"s_sporty", false}}) {
        SCOPED_TRACE(c.scene);
        ms::test::resetSession();
        // Registered before the scene is opened, so that kidapple is already there when the scene
        // starts.
        ms::test::registerPlayScene(world, c.scene, [] { eng::Object::create("kidapple"); });
        openFadedIn(c.scene);
        EXPECT_FALSE(obj("TheApple").activeSelf()) << "shown only in the booth";
        d.tap(names::CameraButton);
        d.seconds(0.2f);
        EXPECT_TRUE(obj("TheApple").activeSelf());
        EXPECT_EQ(obj("kidapple").activeSelf(), !c.hiddenInBooth);
        // Hidden by hand so that closing the booth has something to undo. In s_kid it was still
        // visible, and the check below would pass without any action.
        obj("kidapple").setActive(false);
        d.tap(names::BackButton);
        d.seconds(0.2f);
        EXPECT_FALSE(obj("TheApple").activeSelf());
        // Wrapped in std::string to compare the text; two plain char pointers would be compared by
        // address.
        EXPECT_EQ(obj("kidapple").activeSelf(), std::string(c.scene) != "s_sporty")
            << "shown again for KID and HAFLINGER";
    }
}

TEST_F(UI_BtnTest, AStoredLookWithTheBoothOpenReopensIt) {
    openFadedIn();
    BoothProbe& probe = obj(names::ToolbarPhoto).addComponent<BoothProbe>();
    // Sent once before gospecial is set, as the counter-check: the same message must leave the
    // booth alone until the look asks for it.
    obj(names::A_StaticObj).sendMessage(msg::UI_GoSpecial);
    EXPECT_EQ(probe.changes, 0) << "only when the look asks for it";
    Pub_FindName::gospecial = "yesyes";
    obj(names::A_StaticObj).sendMessage(msg::UI_GoSpecial);
    d.seconds(0.3f);
    EXPECT_EQ(probe.changes, 1);
    EXPECT_EQ(NewPub::toolbar_num, groups::PhotoBooth);
    // The reopened booth reports the same "camera" event as a tap on the camera button and ends on
    // the same page position.
    EXPECT_EQ(backEvents, std::vector<std::string>{"camera"});
    EXPECT_NEAR(page().position().x, toolbarlayout::kPhotoPageX, 1e-3f);
}
