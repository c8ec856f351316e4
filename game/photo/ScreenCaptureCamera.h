#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/media/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

// The capture camera of the photographs: it draws the scene without the interface into an off-screen
// picture the size of the screen. It only draws in the frames a photograph is taken in (arm before
// the frame is drawn, read after it), so the scene is not drawn twice in every other frame.
class ScreenCaptureCamera : public eng::Component {
    ENG_COMPONENT(ScreenCaptureCamera)
  public:
    void start() override;

    /// Makes the capture camera draw into its picture in this frame (resized to the screen if the screen
    /// changed since the last photograph).
    void arm();
    /// Reads the picture drawn in this frame (RGBA, rows bottom first) and stops the camera again;
    /// false (logged once) when nothing could be read.
    bool read(eng::Image& picture);

    eng::Handle<eng::Camera> mainCam;
    eng::Ref<eng::RenderTexture> renderTexture;
    /// The view the photograph matches (its size is copied when armed); none keeps the camera's own.
    eng::Handle<eng::Camera> followCam;
    /// The camera whose image effects the photograph shows: the capture camera's own effects, in the
    /// same order, are switched like them when armed.
    eng::Handle<eng::Object> filterCam;

  private:
    void fitToScreen();
    void mirrorFilters();
    bool warnedNoRead_ = false;
};
