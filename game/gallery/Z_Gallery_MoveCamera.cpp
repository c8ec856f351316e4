/*
 * Gives the scroller base class the border tests and targets of the gallery wall. start picks one
 * marker set through chooseBorders, and the overrides then read the B and C markers, so the choice
 * must come before the first test.
 */
#include "game/gallery/Z_Gallery_MoveCamera.h"

#include "engine/input/Input.h"
#include "engine/platform/Platform.h"

namespace {
constexpr int kGalleryCameraFrameRate = 60;
}

void Z_Gallery_MoveCamera::start() {
    eng::Platform::setTargetFrameRate(kGalleryCameraFrameRate);
    eng::Input::setMultiTouchEnabled(false);
    chooseBorders(screenState);
}

void Z_Gallery_MoveCamera::chooseBorders(int screenClass) {
    switch (screenClass) {
    case 0:
        cameraBorderPosA = ipadLeftPosA;
        cameraBorderPosB = ipadLeftPosB;
        // The right-hand pair fills C and D: right A becomes C and right B becomes D, in each set.
        cameraBorderPosC = ipadRightPosA;
        cameraBorderPosD = ipadRightPosB;
        break;
    case 1:
        cameraBorderPosA = iphone4LeftPosA;
        cameraBorderPosB = iphone4LeftPosB;
        cameraBorderPosC = iphone4RightPosA;
        cameraBorderPosD = iphone4RightPosB;
        break;
    default:
        cameraBorderPosA = iphone5LeftPosA;
        cameraBorderPosB = iphone5LeftPosB;
        cameraBorderPosC = iphone5RightPosA;
        cameraBorderPosD = iphone5RightPosB;
        break;
    }
}

float Z_Gallery_MoveCamera::cameraPosX() const {
    const eng::Object* cam = cameraObject();
    return cam ? cam->position().x : 0.0f;
}

// The comparison is strict, so a camera exactly on the B marker gives false; cTest does the same
// at C.
bool Z_Gallery_MoveCamera::bTest() const { return cameraPosX() > borderX(cameraBorderPosB); }

bool Z_Gallery_MoveCamera::cTest() const { return cameraPosX() < borderX(cameraBorderPosC); }

float Z_Gallery_MoveCamera::bTarget() const { return borderX(cameraBorderPosB); }

float Z_Gallery_MoveCamera::cTarget() const { return borderX(cameraBorderPosC); }
