// The strip scroller: limits by screen shape, drags by finger and mouse over the "Cube" drag area only,
// clamping, and the half-second ease-out-circ glide after a release.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/SceneNames.h"
#include "game/flow/MenuCamera.h"
#include "game/flow/MenuNames.h"
#include "support/PlayScenes.h"

namespace {

using ms::test::PlayDriver;

constexpr int kStripLayer = 9;
constexpr int kOtherLayer = 3;
// The camera at z 20 looks back along -z (as the menu's does): screen right is world -x, so a finger
// moving right moves the strip towards -x on the touch path, and the mouse path follows the pointer's
// world point the same way. At 1280 x 800 (limits -2.1 ... 34.8) a unit is 40 pixels, at 1280 x 720
// (limits 0 ... 32.65) 36 pixels.

class StripScroller : public ::testing::Test {
  protected:
    void SetUp() override { ms::test::resetSession(); }
    void TearDown() override { ms::test::resetSession(); }

    // A strip with its drag area "Cube" on the scroller's layer across the upper half of the screen; over
    // the lower half, a "Cube" on another layer and in front of it a panel of another name.
    void open(int width = 1280, int height = 720) {
        eng::Screen::setSize(width, height);
        world.registerScene("strip", [] {
            eng::Object& cam = eng::Object::create(std::string(names::MainCamera));
            cam.setTag(eng::Camera::kMainTag);
            cam.setLocalPosition({0, 0, 20});
            cam.setLocalEulerAngles({0, 180, 0});
            auto& c = cam.addComponent<eng::Camera>();
            c.setOrthographic(true);
            c.setOrthographicSize(10);
            eng::Object& strip = eng::Object::create("Strip");
            eng::Object& area = eng::Object::create(std::string(menunames::Cube), &strip);
            area.setLocalPosition({0, 5, 0});
            area.setLayer(kStripLayer);
            area.addComponent<eng::BoxCollider>(eng::Vec3{}, eng::Vec3{400, 10, 1});
            eng::Object& foreign = eng::Object::create(std::string(menunames::Cube));
            foreign.setLocalPosition({0, -5, 0});
            foreign.setLayer(kOtherLayer);
            foreign.addComponent<eng::BoxCollider>(eng::Vec3{}, eng::Vec3{400, 10, 1});
            eng::Object& scroller = eng::Object::create("Scroller");
            auto& s = scroller.addComponent<MenuCamera>();
            s.movegm = &strip;
            s.toolbarlayer = 1u << kStripLayer;
        });
        d.open("strip");
    }
    void openWithPanel() {
        open(1280, 800);
        eng::Object& panel = eng::Object::create("Panel");
        panel.setLocalPosition({0, 5, 5});
        panel.setLayer(kStripLayer);
        panel.addComponent<eng::BoxCollider>(eng::Vec3{}, eng::Vec3{4, 4, 1});
    }

    static MenuCamera& scroller() { return *PlayDriver::object("Scroller").getComponent<MenuCamera>(); }
    static float stripX() { return PlayDriver::object("Strip").position().x; }
    static void placeStrip(float x) { PlayDriver::object("Strip").setPosition({x, 0, 0}); }
    static eng::Vec2 upper() { return {900, 540}; } // over the strip's drag area
    static eng::Vec2 lower() { return {900, 180}; } // over the "Cube" on another layer

    void touch(eng::InputEvent e) {
        eng::InputSystem::get().push(e);
        d.frames(1);
    }
    // A finger dragged from p by a number of pixels to the right in equal steps, then lifted.
    void swipe(eng::Vec2 p, float pixels, int steps) {
        touch(eng::InputEvent::touchDown(0, p));
        for (int i = 1; i <= steps; ++i)
            touch(eng::InputEvent::touchMove(0, p + eng::Vec2{pixels * i / steps, 0}));
        touch(eng::InputEvent::touchUp(0, p + eng::Vec2{pixels, 0}));
    }

