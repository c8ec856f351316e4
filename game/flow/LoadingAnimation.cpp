/*
 * Hangs its object on the main camera once, at start, and then lets a repeating delayed call step
 * the flipbook through LoadingScene::stepFlipbook, keeping the returned number for the next step.
 */
#include "game/flow/LoadingAnimation.h"

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "game/flow/LoadingScene.h"
#include "game/flow/StartupMessages.h"

namespace {
constexpr float kIndicatorDepth = 5.0f;
constexpr float kIndicatorInset = 0.1f; // of the screen height, from the right and the bottom edge
} // namespace

void LoadingAnimation::bindMessages(eng::MessageTable<LoadingAnimation>& t) {
    t.on(msg::PlayLoadingAn, &LoadingAnimation::PlayLoadingAn);
}

void LoadingAnimation::start() {
    if (eng::Camera* cam = eng::Camera::main()) {
        object().setParent(&cam->object(), false);
        object().setLocalPosition({0, 0, kIndicatorDepth});
        const float w = static_cast<float>(eng::Screen::width());
        const float h = static_cast<float>(eng::Screen::height());
        // The inset is scaled by h / w to be equally wide in pixels on both edges: at 1920x1080, x
        // is 1 - 0.1 * 1080 / 1920 = 0.94375, so both insets are 108 pixels.
        object().setPosition(
            cam->viewportToWorldPoint({1.0f - kIndicatorInset * h / w, kIndicatorInset, kIndicatorDepth}));
    } else {
        eng::logWarning("LoadingAnimation: no main camera; the indicator stays where it is");
    }
    invokeRepeating(msg::PlayLoadingAn, 0.0f, speed);
}

void LoadingAnimation::PlayLoadingAn() { flameNumber = LoadingScene::stepFlipbook(object(), flameNumber); }
