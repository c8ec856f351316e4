#pragma once
// A headless play-scene stand-in for the leg-tape and painting tests: an orthographic main camera over
// the pony's area (world y 0 .. 19), pointer input in world coordinates, fixed 60 Hz frames and the
// session state reset around every test.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/MeshCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/NewPub.h"
#include "game/core/Pub_FindName.h"
#include "game/core/SceneNames.h"

namespace colourtest {

inline constexpr float kColourFrame = 1.0f / 60.0f;

class ColourScene : public ::testing::Test {
  protected:
    void SetUp() override {
        NewPub::resetDefaults();
        Pub_FindName::resetDefaults();
        eng::Screen::setSize(1600, 900);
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
    void frame(int n = 1) { world.runFrames(n, kColourFrame); }
    void seconds(float s) { world.runFor(s, kColourFrame); }

    // A quad of the size with its own material, optionally showing a texture.
    eng::Object& quad(const std::string& name, eng::Vec3 at, eng::Vec2 size, eng::Object* parent = nullptr,
                      eng::Ref<eng::Texture> tex = {}) {
        eng::Object& o = world.createObject(name, parent);
        o.setPosition(at);
        o.addComponent<eng::MeshFilter>(eng::Ref<eng::Mesh>::make(eng::Mesh::quad(size.x, size.y)));
        auto mat = eng::Ref<eng::Material>::make("Unlit/Transparent");
        if (tex)
            mat->setMainTexture(tex);
        o.addComponent<eng::MeshRenderer>(mat);
        return o;
    }

    // A W x H texture with every texel the colour.
    static eng::Ref<eng::Texture> filled(int w, int h, eng::Color c) {
        auto t = eng::Ref<eng::Texture>::make(w, h);
        t->fill(c);
        return t;
    }

    eng::World world;
    eng::Camera* camera = nullptr;
};

} // namespace colourtest
