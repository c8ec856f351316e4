#pragma once
#include "game/gallery/BackdropScroller.h"

// Scroller of the menu's panorama, on the main camera: the child drags the backdrop ("GalleryBG")
// sideways and the visible edges of the screen are kept inside the border markers: the screen's left
// edge springs back onto cameraBorderPosB, its right edge onto cameraBorderPosC, and the camera's x
// stays within cameraBorderPosD ... cameraBorderPosA. The menu's automatic pan reads the borders and
// m_wHalfCamera.
class MoveCamera : public BackdropScroller {
    ENG_COMPONENT(MoveCamera)
  public:
    /// Screen edge that starts short of cameraBorderPosB.
    static constexpr float kStartInset = 0.1f;

    void start() override;

    /// Measures the screen's edges at depth 0 and the half width from the main camera.
    void updateCameraBorder();

    float m_xCameraLeft = 0;
    float m_xCameraRight = 0;
    float m_wHalfCamera = 0;

  protected:
    void refresh() override { updateCameraBorder(); }
    bool bTest() const override;
    bool cTest() const override;
    float bTarget() const override;
    float cTarget() const override;
};
