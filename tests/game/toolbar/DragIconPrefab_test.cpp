/*
 * Plays sticker copies through pointer and touch input in an open scene. A copy made under a held
 * finger is placed on release: near a locator it becomes that locator's child and counts as on the
 * body, otherwise it falls and is destroyed. The tests therefore read the parent to tell stuck
 * from loose, and the handle, which turns false once the object is gone, to tell whether it fell.
 * The toolbar page matters throughout, since changing it drops loose copies and locks those on the
 * body.
 */
#include "PlaySceneTest.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Resources.h"
#include "game/core/ToolNumbers.h"
#include "game/toolbar/DragIconPrefab.h"
#include "game/toolbar/ToolbarMessages.h"

namespace {

using ms::test::PlayDriver;

constexpr const char* kLocators = "SPORTY:BodyLocators";
constexpr const char* kGlitter = "E_STICKERSGLITTERS_Flat1p";
constexpr float kFell = 1.0f; // long enough for every fall to end and its copy to be gone

// SPORTY's scene on the glitter page; tests that need known locators replace the pony's grid by their
// own (the sticker counts them when it starts).
class StickerTest : public PlaySceneTest {
  protected:
    void SetUp() override {
        PlaySceneTest::SetUp();
        openFadedIn();
        goToGroup(groups::Stickers);
    }

    static eng::Object& locators() { return obj(kLocators); }

    static void replaceLocators(std::initializer_list<eng::Vec2> points) {
        eng::Object& parent = locators();
        for (eng::Object* c : parent.children()) {
            // Detached before being destroyed, so the parent's child list holds just the new
            // points even if the old objects take a frame to go.
            c->setParent(nullptr);
            eng::Object::destroy(c);
        }
        int i = 0;
        for (eng::Vec2 p : points) {
            eng::Object& loc = eng::Object::create("testlocator_" + std::to_string(i++), &parent);
            // Same depth as the grid, and added in the order given, so child(i) of the locators is
            // point i.
            loc.setPosition({p.x, p.y, parent.position().z});
        }
    }

    // A copy made while the finger is down at `at`, as a pull out of the toolbar makes it.
    eng::Handle<eng::Object> takeSticker(eng::Vec2 at, const char* name = kGlitter) {
        // The order matters: finger down, copy made, then one frame for the copy to start under
        // the held pointer. Locators must be in place by then.
        d.press(d.screenOf(eng::Vec3{at.x, at.y, 0}));
        eng::Object& copy = eng::Object::instantiate(*eng::Resources::loadTemplate(name));
        d.frames(1);
        return eng::Handle<eng::Object>(&copy);
    }
    // Takes a sticker at `at` and lets go of it there.
    eng::Handle<eng::Object> placeSticker(eng::Vec2 at, const char* name = kGlitter) {
        eng::Handle<eng::Object> s = takeSticker(at, name);
        d.release(d.pointer());
        return s;
    }
    static DragIconPrefab& placer(const eng::Handle<eng::Object>& s) { return *s->getComponent<DragIconPrefab>(); }

    void pushTouches(std::initializer_list<eng::InputEvent> events) {
        // Events passed together share one frame; steps that have to be seen one after the other,
        // such as a touch and its move, need separate calls.
        for (const eng::InputEvent& e : events)
            eng::InputSystem::get().push(e);
        d.frames(1);
    }
};

} // namespace

