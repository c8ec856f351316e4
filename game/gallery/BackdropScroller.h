#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class Camera;
}

// The drag rules MoveCamera and Z_Gallery_MoveCamera share: the pointer's movement over a backdrop
// tagged "GalleryBG" moves the main camera sideways; soft zones slow it to a tenth, hard limits
// (cameraBorderPosD below, cameraBorderPosA above) stop it; on release it springs back onto a soft
// border or glides to a halt. The two differ in what the soft-border tests measure.
class BackdropScroller : public eng::Component {
  public:
    static constexpr float kMaxStep = 2.0f;    // largest drag step per frame
    static constexpr float kSoftFactor = 0.1f; // a soft zone slows the camera to a tenth
    static constexpr float kSpringSpeed = 1.0f;
    static constexpr float kGlideSpeed = 2.0f;
    static constexpr float kCameraZ = 20.0f;

    void update() override;
    void lateUpdate() override;

    /// Update callback of the glide: one step of the given speed, or the spring-back when a test holds.
    void CameraAutoMove(float value);

    eng::Ray ray;
    eng::RaycastHit hit;
    eng::Vec3 lateHitPoint;
    float cameraX = 0;
    float cameraSpeed = 0;
    eng::Handle<eng::Object> cameraBorderPosA;
    eng::Handle<eng::Object> cameraBorderPosB;
    eng::Handle<eng::Object> cameraBorderPosC;
    eng::Handle<eng::Object> cameraBorderPosD;

  protected:
    /// Measures what the tests need (each frame and at each glide step).
    virtual void refresh() {}
    /// The soft-border tests and the camera x each springs back to.
    virtual bool bTest() const = 0;
    virtual bool cTest() const = 0;
    virtual float bTarget() const = 0;
    virtual float cTarget() const = 0;

    /// The main camera's object, or null.
    static eng::Object* cameraObject();
    /// x of a border marker (0, with one log line per component, when it is unset).
    float borderX(const eng::Handle<eng::Object>& marker) const;

  private:
    bool backdropHit();
    bool springBack();
    void step(float speed);

    bool dragging_ = false;
    mutable bool warned_ = false;
};
