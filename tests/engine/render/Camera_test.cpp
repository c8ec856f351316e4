#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

using namespace eng;

namespace {

void expectNear(Vec3 a, Vec3 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

class CameraTest : public ::testing::Test {
  protected:
    void SetUp() override { Screen::setSize(800, 400); }
    void TearDown() override { Screen::setSize(1280, 720); }

    Camera& makeCamera(Vec3 pos, bool ortho, const char* name = "Cam") {
        Object& o = world.createObject(name);
        o.setPosition(pos);
        Camera& c = o.addComponent<Camera>();
        c.setOrthographic(ortho);
        return c;
    }

    World world;
};

struct OrthoCase {
    Vec3 screen;
    Vec3 world;
};

TEST_F(CameraTest, OrthographicScreenPointsMapToTheVisibleBox) {
    // Half height 5 on an 800 x 400 screen: the view spans x -10..10, y -5..5 around the camera.
    Camera& cam = makeCamera({1, 2, -10}, true);
    cam.setOrthographicSize(5);
    const OrthoCase cases[] = {
        {{400, 200, 10}, {1, 2, 0}},
        {{0, 0, 10}, {-9, -3, 0}},
        {{800, 400, 4}, {11, 7, -6}},
        {{600, 100, 10}, {6, -0.5f, 0}},
    };
    for (const auto& c : cases) {
        expectNear(cam.screenToWorldPoint(c.screen), c.world);
        expectNear(cam.worldToScreenPoint(c.world), c.screen);
    }
    EXPECT_FLOAT_EQ(cam.aspect(), 2.0f);
}

TEST_F(CameraTest, PerspectiveViewportPointsLieOnTheFrustum) {
    Screen::setSize(500, 500);
    Camera& cam = makeCamera({0, 0, 0}, false);
    cam.setFieldOfView(90);
    // tan(45) = 1: at distance d the view reaches d to each side.
    expectNear(cam.viewportToWorldPoint({1, 0.5f, 2}), {2, 0, 2});
    expectNear(cam.viewportToWorldPoint({0, 1, 3}), {-3, 3, 3});
    expectNear(cam.worldToViewportPoint({1, -1, 4}), {0.625f, 0.375f, 4});
    expectNear(cam.worldToScreenPoint({1, -1, 4}), {312.5f, 187.5f, 4});
}

TEST_F(CameraTest, ConversionsFollowTheCameraRotation) {
    Camera& cam = makeCamera({0, 0, 0}, false);
    // Turning 90 degrees about y makes the camera look along +x (left-handed).
    cam.object().setEulerAngles({0, 90, 0});
    expectNear(cam.viewportToWorldPoint({0.5f, 0.5f, 5}), {5, 0, 0});
    expectNear(cam.worldToViewportPoint({7, 0, 0}), {0.5f, 0.5f, 7});
}

TEST_F(CameraTest, ProjectionMatrixAgreesWithTheViewportConversions) {
    // The renderer draws with the matrices; picking uses the conversions. They must see the same picture.
    for (bool ortho : {true, false}) {
        Camera& cam = makeCamera({0.5f, -1, -8}, ortho);
        cam.object().setEulerAngles({10, 20, 5});
        cam.setFieldOfView(50);
        cam.setOrthographicSize(3);
        const Mat4 viewProj = cam.projectionMatrix() * cam.worldToCameraMatrix();
        for (Vec3 v : {Vec3{0.2f, 0.7f, 6}, Vec3{0.9f, 0.1f, 12}, Vec3{0.5f, 0.5f, 1}}) {
            Vec3 w = cam.viewportToWorldPoint(v);
            Vec3 ndc = viewProj.transformPoint(w);
            EXPECT_NEAR(ndc.x, v.x * 2 - 1, 1e-3f) << (ortho ? "ortho" : "perspective");
            EXPECT_NEAR(ndc.y, v.y * 2 - 1, 1e-3f) << (ortho ? "ortho" : "perspective");
            EXPECT_GT(ndc.z, -1.0f);
            EXPECT_LT(ndc.z, 1.0f);
        }
        Object::destroy(&cam.object());
        world.step(0.01f);
    }
}

TEST_F(CameraTest, RaysStartOnTheNearPlaneAndPassThroughThePoint) {
    Camera& ortho = makeCamera({0, 0, -10}, true, "Ortho");
    ortho.setOrthographicSize(5);
    Ray r = ortho.screenPointToRay({600, 300, 0});
    expectNear(r.origin, {5, 2.5f, -10 + ortho.nearClipPlane()});
    expectNear(r.direction, {0, 0, 1});

    Camera& persp = makeCamera({0, 1, -5}, false, "Persp");
    Ray p = persp.screenPointToRay({100, 350, 0});
    Vec3 far = persp.screenToWorldPoint({100, 350, 20});
    Vec3 toFar = (far - p.origin).normalized();
    expectNear(toFar, p.direction);
    EXPECT_NEAR(Vec3::dot(p.origin - Vec3{0, 1, -5}, Vec3::forward()), persp.nearClipPlane(), 1e-4f);
}

TEST_F(CameraTest, ViewportRectAndTargetTextureSetPixelsAndAspect) {
    Camera& cam = makeCamera({0, 0, -10}, true);
    cam.setRect({0.5f, 0, 0.5f, 1});
    Rect pr = cam.pixelRect();
    EXPECT_FLOAT_EQ(pr.x, 400);
    EXPECT_FLOAT_EQ(pr.width, 400);
    EXPECT_FLOAT_EQ(cam.aspect(), 1.0f);
    // Screen x 600 is the middle of the right half.
    expectNear(cam.screenToViewportPoint({600, 200, 3}), {0.5f, 0.5f, 3});

    cam.setRect({0, 0, 1, 1});
    cam.setTargetTexture(Ref<RenderTexture>::make(300, 100, 0));
    EXPECT_FLOAT_EQ(cam.aspect(), 3.0f);
    EXPECT_EQ(cam.pixelWidth(), 300);
    Screen::setSize(100, 900); // the screen no longer matters
    EXPECT_FLOAT_EQ(cam.aspect(), 3.0f);
    cam.setAspect(1.5f);
    EXPECT_FLOAT_EQ(cam.aspect(), 1.5f);
    cam.resetAspect();
    EXPECT_FLOAT_EQ(cam.aspect(), 3.0f);
}

TEST_F(CameraTest, MainCameraFollowsTheTagAndIsLookedUpEachTime) {
    Camera& mainCam = makeCamera({0, 0, -10}, true, "Main Camera");
    Camera& filter = makeCamera({0, 0, -10}, true, "Camera_Filter");
    mainCam.object().setTag("MainCamera");
    EXPECT_EQ(Camera::main(), &mainCam);

    // The toolbar swaps the tags while its pages move.
    mainCam.object().setTag("Untagged");
    filter.object().setTag("MainCamera");
    EXPECT_EQ(Camera::main(), &filter);

    filter.setEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    mainCam.object().setTag("MainCamera");
    EXPECT_EQ(Camera::main(), &mainCam);
    mainCam.object().setActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, AllCamerasListsEnabledCamerasOnActiveObjects) {
    Camera& a = makeCamera({}, true, "A");
    Camera& b = makeCamera({}, true, "B");
    Camera& c = makeCamera({}, true, "C");
    b.setEnabled(false);
    c.object().setActive(false);
    auto all = Camera::allCameras();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0], &a);
}

} // namespace
