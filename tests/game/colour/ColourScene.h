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
#include "tests/game/washing/WashScene.h"

namespace colourtest {

inline constexpr float kColourFrame = washtest::kFrame;

// The washing tests' stage (a main camera over an empty scene, pointer helpers in world units), with
// the colour tests' own quads.
class ColourScene : public washtest::WashScene {
  protected:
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
};

} // namespace colourtest
