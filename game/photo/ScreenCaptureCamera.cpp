/*
 * Takes a photograph through a camera that stays disabled between shots. start() gives the camera
 * an off-screen target and leaves it off. arm() refreshes the target size, view size and effect
 * switches before turning it on, and read() copies the pixels out and turns it off again. An arm()
 * with no read() after it leaves the camera drawing every frame.
 */
#include "game/photo/ScreenCaptureCamera.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/RenderSystem.h"

namespace {

constexpr int kCaptureDepthBits = 24;

} // namespace

void ScreenCaptureCamera::start() {
    eng::Camera* cam = mainCam.get();
    if (!cam) {
        eng::logWarning("ScreenCaptureCamera: no capture camera; photographs stay empty");
        return;
    }
    // A target the camera had before is let go: the camera draws into a picture of the screen's size.
    cam->setTargetTexture({});
    // Each side is at least 1, so a screen reporting 0 x 0 still gives a 1 x 1 target.
    renderTexture = eng::Ref<eng::RenderTexture>::make(std::max(1, eng::Screen::width()),
                                                       std::max(1, eng::Screen::height()), kCaptureDepthBits);
    renderTexture->setName("ScreenCapture");
    cam->setTargetTexture(renderTexture);
    cam->setEnabled(false);
}

void ScreenCaptureCamera::fitToScreen() {
    const int w = std::max(1, eng::Screen::width());
    const int h = std::max(1, eng::Screen::height());
    if (renderTexture && (renderTexture->width() != w || renderTexture->height() != h))
        renderTexture->resize(w, h);
}

void ScreenCaptureCamera::arm() {
    eng::Camera* cam = mainCam.get();
    if (!cam || !renderTexture)
        return;
    fitToScreen();
    if (eng::Camera* view = followCam.get())
        cam->setOrthographicSize(view->orthographicSize());
    mirrorFilters();
    cam->setEnabled(true);
}

void ScreenCaptureCamera::mirrorFilters() {
    eng::Object* filter = filterCam.get();
    if (!filter)
        return;
    // Effects pair up by index as far as the shorter list: with three there and two here, the
    // third is ignored.
    const auto from = filter->getComponents<eng::ImageEffect>();
    const auto to = object().getComponents<eng::ImageEffect>();
    for (std::size_t i = 0; i < from.size() && i < to.size(); ++i)
        to[i]->setEnabled(from[i]->enabled());
}

bool ScreenCaptureCamera::read(eng::Image& picture) {
    eng::Camera* cam = mainCam.get();
    eng::RenderSystem* renderer = eng::RenderSystem::current();
    const bool ok = cam && renderTexture && renderer && renderer->readTargetBottomUp(*renderTexture, picture);
    // Done before the result is checked, so a failed read stops the camera too.
    if (cam)
        cam->setEnabled(false);
    if (!ok) {
        if (!warnedNoRead_)
            eng::logWarning("ScreenCaptureCamera: the capture picture could not be read; no photograph");
        warnedNoRead_ = true;
        // On failure the caller gets an empty image, not leftover pixels.
        picture = eng::Image{};
    }
    return ok;
}
