// The scrolling cameras: a drag over the backdrop moves the camera, soft zones slow it to a tenth,
// hard limits stop it, and a release glides on or springs back onto the soft border.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/SceneNames.h"
#include "game/gallery/GalleryNames.h"
#include "game/gallery/MoveCamera.h"
#include "game/gallery/Z_Gallery_MoveCamera.h"
#include "support/PlayScenes.h"

namespace {

using ms::test::PlayDriver;

// World x of the markers: the screen's left edge may reach B (+30), its right edge C (-30); the
// camera's x stays within D (-15) ... A (15). The camera looks back along -z, so the screen's left
// edge is at the camera's x plus the half width (17.78 on the 1280 x 720 test screen).
constexpr float kB = 30.0f;
constexpr float kC = -30.0f;
constexpr float kA = 15.0f;
constexpr float kD = -15.0f;
constexpr float kHalfWidth = 10.0f * 1280.0f / 720.0f;
constexpr float kPixelsPerUnit = 720.0f / 20.0f;

class ScrollingCamera : public ::testing::Test {
  protected:
    void SetUp() override { ms::test::resetSession(); }
    void TearDown() override { ms::test::resetSession(); }

    // A camera at z 20 turned to look back, a tall backdrop tagged "GalleryBG" and, over the lower
    // half of the screen, a panel that is not part of the backdrop.
    template <class Scroller> void open(void (*markers)(Scroller&, eng::Object* const (&)[4])) {
        world.registerScene("scroll", [markers] {
            eng::Object& cam = eng::Object::create(std::string(names::MainCamera));
            cam.setTag(eng::Camera::kMainTag);
            cam.setLocalPosition({0, 0, 20});
            cam.setLocalEulerAngles({0, 180, 0});
            auto& c = cam.addComponent<eng::Camera>();
            c.setOrthographic(true);
            c.setOrthographicSize(10);
            eng::Object& back = eng::Object::create("Backdrop");
            back.setTag(tags::GalleryBG);
            back.addComponent<eng::BoxCollider>(eng::Vec3{}, eng::Vec3{400, 20, 1});
            eng::Object& panel = eng::Object::create("Panel", &cam);
            panel.setLocalPosition({0, -6, 5});
            panel.addComponent<eng::BoxCollider>(eng::Vec3{}, eng::Vec3{100, 8, 1});
            eng::Object* m[4];
            const float xs[4] = {kA, kB, kC, kD};
            const char* names[4] = {"A", "B", "C", "D"};
            for (int i = 0; i < 4; ++i) {
                m[i] = &eng::Object::create(names[i]);
                m[i]->setLocalPosition({xs[i], 0, 0});
            }
            markers(cam.addComponent<Scroller>(), m);
        });
        d.open("scroll");
    }
    void openMoveCamera() {
        open<MoveCamera>(+[](MoveCamera& s, eng::Object* const(&m)[4]) {
            s.cameraBorderPosA = m[0];
            s.cameraBorderPosB = m[1];
            s.cameraBorderPosC = m[2];
            s.cameraBorderPosD = m[3];
        });
    }

    static eng::Object& cam() { return PlayDriver::object(names::MainCamera); }
    static float camX() { return cam().position().x; }
    static void placeCamera(float x) { cam().setPosition({x, 0, 20}); }
    static eng::Vec2 upper() { return {640, 540}; } // over the backdrop
    static eng::Vec2 lower() { return {640, 120}; } // over the panel
    // Drags from p by a number of pixels to the right in steps of at most 18 pixels (half a unit).
    void drag(eng::Vec2 p, float pixels) {
        d.press(p);
        const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(pixels) / 18.0f)));
        d.dragBy({pixels, 0}, steps);
    }

    eng::World world;
    PlayDriver d{world};
};

} // namespace

TEST_F(ScrollingCamera, TheMenuScrollerStartsWithTheLeftEdgeJustShortOfItsBorder) {
    openMoveCamera();
    auto* s = cam().getComponent<MoveCamera>();
    EXPECT_NEAR(s->m_xCameraLeft, kB - 0.1f, 1e-3f);
    EXPECT_NEAR(s->m_wHalfCamera, kHalfWidth, 1e-3f);
    EXPECT_NEAR(s->m_xCameraRight, camX() - kHalfWidth, 1e-3f);
}

TEST_F(ScrollingCamera, ADragMovesTheCameraWithTheFingerAndATenthOfItInASoftZone) {
    struct Case {
        const char* what;
        float start;  // camera x before the drag
        float pixels; // to the right
        float moved;  // camera x change
    };
    const Case cases[] = {
        {"middle, to the right", 0.0f, 72.0f, 2.0f},   {"middle, to the left", 0.0f, -72.0f, -2.0f},
        {"left edge past B", 13.0f, 72.0f, 0.2f},      {"left edge past B, back", 13.0f, -72.0f, -0.2f},
        {"right edge past C", -13.0f, -72.0f, -0.2f},  {"hard limit A", 14.9f, 720.0f, kA - 14.9f},
        {"hard limit D", -14.9f, -720.0f, kD + 14.9f},
    };
    openMoveCamera();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        placeCamera(c.start);
        drag(upper(), c.pixels);
        EXPECT_NEAR(camX() - c.start, c.moved, 0.02f);
        EXPECT_FLOAT_EQ(cam().position().z, 20.0f);
        d.press(d.pointer()); // stops what the release started
        d.release(d.pointer());
    }
}

