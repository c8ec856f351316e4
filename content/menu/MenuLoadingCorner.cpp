/*
 * Pins a flipbook to the main camera and advances it by game time. start() places the object and
 * shows the first step; update() then gathers frame time in sinceStep_ and calls PlayLoadingAn()
 * for each full interval, which moves the visible frame on by one child.
 */
#include "content/menu/MenuLoadingCorner.h"

#include "content/menu/MenuLayout.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace ms::content {

namespace {

void showFrame(eng::Object& flipbook, int i, bool on) {
    if (eng::Object* frame = flipbook.child(i))
        if (auto* r = frame->getComponent<eng::Renderer>())
            r->setEnabled(on);
}

} // namespace

void MenuLoadingCorner::start() {
    if (eng::Camera* cam = eng::Camera::main()) {
        object().setParent(&cam->object(), false);
        object().setLocalRotation({});
        const float h = static_cast<float>(eng::Screen::height());
        const float w = static_cast<float>(eng::Screen::width());
        // Scaling by h / w makes the side gap as long as the bottom one: at 1600 x 900 it is
        // 0.05625 of the width, 90 pixels, like 0.1 of the height.
        const float inset = w > 0 ? 0.1f * h / w : 0.1f;
        object().setPosition(cam->viewportToWorldPoint({1.0f - inset, 0.1f, menulayout::kIndicatorZ}));
    }
    PlayLoadingAn();
}

void MenuLoadingCorner::update() {
    // One step every `speed` seconds of game time after the first one at start.
    sinceStep_ += eng::World::current().time().deltaTime;
    // A long frame takes several steps: 0.3 s at 0.125 runs two and keeps 0.05. A speed of zero
    // would never end the loop, hence the guard.
    while (speed > 0 && sinceStep_ >= speed) {
        sinceStep_ -= speed;
        PlayLoadingAn();
    }
}

void MenuLoadingCorner::PlayLoadingAn() {
    const int frames = object().childCount();
    if (frames == 0)
        return;
    if (flameNumber >= frames)
        flameNumber = 0;
    // Hiding comes before showing so that a flipbook with a single child, where both calls hit the
    // same frame, stays visible.
    showFrame(object(), flameNumber, false);
    showFrame(object(), flameNumber + 1 >= frames ? 0 : flameNumber + 1, true);
    ++flameNumber;
}

} // namespace ms::content
