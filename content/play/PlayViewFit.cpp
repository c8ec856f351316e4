#include "content/play/PlayViewFit.h"

#include "content/play/PlayLayout.h"
#include "content/play/PlayScene.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Object.h"

namespace ms::content {

namespace {
constexpr const char* kHose = "Waterpipe";
}

void PlayViewFit::awake() {
    // The scene was framed for the screen it was built on.
    width_ = eng::Screen::width();
    height_ = eng::Screen::height();
}

void PlayViewFit::lateUpdate() {
    if (eng::Screen::width() == width_ && eng::Screen::height() == height_)
        return;
    width_ = eng::Screen::width();
    height_ = eng::Screen::height();
    const layout::ViewFit fit = layout::fitScreen();
    applyPlayView(fit);
    // The hose keeps its height (its component moves it up and down) and hangs in the new view.
    if (eng::Object* hose = eng::Object::findIncludingInactive(kHose)) {
        eng::Vec3 p = hose->position();
        p.x = layout::hoseX(fit);
        hose->setPosition(p);
    }
}

} // namespace ms::content
