#pragma once
// A headless play-scene stand-in for the washing tests: an orthographic main camera over the pony's
// area (world y 0 .. 19), pointer input in world coordinates, fixed 60 Hz frames, a seeded random
// source and the session state reset around every test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/messaging/MessageTable.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/NewPub.h"
#include "game/core/Pub_FindName.h"
#include "game/core/SceneNames.h"
#include "game/hair/HairMessages.h"
#include "game/washing/WashingMessages.h"

namespace washtest {

inline constexpr float kFrame = 1.0f / 60.0f;

// Counts the washing and hair messages that reach its object.
class Recorder : public eng::Component {
    ENG_COMPONENT(Recorder)
  public:
    static void bindMessages(eng::MessageTable<Recorder>& t) {
        t.on(msg::HairDown, &Recorder::onHairDown);
        t.on(msg::HideShampoo, &Recorder::onHideShampoo);
        t.on(msg::ShowNext_Water, &Recorder::onShowNextWater);
        t.on(msg::washing_out::WaterCloser, &Recorder::onWaterCloser);
    }
    int hairDown = 0, hideShampoo = 0, showNextWater = 0, waterCloser = 0;
    void onHairDown() { ++hairDown; }
    void onHideShampoo() { ++hideShampoo; }
    void onShowNextWater() { ++showNextWater; }
    void onWaterCloser() { ++waterCloser; }
};

class WashScene : public ::testing::Test {
  protected:
    void SetUp() override {
        NewPub::resetDefaults();
        Pub_FindName::resetDefaults();
        eng::Screen::setSize(1600, 900);
        eng::Random::seed(20240611);
        eng::Object& cam = world.createObject(std::string(names::MainCamera));
        cam.setTag(eng::Camera::kMainTag);
        cam.setPosition({0.0f, 9.5f, -50.0f});
        auto& c = cam.addComponent<eng::Camera>();
        c.setOrthographic(true);
        c.setOrthographicSize(9.5f);
        camera = &c;
    }
    void TearDown() override {
        NewPub::resetDefaults();
        Pub_FindName::resetDefaults();
    }

    eng::Vec2 toScreen(eng::Vec2 w) const {
        const eng::Vec3 s = camera->worldToScreenPoint({w.x, w.y, 0.0f});
        return {s.x, s.y};
    }
    void moveTo(eng::Vec2 w) { eng::InputSystem::get().push(eng::InputEvent::pointerMove(toScreen(w))); }
    void press(eng::Vec2 w) {
        moveTo(w);
        eng::InputSystem::get().push(eng::InputEvent::pointerDown(toScreen(w)));
    }
    void release(eng::Vec2 w) { eng::InputSystem::get().push(eng::InputEvent::pointerUp(toScreen(w))); }
    void frame(int n = 1) { world.runFrames(n, kFrame); }
    void seconds(float s) { world.runFor(s, kFrame); }

    // A visible quad with its own material, for components that swap pictures.
    eng::Object& quad(const std::string& name, eng::Vec3 at, eng::Object* parent = nullptr) {
        eng::Object& o = world.createObject(name, parent);
        o.setPosition(at);
        o.addComponent<eng::MeshFilter>(eng::Ref<eng::Mesh>::make(eng::Mesh::quad(1, 1)));
        o.addComponent<eng::MeshRenderer>(eng::Ref<eng::Material>::make("Unlit/Transparent"));
        return o;
    }
    // Objects of the active scene whose name is `name`.
    int countNamed(const std::string& name) {
        int n = 0;
        world.forEachObject([&](eng::Object& o) {
            if (!o.isDestroyed() && o.name() == name)
                ++n;
        });
        return n;
    }

    eng::World world;
    eng::Camera* camera = nullptr;
};

} // namespace washtest
