// The press and release shared by the gate's keys and the parent screens' buttons: a tap needs the press
// and the release on the control, seen through the camera of the control's own screen, and the nearest
// collider under the pointer takes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/parent/ParentTap.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/Layers.h"
#include "support/PlayScenes.h"

namespace {

using ms::test::PlayDriver;

constexpr float kTapProbeHeld = 0.9f;
// The screen stands far from the main camera, which therefore never sees it.
constexpr eng::Vec3 kTapScreenAt{0, 5000, 0};

// Counts the taps of its object and keeps the object's scale at every frame.
class TapProbe : public eng::Component {
    ENG_COMPONENT(TapProbe)
  public:
    void update() override {
        if (tap.tapped(object()))
            ++taps;
        scales.push_back(object().localScale().x);
    }
    ms::content::ParentTap tap{kTapProbeHeld};
    int taps = 0;
    std::vector<float> scales;
};

eng::Camera& addTapCamera(eng::Object& o) {
    auto& c = o.addComponent<eng::Camera>();
    c.setOrthographic(true);
    c.setOrthographicSize(5);
    return c;
}

class ParentTapTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ms::test::resetSession();
        world.registerScene("tap", [] {
            eng::Object& main = eng::Object::create("Main Camera");
            main.setTag(eng::Camera::kMainTag);
            main.setLocalPosition({0, 0, -10});
            addTapCamera(main);
            eng::Object& screen = eng::Object::create("Screen");
            screen.setLocalPosition(kTapScreenAt);
            eng::Object& cam = eng::Object::create("ScreenCamera", &screen);
            cam.setLocalPosition({0, 0, -10});
            addTapCamera(cam);
            // A 2 x 2 key at the screen's centre, its right quarter under a panel nearer the camera.
            eng::Object& key = eng::Object::create("Key", &screen);
            key.setLayer(layers::UI);
            key.addComponent<eng::BoxCollider>(eng::Vec3{0, 0, 0}, eng::Vec3{2, 2, 1});
            key.addComponent<TapProbe>();
            eng::Object& panel = eng::Object::create("Panel", &screen);
            panel.setLayer(layers::UI);
            panel.setLocalPosition({1, 0, -2});
            panel.addComponent<eng::BoxCollider>(eng::Vec3{0, 0, 0}, eng::Vec3{1, 2, 1});
        });
        d.open("tap");
    }
    void TearDown() override { ms::test::resetSession(); }

    // A point of the screen in its own camera's pixels.
    static eng::Vec2 at(float x, float y) {
        eng::Camera* cam = PlayDriver::object("ScreenCamera").getComponent<eng::Camera>();
        const eng::Vec3 p = cam->worldToScreenPoint(kTapScreenAt + eng::Vec3{x, y, 0});
        return {p.x, p.y};
    }
    static TapProbe& probe() { return *PlayDriver::object("Key").getComponent<TapProbe>(); }

    eng::World world;
    PlayDriver d{world};
};

} // namespace

TEST_F(ParentTapTest, OnlyAPressAndReleaseOnTheControlIsATap) {
    struct Case {
        const char* what;
        eng::Vec2 press, release;
        int taps;
        bool held; // shrunk while pressed
    };
    const Case cases[] = {
        {"press and release on the key", at(-0.5f, 0), at(-0.4f, 0.3f), 1, true},
        {"pressed on the key, released beside it", at(-0.5f, 0), at(-3, 0), 0, true},
        {"pressed beside the key, released on it", at(-3, 0), at(-0.5f, 0), 0, false},
        {"pressed and released on the panel in front of the key", at(0.75f, 0), at(0.75f, 0), 0, false},
        {"pressed on the key, released on the panel in front of it", at(-0.5f, 0), at(0.75f, 0), 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TapProbe& p = probe();
        p.taps = 0;
        d.press(c.press);
        EXPECT_FLOAT_EQ(p.scales.back(), c.held ? kTapProbeHeld : 1.0f);
        d.release(c.release);
        d.frames(1);
        EXPECT_EQ(p.taps, c.taps);
        EXPECT_NEAR(p.scales.back(), 1.0f, 1e-6f) << "the key is let go";
    }
}

TEST_F(ParentTapTest, TheScreenCameraIsUsedBeforeTheMainOne) {
    eng::Object& key = PlayDriver::object("Key");
    EXPECT_EQ(ms::content::parentScreensCamera(key), PlayDriver::object("ScreenCamera").getComponent<eng::Camera>());
    d.tap(at(-0.5f, 0));
    EXPECT_EQ(probe().taps, 1);
    // The same pixel through the main camera looks at empty space.
    EXPECT_EQ(ms::content::parentScreensHit(eng::Camera::main()), nullptr);
    EXPECT_EQ(ms::content::parentScreensHit(nullptr), nullptr);
}
