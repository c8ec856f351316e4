#include "content/play/PlayViewFit.h"

#include "content/play/PlayLayout.h"
#include "content/play/PlayScene.h"
#include "engine/platform/Screen.h"

namespace ms::content {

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
    applyPlayView(layout::fitScreen());
}

} // namespace ms::content
