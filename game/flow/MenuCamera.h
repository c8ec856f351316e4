#pragma once
#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

// Drag scroller for a horizontal strip: a finger (or the mouse) dragged over the strip's drag area (a
// collider named "Cube" on toolbarlayer) moves the strip along x within [minp, maxp], and a release
// lets it glide on for half a second, slowing with an ease-out-circ curve. The limits depend on the
// screen's shape; the strip starts at its lower limit.
class MenuCamera : public eng::Component {
    ENG_COMPONENT(MenuCamera)
  public:
    /// Screen shapes (long side / short side) that choose the limits: wide above, narrow below.
    static constexpr float kWideShape = 1.6f;
    static constexpr float kNarrowShape = 1.4f;
    /// The strip's x limits per shape.
    static constexpr float kWideMin = 0.0f, kWideMax = 32.65f;
    static constexpr float kNarrowMin = -3.4f, kNarrowMax = 36.0f;
    static constexpr float kMiddleMin = -2.1f, kMiddleMax = 34.8f;
    /// How far the drag rays reach.
    static constexpr float kRayLength = 100.0f;
    /// Length of the glide after a release.
    static constexpr float kInertiaSeconds = 0.5f;

    void start() override;
    void update() override;

    /// Inertia step: moves the strip by v along x, then keeps it within the limits.
    void Moved(float v);
    /// Clamps the strip's x into [minp, maxp] and puts it at (x, 0, 0).
    void Limit();
    /// Cancels the strip's running tweens (the glide).
    void StopMove();

    eng::RaycastHit hit;
    eng::Vec3 position;              ///< pointer position in the world (mouse)
    eng::Vec3 temp;                  ///< strip position minus pointer position at the press (mouse)
    float tempx = 0.0f;              ///< the strip's last per-frame movement (mouse)
    float speedvalue = 0.0f;         ///< start value of the glide, world units per frame
    float maxp = 0.0f;               ///< upper limit of the strip's x
    float minp = 0.0f;               ///< lower limit of the strip's x
    eng::Handle<eng::Object> movegm; ///< the strip
    float values = 0.0f;             ///< the screen's long side / short side
    eng::Vec3 lastposition;          ///< strip position before this frame's drag (mouse)
    float maxmin = 0.0f;             ///< the clamped x last applied
    std::uint32_t toolbarlayer = 0;  ///< layers the drag rays may hit
    float swipeSpeed = 0.019f;       ///< world units per pixel of finger movement
    eng::Vec2 touchDeltaPosition;    ///< the last finger movement in pixels

  private:
    bool hitsDragArea(eng::Vec3 screenPoint);
    /// 1 when screen right is world -x under the main camera, -1 when it is world +x.
    static float fingerSign();
    void touchPath();
    void mousePath();
    void startInertia();

    bool dragging_ = false; // this press or touch began on the drag area
    bool moved_ = false;    // this touch moved the strip
};
