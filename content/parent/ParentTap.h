#pragma once

namespace eng {
class Camera;
class Object;
} // namespace eng

namespace ms::content {

/// The camera the parent screens are seen through: the one of the screen `any` belongs to, or the main
/// camera when the screen brings none (the gate and the parent area bring their own, so their controls
/// answer wherever the screen was opened).
eng::Camera* parentScreensCamera(const eng::Object& any);

/// The nearest object of the UI layer under the pointer, seen through `cam`; null with no camera.
eng::Object* parentScreensHit(eng::Camera* cam);

/// The press and release of a control of the parent screens: a press on the control holds it (it
/// shrinks by the held scale) and a release lets it go; the release is a tap when the pointer is still
/// on the control. Only the nearest collider under the pointer counts, so a panel in front takes the taps.
class ParentTap {
  public:
    explicit ParentTap(float heldScale) : heldScale_(heldScale) {}

    /// Follows the pointer for one frame; true on the frame a tap on `control` ends.
    bool tapped(eng::Object& control);

  private:
    void setHeld(eng::Object& control, bool held) const;

    float heldScale_;
    bool pressed_ = false;
};

} // namespace ms::content
