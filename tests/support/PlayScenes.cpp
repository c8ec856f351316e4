/*
 * Registers the real play scenes for tests and turns pointer actions into input events followed by
 * frames. Each action first queues its events and then runs the world, so its effects can be
 * checked as soon as it returns. World positions become pointer positions through the main camera,
 * which therefore has to exist, and the driver remembers its last point so that drags can continue
 * from it.
 */
#include "support/PlayScenes.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "content/Content.h"
#include "content/play/PlayScene.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/NewPub.h"
#include "game/core/Pub_FindName.h"
#include "game/toolbar/ToolBarControl.h"

namespace ms::test {

using eng::Object;
using eng::Vec3;

void registerPlayScenes(eng::World& world) { registerContent(world); }

void registerPlayScene(eng::World& world, std::string_view scene, std::function<void()> fixture) {
    for (const content::PonyInfo& pony : content::kPonies)
        if (pony.scene == scene) {
            // The scene is built long after this function returns, so the fixture is captured by
            // copy. The reference to pony names an element of kPonies, not a loop variable, and
            // stays valid as long as that table does.
            world.registerScene(std::string(scene), [&pony, fixture] {
                fixture();
                content::buildPlayScene(pony);
            });
            return;
        }
    ADD_FAILURE() << "no play scene " << scene;
}

void resetSession() {
    NewPub::resetDefaults();
    Pub_FindName::resetDefaults();
    ToolBarControl::selectToolKey = false;
    ToolBarControl::distance = {};
    eng::Screen::setSize(1280, 720);
}

void PlayDriver::open(const std::string& scene) {
    world_.loadScene(scene);
    frames(1);
}

void PlayDriver::frames(int n) { world_.runFrames(n, kFrame); }

// Rounds to the nearest whole frame. Without the 0.5 a quotient just under a whole number, such as
// 2.9999 for 0.06 s, would lose a frame.
void PlayDriver::seconds(float s) { frames(static_cast<int>(s / kFrame + 0.5f)); }

Object& PlayDriver::object(std::string_view name) {
    Object* o = Object::findIncludingInactive(name);
    EXPECT_NE(o, nullptr) << "scene object " << name;
    // EXPECT only records the failure, so the throw is needed to avoid returning a reference to
    // nothing.
    if (!o)
        throw std::runtime_error("missing scene object " + std::string(name));
    return *o;
}

eng::Vec2 PlayDriver::screenOf(Vec3 world) {
    eng::Camera* cam = eng::Camera::main();
    if (!cam)
        return {};
    Vec3 p = cam->worldToScreenPoint(world);
    return {p.x, p.y};
}

eng::Vec2 PlayDriver::screenOf(std::string_view name) {
    Object& o = object(name);
    if (auto* c = o.getComponent<eng::Collider>())
        return screenOf(c->bounds().center);
    return screenOf(o.position());
}

eng::Vec2 PlayDriver::screenDelta(Vec3 worldDelta) { return screenOf(worldDelta) - screenOf(Vec3{}); }

void PlayDriver::press(eng::Vec2 p) {
    pointer_ = p;
    eng::InputSystem::get().push(eng::InputEvent::pointerMove(p));
    eng::InputSystem::get().push(eng::InputEvent::pointerDown(p));
    frames(1);
}

void PlayDriver::moveTo(eng::Vec2 p) {
    pointer_ = p;
    eng::InputSystem::get().push(eng::InputEvent::pointerMove(p));
    frames(1);
}

void PlayDriver::release(eng::Vec2 p) {
    pointer_ = p;
    eng::InputSystem::get().push(eng::InputEvent::pointerMove(p));
    eng::InputSystem::get().push(eng::InputEvent::pointerUp(p));
    frames(1);
}

void PlayDriver::tap(eng::Vec2 p, float holdSeconds) {
    press(p);
    seconds(holdSeconds);
    release(p);
}

void PlayDriver::dragBy(eng::Vec2 delta, int steps) {
    // moveTo overwrites pointer_, so the start is saved first and each step is measured from it.
    const eng::Vec2 from = pointer_;
    for (int i = 1; i <= steps; ++i)
        moveTo(from + delta * (static_cast<float>(i) / static_cast<float>(steps)));
}

void PlayDriver::backKey() {
    eng::InputSystem::get().push(eng::InputEvent::backKey());
    frames(1);
}

} // namespace ms::test