    eng::World world;
    PlayDriver d{world};
};

} // namespace

TEST_F(StripScroller, TheLimitsFollowTheScreenShapeAndTheStripStartsAtItsLowerLimit) {
    struct Case {
        int width, height;
        float minp, maxp;
    };
    const Case cases[] = {
        {1024, 768, -3.4f, 36.0f},  {2048, 1536, -3.4f, 36.0f}, {768, 1024, -3.4f, 36.0f}, // 4:3, either way up
        {1400, 1000, -2.1f, 34.8f}, {960, 640, -2.1f, 34.8f},   {1280, 800, -2.1f, 34.8f}, // 1.4 ... 1.6 inclusive
        {1136, 640, 0.0f, 32.65f},  {1920, 1080, 0.0f, 32.65f}, {1600, 720, 0.0f, 32.65f}, // wider than 1.6
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        open(c.width, c.height);
        EXPECT_FLOAT_EQ(scroller().minp, c.minp);
        EXPECT_FLOAT_EQ(scroller().maxp, c.maxp);
        EXPECT_FLOAT_EQ(scroller().values, static_cast<float>(std::max(c.width, c.height)) /
                                               static_cast<float>(std::min(c.width, c.height)));
        EXPECT_EQ(PlayDriver::object("Strip").position(), (eng::Vec3{c.minp, 0, 0}));
    }
}

TEST_F(StripScroller, AFingerMovesTheStripOnlyOverItsDragAreaAndWithinTheLimits) {
    struct Case {
        const char* what;
        eng::Vec2 at;
        float start, pixels, end; // strip x before, finger movement, strip x after the swipe and its glide
        bool glides;              // the release flings it on
    };
    // 0.019 units per pixel: 100 pixels move the strip 1.9 units (before the glide).
    const Case cases[] = {
        {"drag area, right", upper(), 10.0f, 100.0f, 10.0f - 1.9f, true},
        {"drag area, left", upper(), 10.0f, -100.0f, 10.0f + 1.9f, true},
        {"lower limit", upper(), -1.0f, 400.0f, -2.1f, false},
        {"upper limit", upper(), 34.0f, -400.0f, 34.8f, false},
        {"Cube on a layer it does not scroll", lower(), 10.0f, 100.0f, 10.0f, false},
    };
    open(1280, 800);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        placeStrip(c.start);
        touch(eng::InputEvent::touchDown(0, c.at));
        for (int i = 1; i <= 4; ++i)
            touch(eng::InputEvent::touchMove(0, c.at + eng::Vec2{c.pixels * i / 4, 0}));
        EXPECT_NEAR(stripX(), c.end, 1e-4f) << "while the finger is down";
        touch(eng::InputEvent::touchUp(0, c.at + eng::Vec2{c.pixels, 0}));
        d.seconds(0.6f);
        if (c.glides)
            EXPECT_GT(std::abs(stripX() - c.start), std::abs(c.end - c.start) + 0.1f) << "the glide goes on";
        else
            EXPECT_NEAR(stripX(), c.end, 1e-4f);
        EXPECT_GE(stripX(), scroller().minp);
        EXPECT_LE(stripX(), scroller().maxp);
        EXPECT_EQ(PlayDriver::object("Strip").position().y, 0.0f);
    }
}

TEST_F(StripScroller, AFingerOverAnotherColliderInFrontOfTheDragAreaMovesNothing) {
    openWithPanel();
    placeStrip(10.0f);
    const eng::Vec2 onPanel = PlayDriver::screenOf(eng::Vec3{0, 5, 5});
    swipe(onPanel, 20.0f, 1);
    d.seconds(0.6f);
    EXPECT_FLOAT_EQ(stripX(), 10.0f);
}

