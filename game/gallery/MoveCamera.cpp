/*
 * Projects the screen's left and right edges into world x and derives from them the border tests
 * and the camera positions that put an edge exactly on its marker.
 */
#include "game/gallery/MoveCamera.h"

#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace {
constexpr int kMoveCameraFrameRate = 60;
}

void MoveCamera::start() {
    eng::Platform::setTargetFrameRate(kMoveCameraFrameRate);
    eng::Input::setMultiTouchEnabled(false);
    updateCameraBorder();
    if (eng::Object* cam = cameraObject())
        cam->translate({borderX(cameraBorderPosB) - kStartInset - m_xCameraLeft, 0, 0});
    updateCameraBorder();
}

void MoveCamera::updateCameraBorder() {
    eng::Camera* cam = eng::Camera::main();
    if (!cam)
        return;
    m_xCameraLeft = cam->screenToWorldPoint({0, 0, 0}).x;
    m_xCameraRight = cam->screenToWorldPoint({static_cast<float>(eng::Screen::width()), 0, 0}).x;
    // Negative when the left edge lies at a smaller x than the camera, so bTarget subtracts it and
    // cTarget adds it: with -4 and a B marker at -10, bTarget gives -6.
    m_wHalfCamera = m_xCameraLeft - cam->object().position().x;
}

bool MoveCamera::bTest() const { return m_xCameraLeft > borderX(cameraBorderPosB); }

bool MoveCamera::cTest() const { return m_xCameraRight < borderX(cameraBorderPosC); }

float MoveCamera::bTarget() const { return borderX(cameraBorderPosB) - m_wHalfCamera; }

float MoveCamera::cTarget() const { return borderX(cameraBorderPosC) + m_wHalfCamera; }