TEST_F(StickerTest, ReleasedStickerSnapsToTheNearestLocatorWithinThreeQuarters) {
    replaceLocators({{-2, 9}, {-1, 9}, {4, 9}});
    struct Case {
        float x;
        int locator; // -1: falls away
    };
    // The limit is tested on both sides: -2.72 is 0.72 from the locator at -2 and sticks, -2.78 is
    // 0.78 away and falls; 3.28 and 4.78 do the same around 4. At -1.4 two locators are in reach,
    // 0.6 and 0.4 away, and the nearer one at -1 has to win. 1.5 is 2.5 from its nearest locators.
    const Case cases[] = {
        {-2.0f, 0}, {-2.72f, 0}, {-2.78f, -1}, {-1.4f, 1}, {-0.6f, 1}, {3.28f, 2}, {4.78f, -1}, {1.5f, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        eng::Handle<eng::Object> s = placeSticker({c.x, 9.0f});
        ASSERT_TRUE(s);
        if (c.locator >= 0) {
            EXPECT_EQ(s->parent(), locators().child(c.locator));
            EXPECT_TRUE(placer(s).isonbody);
            EXPECT_NEAR(s->position().z, placer(s).positionz, 1e-4f) << "nearer the camera on the body";
            EXPECT_NEAR(s->position().x, c.x, 0.01f) << "it stays where it was let go";
        }
        d.seconds(kFell);
        EXPECT_EQ(static_cast<bool>(s), c.locator >= 0) << "a sticker away from every locator falls and goes";
        // A stuck copy would still be there for the next case, whose press could pick it up in
        // place of the new one.
        if (s)
            eng::Object::destroy(s.get());
        d.frames(1);
    }
}

TEST_F(StickerTest, WithFewerThanTwoLocatorsAReleasedStickerStaysLooseUntilThePageChanges) {
    replaceLocators({{0, 9}});
    // Five units from the single locator, far outside the reach; with two or more locators the
    // same release would make it fall.
    eng::Handle<eng::Object> s = placeSticker({5.0f, 9.0f});
    d.seconds(kFell);
    ASSERT_TRUE(s) << "nowhere to stick, nothing to fall from";
    EXPECT_EQ(s->parent(), nullptr);
    EXPECT_NEAR(s->position().x, 5.0f, 0.01f);
    goToGroup(groups::Accessories);
    d.seconds(kFell);
    EXPECT_FALSE(s) << "a loose sticker falls away when the page changes";
}

TEST_F(StickerTest, PageChangeDropsLooseAndHeldStickersButKeepsThoseOnTheBody) {
    const eng::Vec3 loc = locators().child(10)->position();
    eng::Handle<eng::Object> onBody = placeSticker({loc.x, loc.y});
    ASSERT_TRUE(onBody);
    ASSERT_TRUE(placer(onBody).isonbody);
    // Far enough to the side for the press below to pick up this sticker and not the first one.
    eng::Handle<eng::Object> second = placeSticker({loc.x + 1.25f, loc.y});
    ASSERT_TRUE(second && placer(second).isonbody);

    // Picked up off the body again and still held when the page changes.
    d.press(d.screenOf(second->position()));
    ASSERT_EQ(second->parent(), nullptr) << "picked up again";
    EXPECT_FALSE(placer(second).isonbody) << "off the body it is loose";
    // Setting the page number directly leaves the finger down, so the change meets a sticker that
    // is still held. The drag and release after it must not save the sticker.
    NewPub::toolbar_num = groups::Accessories;
    d.dragBy(PlayDriver::screenDelta({1, 1, 0}), 3);
    d.release(d.pointer());
    d.seconds(kFell);
    EXPECT_FALSE(second) << "a held sticker falls away with the page";
    ASSERT_TRUE(onBody);
    EXPECT_EQ(onBody->parent(), locators().child(10));
    EXPECT_FALSE(placer(onBody).bc->enabled()) << "stickers cannot be touched on other pages";
}

TEST_F(StickerTest, PinchAndWheelScaleAHeldStickerWithinItsLimits) {
    struct Case {
        const char* what;
        float pinchPixels;
        float wheelNotches;
        float scale;
    };
    // One pixel of finger distance is worth 0.008 of scale and one wheel notch counts as 12.5
    // pixels. Spreading by 50 gives 1.2 + 0.4 = 1.6, and two notches give 1.2 + 0.2 = 1.4. The far
    // cases pass the limits: 400 pixels would make 4.4 and is held at 2.0, -90 would make 0.48 and
    // is held at 0.8.
    const Case cases[] = {
        {"spread", 50, 0, 1.2f + 50 * 0.008f},
        {"pinch", -25, 0, 1.2f - 25 * 0.008f},
        {"spread far", 400, 0, 2.0f},
        {"pinch hard", -90, 0, 0.8f},
        {"wheel", 0, 2, 1.2f + 2 * 12.5f * 0.008f},
        {"wheel back", 0, -3, 1.2f - 3 * 12.5f * 0.008f},
        {"wheel far", 0, 40, 2.0f},
    };
    const eng::Vec2 at = d.screenOf(eng::Vec3{12, 12, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first finger holds the sticker (it drives the pointer), the second one pinches.
        pushTouches({eng::InputEvent::touchDown(1, at)});
        eng::Handle<eng::Object> s(&eng::Object::instantiate(*eng::Resources::loadTemplate(kGlitter)));
        // The pinch has to start from the full 1.2; during the grow tween the expected sums would
        // not hold.
        d.seconds(0.4f); // grown to its first scale
        ASSERT_NEAR(s->localScale().x, 1.2f, 1e-3f);
        // 100 pixels apart, so that even the hardest pinch of -90 leaves 10 pixels and the fingers
        // do not cross.
        const eng::Vec2 other = at + eng::Vec2{100, 0};
        // The second touch gets a frame of its own, which fixes the distance that the following
        // move is measured against.
        pushTouches({eng::InputEvent::touchDown(2, other)});
        if (c.pinchPixels != 0)
            pushTouches({eng::InputEvent::touchMove(2, other + eng::Vec2{c.pinchPixels, 0})});
        if (c.wheelNotches != 0)
            pushTouches({eng::InputEvent::wheel(c.wheelNotches)});
        EXPECT_NEAR(s->localScale().x, c.scale, 1e-3f);
        EXPECT_FLOAT_EQ(s->localScale().y, s->localScale().x) << "uniform";
        pushTouches({eng::InputEvent::touchUp(2, other), eng::InputEvent::touchUp(1, at)});
        d.seconds(kFell);
        if (s)
            eng::Object::destroy(s.get());
        d.frames(1);
    }
}

TEST_F(StickerTest, InThePhotoBoothStickersOnTheBodyCannotBeTakenOff) {
    const eng::Vec3 loc = locators().child(12)->position();
    eng::Handle<eng::Object> s = placeSticker({loc.x, loc.y});
    ASSERT_TRUE(s && placer(s).isonbody);
    d.tap(names::CameraButton);
    d.seconds(0.5f);
    ASSERT_EQ(NewPub::toolbar_num, groups::PhotoBooth);
    EXPECT_TRUE(placer(s).hitbtnomove);
    // A full press, drag and release over the sticker: the two-unit pull would take it off its
    // locator if the lock did not hold.
    d.press(d.screenOf(s->position()));
    d.dragBy(PlayDriver::screenDelta({2, 0, 0}), 3);
    d.release(d.pointer());
    EXPECT_EQ(s->parent(), locators().child(12)) << "locked while the booth is open";

    d.tap(names::BackButton);
    d.seconds(1.0f);
    ASSERT_EQ(NewPub::toolbar_num, groups::Stickers);
    EXPECT_FALSE(placer(s).hitbtnomove);
    // Here the press alone is enough to detach it, before the pointer has moved.
    d.press(d.screenOf(s->position()));
    EXPECT_EQ(s->parent(), nullptr) << "back from the booth it can be picked up again";
    d.release(d.pointer());
}

TEST_F(StickerTest, APulledRosetteOnTheAccessoriesPageSticksAndSelectsTheRosetteTool) {
    goToGroup(groups::Accessories);
    const eng::Vec3 loc = locators().child(20)->position();
    d.press(d.screenOf("F1_BigRibbonIcon"));
    // Pulling upwards out of the toolbar is what creates the copy, which is then found by the name
    // of its icon plus the clone suffix.
    d.dragBy(PlayDriver::screenDelta({0, 2, 0}), 4);
    eng::Object* rosette = eng::Object::find("F1_BigRibbonIcon(Clone)");
    ASSERT_NE(rosette, nullptr);
    // The drag covers the rest of the way from the present pointer position, so the release lands
    // on locator 20.
    d.dragBy(d.screenOf(loc) - d.pointer(), 8);
    d.release(d.pointer());
    EXPECT_EQ(rosette->parent(), locators().child(20));
    EXPECT_EQ(NewPub::toolnum, tools::Rosette);

    // Another tool is set so that the press has something to change; without it the tool would be
    // the rosette already.
    NewPub::toolnum = tools::Saddle;
    d.press(d.screenOf(rosette->position()));
    EXPECT_EQ(NewPub::toolnum, tools::Rosette) << "picking a rosette up chooses the rosette tool";
    d.release(d.pointer());
    EXPECT_EQ(rosette->parent(), locators().child(20));
}

TEST_F(StickerTest, WaterAndAQuickTapMakeACopyFallAndGo) {
    goToGroup(groups::Accessories);
    const eng::Vec3 loc = locators().child(5)->position();
    eng::Handle<eng::Object> wet = placeSticker({loc.x, loc.y}, "F2_PaqueretteIcon");
    ASSERT_TRUE(wet && placer(wet).isonbody);
    wet->sendMessage(msg::WaterCloser);
    wet->sendMessage(msg::WaterCloser);
    EXPECT_TRUE(placer(wet).waterhit);
    d.seconds(kFell);
    EXPECT_FALSE(wet) << "the shower washes a sticker off";

    // A rosette tapped without a pull drops from its icon; one that falls past a locator is not caught.
    eng::Handle<eng::Object> tapped(
        &eng::Object::instantiate(*eng::Resources::loadTemplate("F1_BigRibbonIcon"), {loc.x, loc.y, -50}, {}));
    // Sent before the copy's first frame, so it is falling from the start. It hangs exactly over
    // locator 5, and the press and release elsewhere supply the event that would otherwise make it
    // stick there.
    tapped->sendMessage(msg::JustFall);
    d.frames(1);
    d.press(d.screenOf(eng::Vec3{-12, 17, 0}));
    d.release(d.pointer());
    ASSERT_TRUE(tapped);
    EXPECT_EQ(tapped->parent(), nullptr) << "a falling copy is not caught by a locator";
    d.seconds(kFell);
    EXPECT_FALSE(tapped);
}

TEST_F(StickerTest, SavedStickersGetTheirColourScaleAndPlaceBack) {
    eng::Object* loc = locators().child(3);
    eng::Handle<eng::Object> s(&eng::Object::instantiate(*eng::Resources::loadTemplate(kGlitter), loc));
    const eng::Color colour{0.1f, 0.5f, 0.9f, 1};
    // The three messages arrive before the copy's first frame and no finger is involved: the place
    // message alone puts it on the body, as a local position under its locator. The saved scale of
    // 1.7 must outlast the 0.4 s in which a new copy grows to 1.2.
    s->sendMessage(msg::ChangeC, colour);
    s->sendMessage(msg::ChangeS, 1.7f);
    s->sendMessage(msg::ChangeP, eng::Vec3{0.2f, -0.1f, -20.0f});
    EXPECT_TRUE(placer(s).isonbody);
    d.seconds(0.4f);
    EXPECT_EQ(s->getComponent<eng::Renderer>()->tint(), colour);
    EXPECT_FLOAT_EQ(s->localScale().x, 1.7f) << "the grow tween does not win over the saved scale";
    EXPECT_NEAR(s->localPosition().x, 0.2f, 1e-4f);
    EXPECT_NEAR(s->localPosition().y, -0.1f, 1e-4f);
    EXPECT_FALSE(placer(s).ishit);
    goToGroup(groups::Accessories);
    d.seconds(kFell);
    EXPECT_TRUE(s) << "a saved sticker is on the body and stays";
}