TEST_F(StripScroller, TheGlideAddsAnEaseOutCircRunFromTheLastMovementToNothingInHalfASecond) {
    open();
    placeStrip(10.0f);
    const float lastStep = -40.0f; // pixels in the last frame of the swipe
    swipe(upper(), lastStep * 3, 3);
    const float released = stripX();
    d.seconds(1.0f);
    const float glide = stripX() - released;
    // One value per frame of 0.02 s over 0.5 s, falling from v0 = 0.019 x 40 along 1 - sqrt(1 - (1 - t)^2).
    const float v0 = 0.019f * -lastStep;
    const int frames = static_cast<int>(std::lround(MenuCamera::kInertiaSeconds / PlayDriver::kFrame));
    float sum = 0.0f;
    for (int k = 1; k <= frames; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(frames);
        sum += v0 * (1.0f - std::sqrt(1.0f - (1.0f - t) * (1.0f - t)));
    }
    EXPECT_NEAR(glide, sum, v0) << "within one frame's value of the curve's sum";
    EXPECT_GT(glide, 0.0f) << "on in the direction of the swipe";
    d.seconds(0.5f);
    EXPECT_FLOAT_EQ(stripX() - released, glide) << "and then it stops";
}

TEST_F(StripScroller, AGlideStopsAtTheLimitAndANewTouchStopsIt) {
    open(1280, 800);
    placeStrip(34.0f);
    swipe(upper(), -60.0f, 3);
    d.seconds(0.6f);
    EXPECT_FLOAT_EQ(stripX(), 34.8f);

    placeStrip(10.0f);
    swipe(upper(), 120.0f, 3);
    const float released = stripX();
    d.frames(2);
    touch(eng::InputEvent::touchDown(0, upper()));
    const float caught = stripX();
    EXPECT_LT(caught, released) << "it glided a little first";
    d.frames(20);
    EXPECT_FLOAT_EQ(stripX(), caught) << "the finger holds it";
    touch(eng::InputEvent::touchUp(0, upper()));
    d.seconds(0.6f);
    EXPECT_FLOAT_EQ(stripX(), caught) << "a tap does not fling it";
}

TEST_F(StripScroller, TheMouseDragsTheStripWithThePointerAndLetsItGlide) {
    open();
    placeStrip(10.0f);
    d.press(upper());
    d.dragBy({-72.0f, 0}, 4); // 2 units to the left on screen: +2 in x through the turned camera
    EXPECT_NEAR(stripX(), 12.0f, 1e-3f);
    EXPECT_NEAR(scroller().tempx, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(scroller().speedvalue, scroller().tempx);
    d.release(d.pointer());
    d.seconds(0.6f);
    EXPECT_GT(stripX(), 12.5f) << "the glide carries on";

    // A press that starts off the drag area drags nothing, even when the pointer crosses onto it.
    placeStrip(10.0f);
    d.press(lower());
    d.moveTo(upper());
    d.dragBy({-72.0f, 0}, 4);
    d.release(d.pointer());
    d.seconds(0.6f);
    EXPECT_FLOAT_EQ(stripX(), 10.0f);
}

TEST_F(StripScroller, UnderACameraLookingAlongPlusZAFingerAndTheMouseBothMoveTheStripWithThem) {
    // The same strip seen from the other side: screen right is world +x.
    open();
    eng::Object& cam = PlayDriver::object(names::MainCamera);
    cam.setLocalPosition({0, 0, -20});
    cam.setLocalEulerAngles({0, 0, 0});
    placeStrip(10.0f);
    const eng::Vec2 at = {380, 540}; // over the drag area (x = -10 ... 10 on screen at 36 px a unit)
    swipe(at, 100.0f, 4);
    d.seconds(0.6f);
    EXPECT_GT(stripX(), 10.0f + 1.9f) << "a finger to the right moves the strip to +x, and the glide carries on";
    const float afterFinger = stripX();
    d.press(at);
    d.dragBy({72.0f, 0}, 4);
    EXPECT_NEAR(stripX(), afterFinger + 2.0f, 1e-3f) << "the mouse the same way";
}
