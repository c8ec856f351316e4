/*
 * Builds an orthographic main camera and turns world points into pixels through whichever camera
 * is main at that moment, so addMainCamera has to run before toScreen can give a useful position.
 */
#include "tests/game/animation_audio/PonyTestCamera.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/SceneNames.h"

namespace ponytest {

void addMainCamera(eng::World& world) {
    eng::Screen::setSize(1600, 900);
    eng::Object& cam = world.createObject(std::string(names::MainCamera));
    cam.setTag(eng::Camera::kMainTag);
    cam.setPosition({0, 9.5f, -50});
    auto& c = cam.addComponent<eng::Camera>();
    c.setOrthographic(true);
    // This is half the view height: centred on y 9.5 it spans 0 to 19.
    c.setOrthographicSize(9.5f);
}

eng::Vec2 toScreen(eng::Vec2 w) {
    eng::Camera* c = eng::Camera::main();
    if (!c)
        return {};
    const eng::Vec3 s = c->worldToScreenPoint({w.x, w.y, 0});
    return {s.x, s.y};
}

} // namespace ponytest
