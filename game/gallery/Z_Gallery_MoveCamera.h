#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Object.h"
#include "game/gallery/BackdropScroller.h"

// Scroller of the gallery wall, on the main camera: like MoveCamera, but it keeps the camera's own x
// inside four markers chosen at start by the screen class (the ipad, iphone4 or iphone5 set):
// cameraBorderPosB and cameraBorderPosC are the soft borders, cameraBorderPosD and cameraBorderPosA
// the hard limits.
class Z_Gallery_MoveCamera : public BackdropScroller {
    ENG_COMPONENT(Z_Gallery_MoveCamera)
  public:
    void start() override;

    /// Picks the four markers of a screen class: 0 the ipad set, 1 the iphone4 set, 2 (and any other
    /// value) the iphone5 set, each in the order A, B, C, D.
    void chooseBorders(int screenState);

    eng::Handle<eng::Object> ipadLeftPosA;
    eng::Handle<eng::Object> ipadLeftPosB;
    eng::Handle<eng::Object> ipadRightPosA;
    eng::Handle<eng::Object> ipadRightPosB;
    eng::Handle<eng::Object> iphone4LeftPosA;
    eng::Handle<eng::Object> iphone4LeftPosB;
    eng::Handle<eng::Object> iphone4RightPosA;
    eng::Handle<eng::Object> iphone4RightPosB;
    eng::Handle<eng::Object> iphone5LeftPosA;
    eng::Handle<eng::Object> iphone5LeftPosB;
    eng::Handle<eng::Object> iphone5RightPosA;
    eng::Handle<eng::Object> iphone5RightPosB;

    /// The screen class the markers are chosen by, set with the scene from the start-up's measure.
    int screenState = 2;

  protected:
    bool bTest() const override;
    bool cTest() const override;
    float bTarget() const override;
    float cTarget() const override;

  private:
    float cameraPosX() const;
};