TEST_F(ScrollingCamera, AReleaseInASoftZoneSpringsTheScreenEdgeBackOntoTheBorder) {
    struct Case {
        float start;
        eng::Vec2 at; // where the drag starts (on the panel it moves nothing, and still springs back)
        float target;
    };
    const Case cases[] = {
        {13.0f, upper(), kB - kHalfWidth}, {-13.0f, upper(), kC + kHalfWidth}, {13.0f, lower(), kB - kHalfWidth}};
    openMoveCamera();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        placeCamera(c.start);
        drag(c.at, 36.0f);
        d.release(d.pointer());
        d.seconds(1.5f);
        EXPECT_NEAR(camX(), c.target, 1e-3f);
    }
}

TEST_F(ScrollingCamera, ADragThatStartsOffTheBackdropMovesNothing) {
    openMoveCamera();
    placeCamera(0.0f);
    drag(lower(), 200.0f);
    EXPECT_FLOAT_EQ(camX(), 0.0f);
    d.release(d.pointer());
    d.seconds(1.0f);
    EXPECT_FLOAT_EQ(camX(), 0.0f);
}

TEST_F(ScrollingCamera, AReleaseGlidesOnUntilANewPressStopsIt) {
    openMoveCamera();
    placeCamera(0.0f);
    drag(upper(), 90.0f); // half a unit per frame
    const float released = camX();
    d.release(d.pointer());
    d.frames(3);
    const float gliding = camX();
    EXPECT_GT(gliding, released + 0.5f) << "the glide carries on in the drag's direction";
    d.press(upper());
    const float stopped = camX();
    d.seconds(1.0f);
    EXPECT_FLOAT_EQ(camX(), stopped);
    d.release(upper());

    // Left alone, the glide comes to rest after a quarter second (from half a unit per frame at 2 per s).
    placeCamera(0.0f);
    drag(upper(), 90.0f);
    d.release(d.pointer());
    d.seconds(0.4f);
    const float rest = camX();
    d.seconds(0.5f);
    EXPECT_FLOAT_EQ(camX(), rest);
    EXPECT_LT(rest - 2.5f, 6.25f) << "no more than the steps it was released with";
}

TEST_F(ScrollingCamera, TheGalleryScrollerChoosesItsMarkersByScreenClass) {
    struct Case {
        int screenState;
        const char* a;
        const char* b;
        const char* c;
        const char* d;
    };
    const Case cases[] = {
        {0, "ipadLeftPosA", "ipadLeftPosB", "ipadRightPosA", "ipadRightPosB"},
        {1, "iphone4LeftPosA", "iphone4LeftPosB", "iphone4RightPosA", "iphone4RightPosB"},
        {2, "iphone5LeftPosA", "iphone5LeftPosB", "iphone5RightPosA", "iphone5RightPosB"},
        {7, "iphone5LeftPosA", "iphone5LeftPosB", "iphone5RightPosA", "iphone5RightPosB"},
    };
    Z_Gallery_MoveCamera g;
    eng::Handle<eng::Object>* fields[] = {&g.ipadLeftPosA,     &g.ipadLeftPosB,     &g.ipadRightPosA,
                                          &g.ipadRightPosB,    &g.iphone4LeftPosA,  &g.iphone4LeftPosB,
                                          &g.iphone4RightPosA, &g.iphone4RightPosB, &g.iphone5LeftPosA,
                                          &g.iphone5LeftPosB,  &g.iphone5RightPosA, &g.iphone5RightPosB};
    const char* names[] = {"ipadLeftPosA",    "ipadLeftPosB",    "ipadRightPosA",    "ipadRightPosB",
                           "iphone4LeftPosA", "iphone4LeftPosB", "iphone4RightPosA", "iphone4RightPosB",
                           "iphone5LeftPosA", "iphone5LeftPosB", "iphone5RightPosA", "iphone5RightPosB"};
    world.registerScene("markers", [&] {
        for (int i = 0; i < 12; ++i)
            *fields[i] = &eng::Object::create(names[i]);
    });
    d.open("markers");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screenState);
        g.chooseBorders(c.screenState);
        EXPECT_EQ(g.cameraBorderPosA->name(), c.a);
        EXPECT_EQ(g.cameraBorderPosB->name(), c.b);
        EXPECT_EQ(g.cameraBorderPosC->name(), c.c);
        EXPECT_EQ(g.cameraBorderPosD->name(), c.d);
    }
}

TEST_F(ScrollingCamera, TheGalleryScrollerKeepsTheCameraItselfInsideItsMarkers) {
    // Here B and C bound the camera's own x: past B (+30) a drag moves a tenth and a release springs
    // back to x 30; the hard limits are A (15) ... D (-15), so use wider ones.
    open<Z_Gallery_MoveCamera>(+[](Z_Gallery_MoveCamera& s, eng::Object* const(&m)[4]) {
        m[0]->setLocalPosition({40, 0, 0});
        m[3]->setLocalPosition({-40, 0, 0});
        s.iphone5LeftPosA = m[0];
        s.iphone5LeftPosB = m[1];
        s.iphone5RightPosA = m[2];
        s.iphone5RightPosB = m[3];
        s.screenState = 2;
    });
    placeCamera(0.0f);
    drag(upper(), 72.0f);
    EXPECT_NEAR(camX(), 2.0f, 0.02f) << "free in the middle";
    d.release(d.pointer());
    d.press(upper());
    d.release(upper());

    placeCamera(31.0f);
    drag(upper(), 72.0f);
    EXPECT_NEAR(camX(), 31.2f, 0.02f) << "a tenth past B";
    d.release(d.pointer());
    d.seconds(2.0f);
    EXPECT_NEAR(camX(), kB, 1e-3f);

    placeCamera(-31.0f);
    drag(upper(), 36.0f);
    d.release(d.pointer());
    d.seconds(2.0f);
    EXPECT_NEAR(camX(), kC, 1e-3f);
}
